// The main window's controls from the twips of the layout.
#include "platform/win32/window/MainWindowControls.h"

namespace quillmere::platform {

namespace {

// Above IDOK and IDCANCEL, which the dialog keys Enter and Esc send on their own.
constexpr int kFirstControlId = 100;

}  // namespace

// Place reads these three fields, so they are set before the first control is made. The order of
// the calls fixes both identifiers and Tab order: row 0 takes 100 to 105, each further row the
// next six, then come the buttons, the progress controls and the list. The first failure stops the
// rest.
bool MainWindowControls::Create(HWND parent, HFONT font, Dpi dpi) {
  parent_ = parent;
  font_ = font;
  dpi_ = dpi;
  for (int row = 0; row < kPairRows; ++row) {
    if (!CreateRow(row)) return false;
  }
  return CreateButtons() && CreateProgressAndStatus();
}

ChildControl* MainWindowControls::Find(HWND handle) const {
  // An identifier below 100 wraps to a huge index: 0, as for a null handle, gives -100 and fails
  // the range check. The handle is compared too, since a foreign window may carry the same
  // identifier.
  const std::size_t index = static_cast<std::size_t>(::GetDlgCtrlID(handle) - kFirstControlId);
  if (index >= byId_.size() || byId_[index]->Handle() != handle) return nullptr;
  return byId_[index];
}

// The entry is added first, so size minus one is its index: the third control gets 102 and Find
// looks at byId_[2]. Call it once for each control, right before its Create.
Placement MainWindowControls::Place(ChildControl& control, const layout::TwipsRect& rect) {
  byId_.push_back(&control);
  return {parent_, kFirstControlId + static_cast<int>(byId_.size()) - 1, ToPixels(rect, dpi_),
          font_};
}

bool MainWindowControls::CreateRow(int row) {
  using layout::RowControlRect;
  controls_.rows[row] = {&chkCompare_[row], &txtFirst_[row],  &VFirst_[row],
                         &lblWith_[row],    &txtSecond_[row], &vSecond_[row]};
  return chkCompare_[row].Create(Place(chkCompare_[row], RowControlRect(layout::kChkCompare, row)),
                                 layout::kCompareCaption) &&
         txtFirst_[row].Create(Place(txtFirst_[row], RowControlRect(layout::kTxtFirst, row)), {}) &&
         VFirst_[row].Create(Place(VFirst_[row], RowControlRect(layout::kVFirst, row)), {}) &&
         lblWith_[row].Create(Place(lblWith_[row], RowControlRect(layout::kLblWith, row)),
                              layout::kWithCaption) &&
         txtSecond_[row].Create(Place(txtSecond_[row], RowControlRect(layout::kTxtSecond, row)),
                                {}) &&
         vSecond_[row].Create(Place(vSecond_[row], RowControlRect(layout::kVSecond, row)), {});
}

bool MainWindowControls::CreateButtons() {
  for (int b = 0; b < layout::kCommandButtons; ++b) {
    const auto button = static_cast<layout::CommandButton>(b);
    if (!buttons_[b].Create(Place(buttons_[b], layout::ButtonRect(button)),
                            layout::kButtonCaptions[b])) {
      return false;
    }
    // The member pointer picks the FormControls field for button b, filled once the button exists.
    controls_.*layout::kButtonMembers[b] = &buttons_[b];
  }
  return true;
}

bool MainWindowControls::CreateProgressAndStatus() {
  controls_.lblProgress = &lblProgress_;
  controls_.lblFileCount = &lblFileCount_;
  controls_.txtFileCount = &txtFileCount_;
  controls_.lstStatus = &lstStatus_;
  if (!lblProgress_.Create(Place(lblProgress_, layout::kLblProgress), layout::kProgressCaption) ||
      !lblFileCount_.Create(Place(lblFileCount_, layout::kLblFileCount),
                            layout::kFileCountCaption) ||
      !txtFileCount_.Create(Place(txtFileCount_, layout::kTxtFileCount), {}) ||
      !lstStatus_.Create(Place(lstStatus_, layout::kLstStatus), dpi_.x)) {
    return false;
  }
  // Measures the caption in the window's font, so the labels must exist first; later captions
  // resize them.
  lblProgress_.SizeToText();
  lblFileCount_.SizeToText();
  return true;
}

}  // namespace quillmere::platform
