// Encoding and writing of the log and report files, and opening the log.
#include "output/TextOutput.h"

#include <vector>

#include "platform/Path.h"

namespace quillmere {

namespace {

constexpr unsigned char kByteOrderMark[] = {0xFF, 0xFE};

void AppendUnit(std::vector<unsigned char>& bytes, char16_t unit) {
  bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
  bytes.push_back(static_cast<unsigned char>(unit >> 8));
}

// text + CR LF as UTF-16LE, ready for one write.
std::vector<unsigned char> LineBytes(std::u16string_view text) {
  std::vector<unsigned char> bytes;
  bytes.reserve(2 * (text.size() + 2));
  for (char16_t unit : text) AppendUnit(bytes, unit);
  AppendUnit(bytes, u'\r');
  AppendUnit(bytes, u'\n');
  return bytes;
}

}  // namespace

bool WriteByteOrderMark(platform::FileHandle file) {
  return platform::WriteBytes(file, kByteOrderMark, sizeof kByteOrderMark);
}

bool WriteLine(platform::FileHandle file, std::u16string_view text) {
  const std::vector<unsigned char> bytes = LineBytes(text);
  return platform::WriteBytes(file, bytes.data(), bytes.size());
}

bool AppendLine(platform::FileHandle file, std::u16string_view text) {
  const std::vector<unsigned char> bytes = LineBytes(text);
  return platform::AppendBytes(file, bytes.data(), bytes.size());
}

void CloseTextFile(platform::FileHandle& file) {
  if (file == platform::kNoFile) return;
  platform::FlushFile(file);
  platform::CloseFile(file);
  file = platform::kNoFile;
}

std::u16string LogFilePath(const std::u16string& programFolder) {
  return programFolder + platform::kPathSeparator + kLogFileName;
}

platform::FileHandle OpenLog(const std::u16string& programFolder, platform::Toolkit& toolkit) {
  const std::u16string path = LogFilePath(programFolder);
  const platform::FileHandle log = platform::OpenForWriting(path, platform::OpenMode::OpenAlways);
  if (log == platform::kNoFile) {
    toolkit.ShowMessage(u"Could not create \r\n\r\n" + path, platform::MessageIcon::Information,
                        kWindowTitle);
    return platform::kNoFile;
  }
  // Decided under the appends' lock, so that of several runs starting on a new log exactly one
  // writes the mark, before any line.
  platform::WriteIfEmpty(log, kByteOrderMark, sizeof kByteOrderMark);
  return log;
}

}  // namespace quillmere
