// Reading and searching /proc/self/mountinfo.
#include "posix/MountTable.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "platform/SystemError.h"

namespace quillmere::platform {

namespace {

constexpr const char* kMountInfo = "/proc/self/mountinfo";
constexpr std::size_t kReadSize = 16384;

// The fields before the optional ones: mount id, parent id, major:minor, root, mount point,
// mount options. A lone "-" ends the optional ones; type, source and options follow it.
constexpr std::size_t kMountIdField = 0;
constexpr std::size_t kDeviceField = 2;
constexpr std::size_t kMountPointField = 4;
// The search for the lone "-" starts here, so a "-" in one of the six fixed fields is not taken
// for the separator.
constexpr std::size_t kFirstOptionalField = 6;
constexpr std::size_t kFieldsAfterSeparator = 3;

bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

// The kernel writes a space, tab, line feed and backslash in a field as \ooo.
std::string Unescape(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The bound keeps all three digits inside the field; a backslash without three octal digits
    // after it is copied as it is.
    const bool escape = field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
                        IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3]);
    if (escape) {
      // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, a space.
      text.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                       (field[i + 3] - '0')));
      // Skips the three digits; the loop's own step passes the backslash.
      i += 3;
    } else {
      text.push_back(field[i]);
    }
  }
  return text;
}

// Empty parts are kept, so field numbers do not shift. The parts are views into text, which must
// outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != std::string_view::npos;
       end = text.find(separator, start)) {
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

bool LiesIn(std::string_view path, std::string_view mountPoint) {
  if (!path.starts_with(mountPoint)) return false;
  // The character after the prefix decides: "/mnt" holds "/mnt/a" but not "/mnt2". The root
  // already ends in a slash and needs no further check.
  return mountPoint.ends_with('/') || path.size() == mountPoint.size() ||
         path[mountPoint.size()] == '/';
}

std::optional<MountEntry> ParseMountInfoLine(std::string_view line) {
  const std::vector<std::string_view> fields = SplitAt(line, ' ');
  std::size_t separator = kFirstOptionalField;
  while (separator < fields.size() && fields[separator] != "-") ++separator;
  // With no optional fields the "-" is field 6, and type, source and options must be 7 to 9. A
  // line without "-" leaves separator at or past the end and is refused here too.
  if (separator + kFieldsAfterSeparator >= fields.size()) return std::nullopt;
  std::uint64_t mountId = 0;
  const std::string_view idField = fields[kMountIdField];
  std::from_chars(idField.data(), idField.data() + idField.size(), mountId);
  return MountEntry{std::string(fields[kDeviceField]), Unescape(fields[kMountPointField]),
                    Unescape(fields[separator + 1]), Unescape(fields[separator + 2]), mountId};
}

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> table;
  for (const std::string_view line : SplitAt(text, '\n')) {
    // The line feed that ends the text leaves an empty last part, which is dropped here as not
    // well-formed.
    if (auto entry = ParseMountInfoLine(line)) table.push_back(std::move(*entry));
  }
  return table;
}

std::optional<std::vector<MountEntry>> ReadMountTable() {
  const int fd = ::open(kMountInfo, O_RDONLY | O_CLOEXEC);
  if (fd == -1) {
    SaveError(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[kReadSize];
  ssize_t n = ::read(fd, buffer, sizeof buffer);
  while (n > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
    n = ::read(fd, buffer, sizeof buffer);
  }
  // Kept before close, which may change errno.
  const int error = n == -1 ? errno : 0;
  ::close(fd);
  SaveError(error);
  // After a failed read the text may stop in the middle of the table, so none of it is used.
  if (error != 0) return std::nullopt;
  return ParseMountInfo(text);
}

const MountEntry* MountWithId(const std::vector<MountEntry>& table, std::uint64_t id) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [id](const MountEntry& entry) { return entry.MountId == id; });
  // The pointer leads into table and holds only while the vector lives unchanged.
  return found == table.end() ? nullptr : &*found;
}

const MountEntry* MountHolding(const std::vector<MountEntry>& table, std::string_view path) {
  const MountEntry* holder = nullptr;
  for (const MountEntry& mount : table) {
    // Equal lengths count as longer, so of two mounts on "/mnt" the later line wins.
    const bool longer = holder == nullptr || mount.MountPoint.size() >= holder->MountPoint.size();
    if (longer && LiesIn(path, mount.MountPoint)) holder = &mount;
  }
  return holder;
}

}  // namespace quillmere::platform
