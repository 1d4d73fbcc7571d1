// The key that decides, without reading content, whether two files with the same path are
// identical: the size, the creation time and the last-write time, local time to the second.
// Packed into numbers: two keys are equal exactly when their texts (AttributeString) are.
#pragma once

#include <cstdint>
#include <string>

#include "platform/FileSystem.h"

namespace quillmere {

struct AttributeKey {
  std::uint64_t Size = 0;
  std::uint64_t Created = 0;  // PackTime of the local creation time
  std::uint64_t Written = 0;  // PackTime of the local last-write time
  // Some value of the key could not be read or converted.
  bool Unread = false;
};

// Whether two files count as identical. A key with a value that was not read matches no key
// at all: nothing says the two files agree.
inline bool SameAttributes(const AttributeKey& x, const AttributeKey& y) {
  return !x.Unread && !y.Unread && x.Size == y.Size && x.Created == y.Created &&
         x.Written == y.Written;
}

// Year, month, day, hour, minute and second in one number; milliseconds are left out.
std::uint64_t PackTime(const platform::SystemTime& time);

// size TAB m/d/yyyy h:m:s TAB m/d/yyyy h:m:s, every number in plain decimal.
std::u16string AttributeString(const AttributeKey& key);

}  // namespace quillmere
