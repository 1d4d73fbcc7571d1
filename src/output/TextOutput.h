// The two text files of the program, the log and the reports: UTF-16LE with a byte-order
// mark on a new file, every line ending in CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/RunView.h"
#include "platform/TextFile.h"

namespace quillmere {

inline constexpr char16_t kLogFileName[] = u"QuillmereLog.txt";

inline constexpr unsigned char kByteOrderMark[] = {0xFF, 0xFE};

// Adds text + CR LF, as UTF-16LE, to bytes.
void AppendLineBytes(std::u16string_view text, std::vector<unsigned char>& bytes);

// Appends text + CR LF to the end of a file that other processes append to as well, as the log
// is, in one write, so that the line stays whole. True when the whole line was written;
// kNoFile writes nothing and answers false.
bool AppendLine(platform::FileHandle file, std::u16string_view text);

// The log's path for a program in programFolder: its log folder (platform::LogFolder), the
// separator, "QuillmereLog.txt".
std::u16string LogFilePath(const std::u16string& programFolder);

// Opens (or creates) the log of a program in programFolder for appending, shared with every other
// run that logs there; an empty log gets its byte-order mark. On failure the user is told which
// file could not be created, and no file comes back.
platform::OwnedFile OpenLog(const std::u16string& programFolder, RunView& view);
// The same for the log at path.
platform::OwnedFile OpenLogAt(const std::u16string& path, RunView& view);

}  // namespace quillmere
