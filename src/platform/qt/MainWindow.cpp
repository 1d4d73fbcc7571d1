// The main window: creates and places the controls, names them after the controls of the
// window object, and asks before it closes.
#include "platform/qt/MainWindow.h"

#include <QCloseEvent>
#include <QScreen>

#include "platform/qt/Centring.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowFont.h"

namespace quillmere::platform {

// Builds the window in a fixed order: the font, the rows, the buttons, the progress and status
// controls, each placed through scale_, and last controls_, the set of pointers that Controls()
// hands out. Those pointers lead into objects the window owns, which are created once during
// construction and not replaced, so they hold for as long as the window lives. Closing goes
// through closeEvent, where OnQueryClose may keep the window open.
QtPairRow::QtPairRow(QWidget& window)
    : chkCompare(window),
      txtFirst(window),
      VFirst(window),
      lblWith(window, false),
      txtSecond(window),
      vSecond(window) {
  chkCompare.SetCaption(layout::kCompareCaption);
  lblWith.SetCaption(layout::kWithCaption);
}

// PlaceRow uses one index for this array, the control names and the rectangles, so an entry out of
// order would get another control's name and place.
std::array<QWidget*, layout::kRowControls> QtPairRow::Widgets() {
  return {&chkCompare.Widget(), &txtFirst.Widget(),  &VFirst.Widget(),
          &lblWith.Widget(),    &txtSecond.Widget(), &vSecond.Widget()};
}

PairRowControls QtPairRow::Controls() {
  return {&chkCompare, &txtFirst, &VFirst, &lblWith, &txtSecond, &vSecond};
}

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      scale_(TwipsScale::OfPrimaryScreen()),
      lblProgress_(*this, true),
      lblFileCount_(*this, true),
      txtFileCount_(*this),
      lstStatus_(*this, layout::kLstStatus.width) {
  setWindowTitle(ToQString(layout::kDesignCaption));
  // Set before the Place calls, because the progress labels take their size from their text as
  // SetCaption runs, and that size depends on the font.
  setFont(FittedWindowFont(font(), CaptionPlaces(), *style()));
  setFixedSize(scale_.PixelsX(layout::kClientWidth), scale_.PixelsY(layout::kClientHeight));

  for (int row = 0; row < kPairRows; ++row) PlaceRow(row);
  PlaceButtons();
  PlaceProgressAndStatus();
  // Has to come last: rows_ and buttons_ hold null until the Place calls fill them.
  CollectControls();
}

std::vector<CaptionPlace> MainWindow::CaptionPlaces() const {
  // Every row's controls have the shapes of row 0's; the sized-to-text labels fit any font.
  const QSize checkBox = scale_.Rect(layout::RowControlRect(layout::kChkCompare, 0)).size();
  std::vector<CaptionPlace> places = {
      {layout::kCompareCaption, CaptionKind::CheckBox, checkBox},
      {layout::kProcessingCaption, CaptionKind::CheckBox, checkBox},
      {layout::kWithCaption, CaptionKind::Label,
       scale_.Rect(layout::RowControlRect(layout::kLblWith, 0)).size()},
  };
  for (int b = 0; b < layout::kCommandButtons; ++b) {
    places.push_back(
        {layout::kButtonCaptions[b], CaptionKind::Button,
         scale_.Rect(layout::ButtonRect(static_cast<layout::CommandButton>(b))).size()});
  }
  return places;
}

void MainWindow::PlaceRow(int row) {
  rows_[row] = std::make_unique<QtPairRow>(*this);
  const auto widgets = rows_[row]->Widgets();
  for (int c = 0; c < layout::kRowControls; ++c) {
    // The row goes in brackets after the control's name: a name N in row 2 becomes N(2).
    widgets[c]->setObjectName(QStringLiteral("%1(%2)").arg(layout::kRowControlNames[c]).arg(row));
    widgets[c]->setGeometry(
        scale_.Rect(layout::RowControlRect(static_cast<layout::RowControl>(c), row)));
  }
}

void MainWindow::PlaceButtons() {
  for (int b = 0; b < layout::kCommandButtons; ++b) {
    buttons_[b] = std::make_unique<QtButton>(*this);
    buttons_[b]->SetCaption(layout::kButtonCaptions[b]);
    QPushButton& widget = buttons_[b]->Widget();
    widget.setObjectName(layout::kButtonNames[b]);
    widget.setGeometry(scale_.Rect(layout::ButtonRect(static_cast<layout::CommandButton>(b))));
  }
}

void MainWindow::PlaceProgressAndStatus() {
  lblProgress_.Widget().setObjectName("lblProgress");
  // Only a position is given here, as SetCaption then sizes the label to its text.
  lblProgress_.Widget().move(scale_.Point(layout::kLblProgress));
  lblProgress_.SetCaption(layout::kProgressCaption);
  lblFileCount_.Widget().setObjectName("lblFileCount");
  lblFileCount_.Widget().move(scale_.Point(layout::kLblFileCount));
  lblFileCount_.SetCaption(layout::kFileCountCaption);
  txtFileCount_.Widget().setObjectName("txtFileCount");
  txtFileCount_.Widget().setGeometry(scale_.Rect(layout::kTxtFileCount));
  lstStatus_.Widget().setObjectName("lstStatus");
  lstStatus_.Widget().setGeometry(scale_.Rect(layout::kLstStatus));
  // Created first, but reached last with the Tab key: after the rows and the buttons.
  setTabOrder(&buttons_[layout::kBtnRunMe]->Widget(), &txtFileCount_.Widget());
  // Goes on from the call above, which put the text box after the button; the list then follows
  // the text box.
  setTabOrder(&txtFileCount_.Widget(), &lstStatus_.Widget());
}

void MainWindow::CollectControls() {
  for (int row = 0; row < kPairRows; ++row) controls_.rows[row] = rows_[row]->Controls();
  for (int b = 0; b < layout::kCommandButtons; ++b) {
    // The table holds pointers to members of FormControls, so entry b decides which field gets
    // button b. It must keep the same order as the captions, names and rectangles used for
    // buttons_.
    controls_.*layout::kButtonMembers[b] = buttons_[b].get();
  }
  controls_.lblProgress = &lblProgress_;
  controls_.lblFileCount = &lblFileCount_;
  controls_.txtFileCount = &txtFileCount_;
  controls_.lstStatus = &lstStatus_;
}

void MainWindow::ShowCentred() {
  // The available geometry leaves out desktop panels where the platform reports them. The size is
  // already fixed by the constructor, so the window can be centred before it is shown.
  CentreIn(*this, screen()->availableGeometry());
  show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // With no OnQueryClose set, the event is accepted and the window closes.
  if (OnQueryClose && OnQueryClose(event->spontaneous())) {
    event->ignore();
  } else {
    event->accept();
  }
}

}  // namespace quillmere::platform
