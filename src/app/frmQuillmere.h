// The main window object: it owns all long-lived state (drive list, the log and report,
// stopwatch calibration, the walk's scratch) and handles every event of the window.
#pragma once

#include "app/WindowView.h"
#include "catalogue/RunContext.h"
#include "drives/DriveList.h"
#include "output/LineFormat.h"
#include "output/Output.h"
#include "output/Stopwatch.h"
#include "platform/Toolkit.h"

namespace quillmere {

class frmQuillmere : public platform::FormEvents {
 public:
  explicit frmQuillmere(platform::Toolkit& toolkit);

  bool Load() override;
  void Activate() override;
  bool QueryUnload(platform::UnloadReason reason) override;
  void Terminate() override;

  // Flushes and closes the open files; each is closed once.
  void CloseFiles();

 private:
  void ConnectEvents();
  void ExitClicked();
  void RunMeClicked();

  platform::Toolkit& toolkit_;
  platform::FormControls& controls_;
  LineFormat format_;
  WindowView view_;
  Output output_;
  StopwatchCalibration calibration_;
  WalkScratch scratch_;
  DriveSelection drives_;
  // Set by Exit and whenever the window unloads (Terminate): a run in progress stops at its
  // next yield and writes nothing more.
  bool closing_ = false;
};

}  // namespace quillmere
