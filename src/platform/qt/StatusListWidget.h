// The status list: one line per item, all of one height, each as wide as the horizontal
// extent, so that a line up to that wide can be scrolled into view, as in a list box.
#pragma once

#include <QListWidget>

#include <optional>

namespace quillmere::platform {

class StatusListWidget : public QListWidget {
 public:
  explicit StatusListWidget(QWidget* parent);

  void SetHorizontalExtent(int pixels);
  // The scroll waits for the next pass of the event loop: laying out the list costs time in
  // proportion to its length, and the list is laid out once per pass however many lines
  // arrived meanwhile.
  void SetTopIndex(int index);

 private:
  class LineDelegate;

  void ScrollToPendingTop();

  LineDelegate* lines_;
  std::optional<int> pendingTop_;
};

}  // namespace quillmere::platform
