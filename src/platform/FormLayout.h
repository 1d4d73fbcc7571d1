// Where every control of the main window stands, in twips (1/1440 inch), for the toolkits to
// convert at the screen's real resolution, and what each control is called and captioned. A
// width or height of 0 means "sized to its text".
#pragma once

#include <array>

#include "platform/Toolkit.h"

namespace quillmere::platform::layout {

inline constexpr int kTwipsPerInch = 1440;

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kClientWidth = 9405;
inline constexpr int kClientHeight = 6870;

enum RowControl { kChkCompare, kTxtFirst, kVFirst, kLblWith, kTxtSecond, kVSecond, kRowControls };

// The names of a row's controls, in the order of RowControl; row i's are called "name(i)".
inline constexpr std::array<const char*, kRowControls> kRowControlNames = {
    "chkCompare", "txtFirst", "VFirst", "lblWith", "txtSecond", "vSecond"};

// A row's controls in the order of RowControl.
inline std::array<Control*, kRowControls> RowControls(const PairRowControls& row) {
  return {row.chkCompare, row.txtFirst, row.VFirst, row.lblWith, row.txtSecond, row.vSecond};
}

inline constexpr int kRowsPerColumn = 7;
inline constexpr int kFirstRowTop = 210;
inline constexpr int kRowPitch = 360;

struct RowControlShape {
  int leftColumnX;
  int rightColumnX;
  int width;
  int height;
};

inline constexpr std::array<RowControlShape, kRowControls> kRowShapes = {{
    {120, 4200, 1095, 195},  // chkCompare
    {1320, 5400, 495, 285},  // txtFirst
    {1800, 5880, 255, 285},  // VFirst
    {2160, 6240, 405, 195},  // lblWith
    {2640, 6720, 495, 285},  // txtSecond
    {3120, 7200, 255, 285},  // vSecond
}};

// Rows 0-6 form the left column, rows 7-13 the right one.
constexpr TwipsRect RowControlRect(RowControl control, int row) {
  const RowControlShape& shape = kRowShapes[control];
  const bool left = row < kRowsPerColumn;
  return {left ? shape.leftColumnX : shape.rightColumnX,
          kFirstRowTop + kRowPitch * (row % kRowsPerColumn), shape.width, shape.height};
}

enum CommandButton {
  kBtnClearAll,
  kBtnSelectAll,
  kBtnRefreshDriveList,
  kBtnByeBye,
  kBtnRunMe,
  kCommandButtons
};

inline constexpr int kButtonLeft = 7687;
inline constexpr int kButtonWidth = 1575;
inline constexpr int kButtonHeight = 375;
inline constexpr std::array<int, kCommandButtons> kButtonTops = {210, 600, 1250, 1900, 2280};
inline constexpr std::array<const char16_t*, kCommandButtons> kButtonCaptions = {
    u"Clear All", u"Select All", u"Update Drive List", u"Exit", u"Compare Drives"};
inline constexpr std::array<const char*, kCommandButtons> kButtonNames = {
    "btnClearAll", "btnSelectAll", "btnRefreshDriveList", "btnByeBye", "btnRunMe"};
// Where FormControls keeps each button, in the order of CommandButton.
inline constexpr std::array<Button * FormControls::*, kCommandButtons> kButtonMembers = {
    &FormControls::btnClearAll, &FormControls::btnSelectAll, &FormControls::btnRefreshDriveList,
    &FormControls::btnByeBye, &FormControls::btnRunMe};

constexpr TwipsRect ButtonRect(CommandButton button) {
  return {kButtonLeft, kButtonTops[button], kButtonWidth, kButtonHeight};
}

inline constexpr TwipsRect kLblProgress{120, 2880, 0, 0};
inline constexpr TwipsRect kLblFileCount{2711, 2880, 0, 0};
inline constexpr TwipsRect kTxtFileCount{4278, 2790, 2415, 285};
inline constexpr TwipsRect kLstStatus{142, 3120, 9120, 3570};

inline constexpr char16_t kCompareCaption[] = u"Compare";
// The caption a row's check box takes while its pair is compared: the widest one it shows.
inline constexpr char16_t kProcessingCaption[] = u"Processing";
inline constexpr char16_t kWithCaption[] = u"with";
inline constexpr char16_t kProgressCaption[] = u"Progress";
inline constexpr char16_t kFileCountCaption[] = u"Build list progress";
// The window's caption until start-up sets its title.
inline constexpr char16_t kDesignCaption[] = u" ";

}  // namespace quillmere::platform::layout
