// The main window of the Linux build: every control at its place in twips, converted at the
// screen's resolution, in a window of fixed size with a close box only.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Toolkit.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/TwipsScale.h"
#include "platform/qt/WindowFont.h"

class QCloseEvent;

namespace quillmere::platform {

// One pair row's six controls, left to right.
struct QtPairRow {
  explicit QtPairRow(QWidget& window);
  // In the order of layout::RowControl.
  std::array<QWidget*, layout::kRowControls> Widgets();
  PairRowControls Controls();

  QtCheckBox chkCompare;
  QtTextBox txtFirst;
  QtScrollBar VFirst;
  QtLabel lblWith;
  QtTextBox txtSecond;
  QtScrollBar vSecond;
};

class MainWindow : public QWidget {
 public:
  MainWindow();

  FormControls& Controls() { return controls_; }
  // Shows the window in the middle of its screen.
  void ShowCentred();

  // Asked when the window is about to close: by the window system (the close box, Alt+F4,
  // the system menu: the user's own window), or by code (close(), the application quitting);
  // true keeps it open.
  std::function<bool(bool fromWindowSystem)> OnQueryClose;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Every caption the controls show, with the size of its control.
  std::vector<CaptionPlace> CaptionPlaces() const;
  void PlaceRow(int row);
  void PlaceButtons();
  void PlaceProgressAndStatus();
  void CollectControls();

  TwipsScale scale_;
  std::array<std::unique_ptr<QtPairRow>, kPairRows> rows_;
  std::array<std::unique_ptr<QtButton>, layout::kCommandButtons> buttons_;
  QtLabel lblProgress_;
  QtLabel lblFileCount_;
  QtTextBox txtFileCount_;
  QtListBox lstStatus_;
  FormControls controls_;
};

}  // namespace quillmere::platform
