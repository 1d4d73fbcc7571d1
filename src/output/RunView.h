// What a comparison shows while it runs, and the pauses it gives whoever shows it: the window
// implements it over its controls, the command-line runner over its standard streams.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/MessageIcon.h"

namespace quillmere {

inline constexpr char16_t kWindowTitle[] = u"Orwend's Quillmere";

struct RunMessage {
  std::u16string_view Prompt;
  platform::MessageIcon Icon = platform::MessageIcon::None;
  std::u16string_view Title = kWindowTitle;
  // The failing call's error, for a reader who sees no window to explain it; 0 for none.
  std::int32_t Error = 0;
};

class RunView {
 public:
  virtual ~RunView() = default;
  // Lets the window process the events waiting for it; a window may close meanwhile.
  virtual void DoEvents() = 0;
  // The counter of files listed shows while a drive is walked.
  virtual void ShowFileCounter(bool visible) = 0;
  virtual void SetFileCount(std::int64_t count) = 0;
  // Appends lines to the status list, the last one brought into view.
  virtual void AddStatusLines(std::initializer_list<std::u16string_view> lines) = 0;
  // Tells the user, and waits until the user has read it.
  virtual void ShowMessage(const RunMessage& message) = 0;
  // A system call about item (a drive's letter, ":" and path) failed with error. The status
  // lines name it already; a view whose status lines may go unseen names it again.
  virtual void CouldNotRead(std::u16string_view /*item*/, std::int32_t /*error*/) {}
  // Of total bytes of files to compare, compared are compared (the command line's content
  // comparison); called now and then while they are read.
  virtual void ContentCompared(std::int64_t /*compared*/, std::int64_t /*total*/) {}
  // The drive of letter went away while it was read, and its pair ended with message, which
  // the status lines show already.
  virtual void DriveGone(std::u16string_view /*letter*/, std::u16string_view /*message*/) {}
};

}  // namespace quillmere
