// Encoding and writing of the log and report files, and opening the log.
#include "output/TextOutput.h"

#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/SystemError.h"

namespace quillmere {

void AppendLineBytes(std::u16string_view text, std::vector<unsigned char>& bytes) {
  const std::size_t start = bytes.size();
  bytes.resize(start + 2 * (text.size() + 2));
  unsigned char* next = bytes.data() + start;
  const auto put = [&next](char16_t unit) {
    *next++ = static_cast<unsigned char>(unit & 0xFF);
    *next++ = static_cast<unsigned char>(unit >> 8);
  };
  for (const char16_t unit : text) put(unit);
  put(u'\r');
  put(u'\n');
}

bool AppendLine(platform::FileHandle file, std::u16string_view text) {
  std::vector<unsigned char> bytes;
  AppendLineBytes(text, bytes);
  return platform::AppendBytes(file, bytes.data(), bytes.size());
}

std::u16string LogFilePath(const std::u16string& programFolder) {
  return platform::LogFolder(programFolder) + platform::kPathSeparator + kLogFileName;
}

platform::OwnedFile OpenLog(const std::u16string& programFolder, RunView& view) {
  return OpenLogAt(LogFilePath(programFolder), view);
}

platform::OwnedFile OpenLogAt(const std::u16string& path, RunView& view) {
  platform::OwnedFile log = platform::OpenForWriting(path, platform::OpenMode::OpenAlways);
  if (!log.IsOpen()) {
    const std::u16string prompt = u"Could not create \r\n\r\n" + path;
    view.ShowMessage(
        {prompt, platform::MessageIcon::Information, kWindowTitle, platform::SavedError()});
    return log;
  }
  // Decided under the appends' lock, so that of several runs starting on a new log exactly one
  // writes the mark, before any line.
  platform::WriteIfEmpty(log.Get(), kByteOrderMark, sizeof kByteOrderMark);
  return log;
}

}  // namespace quillmere
