// The pair rows' event handlers.
#include "drives/PairRows.h"

#include "platform/DriveMap.h"

namespace quillmere {

namespace {

// Shows the chosen letter; on Linux the tip names the folder the letter stands for.
void ShowDrive(platform::TextBox& text, const std::u16string& letter) {
  text.SetText(letter);
  text.SetToolTip(platform::MappedFolder(letter[0]).value_or(u""));
}

}  // namespace

void FirstDriveChanged(platform::FormControls& controls, const DriveSelection& drives, int row) {
  platform::PairRowControls& pair = controls.rows[row];
  ShowDrive(*pair.txtFirst, DriveAt(drives, pair.VFirst->Value()));
  pair.vSecond->SetFocus();
}

void SecondDriveChanged(platform::FormControls& controls, const DriveSelection& drives, int row) {
  platform::PairRowControls& pair = controls.rows[row];
  ShowDrive(*pair.txtSecond, DriveAt(drives, pair.vSecond->Value()));
  pair.VFirst->SetFocus();
}

void SelectAll(platform::FormControls& controls) {
  bool anyPair = false;
  for (platform::PairRowControls& row : controls.rows) {
    if (row.VFirst->Value() != 0 && row.vSecond->Value() != 0) {
      row.chkCompare->SetChecked(true);
      anyPair = true;
    }
  }
  if (anyPair) controls.btnRunMe->SetFocus();
}

void ClearAll(platform::FormControls& controls, const DriveSelection& drives) {
  for (platform::PairRowControls& row : controls.rows) {
    if (!row.chkCompare->Checked()) continue;
    row.chkCompare->SetChecked(false);
    // Setting a value raises Change, which shows the letter and moves the focus, as a step
    // by the user would; the texts are set too in case the value was 0 already.
    row.VFirst->SetValue(0);
    row.txtFirst->SetText(drives.DriveList[0]);
    row.vSecond->SetValue(0);
    row.txtSecond->SetText(drives.DriveList[0]);
  }
  controls.rows[0].VFirst->SetFocus();
}

}  // namespace quillmere
