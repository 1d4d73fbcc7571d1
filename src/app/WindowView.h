// The comparison's view in the main window: the yield to the window's events, the file
// counter, the status list and message boxes, over the window's controls.
#pragma once

#include <cstdint>

#include "output/LineFormat.h"
#include "output/RunView.h"
#include "platform/Clock.h"
#include "platform/Toolkit.h"
#include "platform/common/YieldThrottle.h"

namespace quillmere {

// How often the file counter's text changes while a drive is walked: as often as it can be
// read. A change costs the window a layout and a paint of the box, and on Windows as much as
// listing a few files.
inline constexpr std::uint32_t kFileCountIntervalMs = 50;

class WindowView : public RunView {
 public:
  // format groups the file count's digits; clock times the counter's changes.
  WindowView(platform::Toolkit& toolkit, const LineFormat& format, platform::Clock& clock);

  void DoEvents() override;
  // Hidden, the counter holds the last count.
  void ShowFileCounter(bool visible) override;
  // The counter shows the count at a yield, at most once every kFileCountIntervalMs.
  void SetFileCount(std::int64_t count) override;
  // Scrolls the status list once, after the last line, so the newest shows.
  void AddStatusLines(std::initializer_list<std::u16string_view> lines) override;
  void ShowMessage(const RunMessage& message) override;

 private:
  void ShowCount();

  platform::Toolkit& toolkit_;
  platform::FormControls& controls_;
  const LineFormat& format_;
  platform::YieldThrottle countThrottle_;
  std::int64_t shownCount_ = 0;
  std::int64_t count_ = 0;
};

}  // namespace quillmere
