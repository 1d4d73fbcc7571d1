// The status list on a QListWidget of uniform items: the first line's size stands for all
// of them (which keeps adding a line cheap), widened to the horizontal extent.
#include "platform/qt/StatusListWidget.h"

#include <QStyledItemDelegate>

#include <algorithm>

namespace quillmere::platform {

class StatusListWidget::LineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  int extent = 0;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // An empty first line still stands for lines of text.
    return {std::max(size.width(), extent), std::max(size.height(), option.fontMetrics.height())};
  }
};

StatusListWidget::StatusListWidget(QWidget* parent)
    : QListWidget(parent), lines_(new LineDelegate(this)) {
  setItemDelegate(lines_);
  setUniformItemSizes(true);
  // A line wider than the extent is cut off at its end, not shortened with an ellipsis.
  setTextElideMode(Qt::ElideNone);
}

void StatusListWidget::SetHorizontalExtent(int pixels) {
  lines_->extent = pixels;
  doItemsLayout();
}

void StatusListWidget::SetTopIndex(int index) {
  const bool scrollPosted = pendingTop_.has_value();
  pendingTop_ = index;
  if (scrollPosted) return;
  QMetaObject::invokeMethod(this, &StatusListWidget::ScrollToPendingTop, Qt::QueuedConnection);
}

void StatusListWidget::ScrollToPendingTop() {
  const int index = *pendingTop_;
  pendingTop_.reset();
  if (index < 0 || index >= count()) return;
  scrollToItem(item(index), QAbstractItemView::PositionAtTop);
}

}  // namespace quillmere::platform
