// One LCMapStringW call for most keys.
#include "win32/SortKeys.h"

#include "win32/WideText.h"

namespace quillmere::platform {

void AppendMappedKey(LCID lcid, DWORD flags, std::u16string_view text, std::string& key) {
  if (text.empty()) return;
  // Room for the key of a typical path, so that most keys take one call; a longer one is
  // asked for its size and made again.
  constexpr int kKeyGuess = 256;
  const int length = static_cast<int>(text.size());
  const std::size_t start = key.size();
  const auto map = [&](int room) {
    key.resize(start + static_cast<std::size_t>(room));
    return ::LCMapStringW(lcid, flags, WideOf(text), length,
                          reinterpret_cast<LPWSTR>(key.data() + start), room);
  };
  int bytes = map(kKeyGuess);
  if (bytes == 0 && ::GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    const int needed = ::LCMapStringW(lcid, flags, WideOf(text), length, nullptr, 0);
    bytes = needed > 0 ? map(needed) : 0;
  }
  key.resize(start + static_cast<std::size_t>(bytes > 0 ? bytes : 0));
}

}  // namespace quillmere::platform
