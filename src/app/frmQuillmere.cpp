// The main window's events: start-up checks, activation, the five buttons, the scroll bars,
// the close box and shutdown.
#include "app/frmQuillmere.h"

#include <cmath>
#include <utility>

#include "app/RunComparison.h"
#include "drives/PairRows.h"
#include "output/TextOutput.h"
#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/Process.h"

namespace quillmere {

namespace {

// Lines up to this many pixels wider than the status list can be scrolled into view.
constexpr double kExtraStatusWidthPixels = 5000;

}  // namespace

frmQuillmere::frmQuillmere(platform::Toolkit& toolkit)
    : toolkit_(toolkit),
      controls_(toolkit.Controls()),
      format_(platform::SystemClock(), platform::UserLocale()),
      view_(toolkit, format_, platform::SystemClock()),
      output_(view_) {
  ConnectEvents();
}

void frmQuillmere::ConnectEvents() {
  // Each handler copies its row number, since i is gone once the loop ends, but holds the window
  // object by pointer, so that object has to outlive any event the controls can still raise.
  for (int i = 0; i < platform::kPairRows; ++i) {
    controls_.rows[i].VFirst->OnChange = [this, i] { FirstDriveChanged(controls_, drives_, i); };
    controls_.rows[i].vSecond->OnChange = [this, i] { SecondDriveChanged(controls_, drives_, i); };
  }
  controls_.btnSelectAll->OnClick = [this] { SelectAll(controls_); };
  controls_.btnClearAll->OnClick = [this] { ClearAll(controls_, drives_); };
  controls_.btnRefreshDriveList->OnClick = [this] { RefreshDriveList(drives_, controls_); };
  controls_.btnByeBye->OnClick = [this] { ExitClicked(); };
  controls_.btnRunMe->OnClick = [this] { RunMeClicked(); };
}

bool frmQuillmere::Load() {
  if (!platform::OperatingSystemSupported()) {
    toolkit_.ShowMessage(u"This program requires Windows 2000 or later",
                         platform::MessageIcon::Information,
                         u"Operating system does not support this program");
    return false;
  }
  if (toolkit_.PreviousInstanceRunning()) {
    toolkit_.ShowMessage(u"Bye bye!", platform::MessageIcon::Information,
                         u"Quillmere is already running.");
    return false;
  }
  calibration_ = CalibrateStopwatch(platform::SystemClock());
  toolkit_.SetTitle(kWindowTitle);
  controls_.lblFileCount->SetVisible(false);
  controls_.txtFileCount->SetVisible(false);
  // The log is opened last, so a start refused by either check above never touches it. If it does
  // not open, Load fails and output_ is given no log.
  platform::OwnedFile log = OpenLog(toolkit_.ProgramFolder(), view_);
  if (!log.IsOpen()) return false;
  output_.SetLog(std::move(log));
  return true;
}

void frmQuillmere::Activate() {
  const double width = toolkit_.TwipsToPixelsX(controls_.lstStatus->WidthTwips());
  // A list 400 pixels wide gets an extent of 5400.
  controls_.lstStatus->SetHorizontalExtent(
      static_cast<int>(std::lround(width + kExtraStatusWidthPixels)));
  RefreshDriveList(drives_, controls_);
}

// Any reason but the close box is answered with false at once, without a message. The button's
// caption is read from the control, so the text names the button as the window shows it.
bool frmQuillmere::QueryUnload(platform::UnloadReason reason) {
  if (reason != platform::UnloadReason::CloseBox) return false;
  toolkit_.ShowMessage(
      u"Please use the " + controls_.btnByeBye->Caption() + u" button to close the Form",
      platform::MessageIcon::Information, u"Close button cannot be used to close the Form");
  return true;
}

// The window has unloaded, maybe from within a yield of a run: the run stops there.
void frmQuillmere::Terminate() {
  closing_ = true;
  CloseFiles();
}

void frmQuillmere::CloseFiles() {
  output_.CloseReport();
  output_.CloseLog();
}

void frmQuillmere::ExitClicked() {
  // Set before the files close and the window unloads, so that a run which yielded into this click
  // finds the flag up when it goes on.
  closing_ = true;
  CloseFiles();
  toolkit_.Unload();
}

void frmQuillmere::RunMeClicked() {
  // The scratch and the calibration belong to the window and carry over from run to run; the
  // context itself lasts for one click.
  const RunContext context{output_,      format_, view_, scratch_, platform::SystemClock(),
                           calibration_, closing_};
  RunComparison(controls_, context, LogFilePath(toolkit_.ProgramFolder()));
}

}  // namespace quillmere
