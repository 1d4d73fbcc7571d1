// The comparison's view in the main window: the yield to the window's events, the file
// counter, the status list and message boxes, over the window's controls.
#pragma once

#include "output/LineFormat.h"
#include "output/RunView.h"
#include "platform/Toolkit.h"

namespace quillmere {

class WindowView : public RunView {
 public:
  // format groups the file count's digits.
  WindowView(platform::Toolkit& toolkit, const LineFormat& format);

  void DoEvents() override;
  void ShowFileCounter(bool visible) override;
  // The counter's text is set when the window can next show it: at the yield.
  void SetFileCount(std::int64_t count) override;
  // Scrolls the status list once, after the last line, so the newest shows.
  void AddStatusLines(std::initializer_list<std::u16string_view> lines) override;
  void ShowMessage(const RunMessage& message) override;

 private:
  platform::Toolkit& toolkit_;
  platform::FormControls& controls_;
  const LineFormat& format_;
  std::int64_t shownCount_ = 0;
  std::int64_t count_ = 0;
};

}  // namespace quillmere
