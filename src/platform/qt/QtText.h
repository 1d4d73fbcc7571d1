// Text at the seam with Qt: the program's UTF-16 and QString hold the same code units, so
// nothing is lost either way (lone surrogates included).
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quillmere::platform {

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string FromQString(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                        static_cast<std::size_t>(text.size()));
}

}  // namespace quillmere::platform
