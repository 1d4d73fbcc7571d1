// The key that decides, without reading content, whether two files with the same path are
// identical: the size, the creation time and the last-write time, local time to the second.
// Packed into numbers: two keys are equal exactly when their texts (AttributeString) are.
#pragma once

#include <cstdint>
#include <string>

#include "platform/FileSystem.h"

namespace quillmere {

// A local time to the second: the year in full, and the month, day, hour, minute and second
// packed into one number.
struct KeyTime {
  std::int64_t Year = 0;
  std::uint32_t MonthToSecond = 0;

  friend bool operator==(const KeyTime&, const KeyTime&) = default;
};

struct AttributeKey {
  std::uint64_t Size = 0;
  KeyTime Created;  // PackTime of the local creation time
  KeyTime Written;  // PackTime of the local last-write time
  // Some value of the key could not be read or converted.
  bool Unread = false;
};

// Whether two files count as identical. A key with a value that was not read matches no key
// at all: nothing says the two files agree.
inline bool SameAttributes(const AttributeKey& x, const AttributeKey& y) {
  return !x.Unread && !y.Unread && x.Size == y.Size && x.Created == y.Created &&
         x.Written == y.Written;
}

// The time to the second; milliseconds and the day of the week are left out.
KeyTime PackTime(const platform::SystemTime& time);

// The time as seconds from 1 January 1970 on the same clock (local time, as the key keeps
// it): how far apart two keys' times lie.
std::int64_t SecondsOf(const KeyTime& time);

// size TAB m/d/y h:m:s TAB m/d/y h:m:s, every number in plain decimal, the year in full.
std::u16string AttributeString(const AttributeKey& key);

}  // namespace quillmere
