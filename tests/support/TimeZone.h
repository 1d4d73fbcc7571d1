// Linux only: the process's time zone (TZ) set for a scope, and the one before put back.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace quillmere::test {

// Sets TZ to zone (and tzset) now, and on Set; puts the TZ before back at the end.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = ::getenv("TZ")) old_ = old;
    Set(zone);
  }
  ~TimeZone() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

  static void Set(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace quillmere::test
