// Labels and serial numbers of Linux volumes, from udev's links in /dev/disk.
#include "posix/DiskLinks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

namespace quillmere::platform {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kEscapeLength = 4;  // \xHH
constexpr int kHexBase = 16;
constexpr std::size_t kSerialDigits = 8;

// 'h' stands for a hexadecimal digit; firstDigit counts the digits before the serial's.
struct SerialShape {
  std::string_view shape;
  std::size_t firstDigit;
};

constexpr SerialShape kSerialShapes[] = {
    {"hhhh-hhhh", 0},                             // FAT, exFAT: the serial itself
    {"hhhhhhhhhhhhhhhh", 8},                      // NTFS: its low 32 bits
    {"hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh", 0},  // a 128-bit UUID: its first 32 bits
};

bool IsHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool HasShape(std::string_view text, std::string_view shape) {
  return std::equal(text.begin(), text.end(), shape.begin(), shape.end(),
                    [](char c, char s) { return s == 'h' ? IsHexDigit(c) : c == s; });
}

// The value of the hexadecimal digits text begins with (text holds enough of them).
std::uint32_t HexValue(std::string_view text) {
  std::uint32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, kHexBase);
  return value;
}

}  // namespace

std::optional<std::string> DiskLinkName(const fs::path& folder, const std::string& device) {
  std::error_code error;
  const fs::path target = fs::canonical(device, error);
  if (error) return std::nullopt;
  for (fs::directory_iterator link(folder, error), end; !error && link != end;
       link.increment(error)) {
    std::error_code dangling;
    if (fs::canonical(link->path(), dangling) == target && !dangling) {
      return DecodeDiskLinkName(link->path().filename().native());
    }
  }
  return std::nullopt;
}

std::string DecodeDiskLinkName(std::string_view name) {
  std::string decoded;
  decoded.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool escape = name.substr(i, 2) == "\\x" && i + kEscapeLength <= name.size() &&
                        IsHexDigit(name[i + 2]) && IsHexDigit(name[i + 3]);
    if (escape) {
      decoded.push_back(static_cast<char>(HexValue(name.substr(i + 2, 2))));
      i += kEscapeLength - 1;
    } else {
      decoded.push_back(name[i]);
    }
  }
  return decoded;
}

std::uint32_t SerialFromUuid(std::string_view uuid) {
  for (const SerialShape& form : kSerialShapes) {
    if (!HasShape(uuid, form.shape)) continue;
    std::string digits;
    std::copy_if(uuid.begin(), uuid.end(), std::back_inserter(digits), IsHexDigit);
    return HexValue(std::string_view(digits).substr(form.firstDigit, kSerialDigits));
  }
  return 0;
}

}  // namespace quillmere::platform
