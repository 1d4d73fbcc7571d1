// Encoding and writing of the log and report files, and opening the log.
#include "output/TextOutput.h"

#include <vector>

#include "platform/Path.h"
#include "platform/SystemError.h"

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

std::u16string LogFilePath(const std::u16string& programFolder) {
  return programFolder + platform::kPathSeparator + kLogFileName;
}

platform::OwnedFile OpenLog(const std::u16string& programFolder, RunView& view) {
  const std::u16string path = LogFilePath(programFolder);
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
