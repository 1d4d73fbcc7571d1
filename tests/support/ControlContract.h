// The contract of the window's controls (platform/Toolkit.h), written once and run against
// every toolkit. A toolkit's tests include this once and, in namespace quillmere::test, run it
// with QUILLMERE_CONTROL_CONTRACTS(Name, UnderTest), where UnderTest makes that toolkit and
// does what only that toolkit can:
//   UnderTest();                      the toolkit, its window hidden, as at Load
//   platform::Toolkit& Toolkit();
//   void ShowWindow();                the window shown and active
//   void Press(platform::Button&);    as the user presses it
//   bool HasFocus(platform::ScrollBar&), HasFocus(platform::Button&);
//   std::vector<std::u16string> Lines(platform::ListBox&);   as the list shows them
//   double DotsPerInchX();            the screen's
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FormLayout.h"
#include "platform/Toolkit.h"

namespace quillmere::test {

// Typed gtest suites that hold every toolkit to the same behaviour of its controls. Each suite's
// fixture derives from ContractTest, which makes a fresh UnderTest for each test. A test reaches
// the controls through Controls() or Row(), sets them through the platform interface and reads
// them back the same way; it turns to UnderTest for the toolkit itself and for what needs the real
// window or screen, such as focus, presses and the lines shown. The suites run only where the
// macro at the end instantiates them for a toolkit.
template <class UnderTest>
class ContractTest : public ::testing::Test {
 protected:
  platform::FormControls& Controls() { return under.Toolkit().Controls(); }
  // i counts from zero and is not checked against the number of rows.
  platform::PairRowControls& Row(int i) { return Controls().rows[i]; }

  UnderTest under;
};

template <class UnderTest>
class ControlContract : public ContractTest<UnderTest> {};
TYPED_TEST_SUITE_P(ControlContract);

// ShowWindow is not called, so the window stays hidden throughout. A toolkit that answers whether
// the control can be seen on the screen, instead of giving the control's own setting, fails here.
TYPED_TEST_P(ControlContract, EnabledAndVisibleAreTheControlsOwnWhileTheWindowIsHidden) {
  std::vector<platform::Control*> controls;
  // this-> is needed throughout these tests: the base class depends on the type parameter, so its
  // members are not found by their plain names.
  for (platform::Control* control : platform::layout::RowControls(this->Row(5))) {
    controls.push_back(control);
  }
  controls.push_back(this->Controls().btnRunMe);
  controls.push_back(this->Controls().lblProgress);
  controls.push_back(this->Controls().lstStatus);
  // A failure names the control by its index: the row's controls come first, and btnRunMe,
  // lblProgress and lstStatus are the last three.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(i);
    platform::Control& control = *controls[i];
    EXPECT_TRUE(control.Enabled());
    EXPECT_TRUE(control.Visible());
    // Each setting is turned off and on while the other must stay true, which shows a toolkit that
    // ties the two together.
    control.SetVisible(false);
    EXPECT_FALSE(control.Visible());
    EXPECT_TRUE(control.Enabled());
    control.SetVisible(true);
    EXPECT_TRUE(control.Visible());
    control.SetEnabled(false);
    EXPECT_FALSE(control.Enabled());
    EXPECT_TRUE(control.Visible());
    control.SetEnabled(true);
    EXPECT_TRUE(control.Enabled());
  }
}

TYPED_TEST_P(ControlContract, SetFocusGivesTheControlTheKeyboardFocus) {
  this->under.ShowWindow();
  platform::ScrollBar& bar = *this->Row(4).vSecond;
  platform::Button& button = *this->Controls().btnByeBye;
  // Focus goes to one control and then the other, and both are asked each time, so a control that
  // keeps claiming the focus is found too.
  bar.SetFocus();
  EXPECT_TRUE(this->under.HasFocus(bar));
  EXPECT_FALSE(this->under.HasFocus(button));
  button.SetFocus();
  EXPECT_TRUE(this->under.HasFocus(button));
  EXPECT_FALSE(this->under.HasFocus(bar));
}

// A new test must be named here as well; gtest reports an error for one that is defined but not
// registered.
REGISTER_TYPED_TEST_SUITE_P(ControlContract,
                            EnabledAndVisibleAreTheControlsOwnWhileTheWindowIsHidden,
                            SetFocusGivesTheControlTheKeyboardFocus);

template <class UnderTest>
class CheckBoxContract : public ContractTest<UnderTest> {};
TYPED_TEST_SUITE_P(CheckBoxContract);

TYPED_TEST_P(CheckBoxContract, StartsUncheckedWithTheLayoutsCaption) {
  for (const platform::PairRowControls& row : this->Controls().rows) {
    EXPECT_FALSE(row.chkCompare->Checked());
    EXPECT_EQ(platform::layout::kCompareCaption, row.chkCompare->Caption());
  }
}

TYPED_TEST_P(CheckBoxContract, KeepsTheCheckAndTheCaptionAsSet) {
  platform::CheckBox& box = *this->Row(3).chkCompare;
  // True comes first, because the box starts unchecked and setting false alone would pass even if
  // SetChecked did nothing.
  box.SetChecked(true);
  EXPECT_TRUE(box.Checked());
  box.SetChecked(false);
  EXPECT_FALSE(box.Checked());
  box.SetCaption(u"Processing");
  EXPECT_EQ(u"Processing", box.Caption());
}

REGISTER_TYPED_TEST_SUITE_P(CheckBoxContract, StartsUncheckedWithTheLayoutsCaption,
                            KeepsTheCheckAndTheCaptionAsSet);

template <class UnderTest>
class TextBoxContract : public ContractTest<UnderTest> {};
TYPED_TEST_SUITE_P(TextBoxContract);

TYPED_TEST_P(TextBoxContract, StartsEmptyAndKeepsItsTextUnitForUnit) {
  for (const platform::PairRowControls& row : this->Controls().rows) {
    EXPECT_EQ(u"", row.txtFirst->Text());
    EXPECT_EQ(u"", row.txtSecond->Text());
  }
  platform::TextBox& box = *this->Controls().txtFileCount;
  EXPECT_EQ(u"", box.Text());
  // Six UTF-16 units: one for each of the first two characters, one for each space, and a
  // surrogate pair for the last character. A toolkit that stores its text in another encoding must
  // give back all six.
  const std::u16string text = u"\u00C4 \u6587 \U0001F600";
  box.SetText(text);
  EXPECT_EQ(text, box.Text());
  box.SetText(u"");
  EXPECT_EQ(u"", box.Text());
}

REGISTER_TYPED_TEST_SUITE_P(TextBoxContract, StartsEmptyAndKeepsItsTextUnitForUnit);

template <class UnderTest>
class LabelContract : public ContractTest<UnderTest> {};
TYPED_TEST_SUITE_P(LabelContract);

TYPED_TEST_P(LabelContract, StartsWithTheLayoutsCaptionAndKeepsTheCaptionAsSet) {
  // The same constant is expected in every row, so the caption may not vary with the row.
  for (const platform::PairRowControls& row : this->Controls().rows) {
    EXPECT_EQ(platform::layout::kWithCaption, row.lblWith->Caption());
  }
  EXPECT_EQ(platform::layout::kProgressCaption, this->Controls().lblProgress->Caption());
  platform::Label& label = *this->Controls().lblFileCount;
  EXPECT_EQ(platform::layout::kFileCountCaption, label.Caption());
  label.SetCaption(u"Build list progress, and more");
  EXPECT_EQ(u"Build list progress, and more", label.Caption());
}

REGISTER_TYPED_TEST_SUITE_P(LabelContract, StartsWithTheLayoutsCaptionAndKeepsTheCaptionAsSet);

template <class UnderTest>
class ButtonContract : public ContractTest<UnderTest> {};
TYPED_TEST_SUITE_P(ButtonContract);

TYPED_TEST_P(ButtonContract, ButtonsHaveTheLayoutsCaptionsInItsOrder) {
  // kButtonNames, kButtonCaptions and kButtonMembers run in parallel: index b must mean the same
  // button in all three.
  for (int b = 0; b < platform::layout::kCommandButtons; ++b) {
    SCOPED_TRACE(platform::layout::kButtonNames[b]);
    EXPECT_EQ(platform::layout::kButtonCaptions[b],
              (this->Controls().*platform::layout::kButtonMembers[b])->Caption());
  }
}

TYPED_TEST_P(ButtonContract, PressRaisesClickUnlessTheButtonIsDisabled) {
  this->under.ShowWindow();
  platform::Button& button = *this->Controls().btnRunMe;
  int clicks = 0;
  button.OnClick = [&clicks] { ++clicks; };
  this->under.Press(button);
  EXPECT_EQ(1, clicks);
  // The count must stay at 1 here and end at 2. A press kept while the button was disabled and
  // delivered once it is enabled would make it 3.
  button.SetEnabled(false);
  this->under.Press(button);
  EXPECT_EQ(1, clicks);
  button.SetEnabled(true);
  this->under.Press(button);
  EXPECT_EQ(2, clicks);
}

REGISTER_TYPED_TEST_SUITE_P(ButtonContract, ButtonsHaveTheLayoutsCaptionsInItsOrder,
                            PressRaisesClickUnlessTheButtonIsDisabled);

template <class UnderTest>
class ScrollBarContract : public ContractTest<UnderTest> {
 protected:
  // VFirst(2) over 0..3 at value, writing down the value at each Change from here.
  platform::ScrollBar& RecordedBar(int value) {
    platform::ScrollBar& bar = *this->Row(2).VFirst;
    // Range and value are set before OnChange, so a bar's first setup is not recorded. On a later
    // call the earlier handler is still attached and may record these moves, which is why the
    // callers clear changes afterwards.
    bar.SetRange(0, 3);
    bar.SetValue(value);
    bar.OnChange = [this, &bar] { changes.push_back(bar.Value()); };
    return bar;
  }

  // Values read inside the handler, in the order the Changes came; empty when none did.
  std::vector<int> changes;
};
TYPED_TEST_SUITE_P(ScrollBarContract);

// RecordedBar therefore has to set the range before the value: over 0..0 a value of 2 would be
// held at 0.
TYPED_TEST_P(ScrollBarContract, StartsAtZeroOverTheRangeZeroToZero) {
  for (const platform::PairRowControls& row : this->Controls().rows) {
    for (const platform::ScrollBar* bar : {row.VFirst, row.vSecond}) {
      EXPECT_EQ(0, bar->Min());
      EXPECT_EQ(0, bar->Max());
      EXPECT_EQ(0, bar->Value());
    }
  }
}

TYPED_TEST_P(ScrollBarContract, ValueSetStaysWithinTheRangeAndChangeComesWhenItMoves) {
  // The range is RecordedBar's 0..3. In "above the range" the bar goes from 1 towards 9, is held
  // at 3 and records {3}. In "past the end at it" it already stands at 3, so asking for 7 moves
  // nothing and no Change may come.
  const struct {
    const char* name;
    int start;
    int set;
    int expected;
  } rows[] = {
      {"within", 0, 2, 2},           {"the same", 2, 2, 2},           {"above the range", 1, 9, 3},
      {"below the range", 2, -1, 0}, {"past the end at it", 3, 7, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    platform::ScrollBar& bar = this->RecordedBar(row.start);
    // Going from "the same" to "above the range", the setup moves the bar from 2 to 1, and the
    // earlier row's handler records that 1.
    this->changes.clear();
    bar.SetValue(row.set);
    EXPECT_EQ(row.expected, bar.Value());
    // Comparing the whole vector also catches a second Change, or one raised before the value was
    // held to the range.
    EXPECT_EQ(row.expected != row.start ? std::vector<int>{row.expected} : std::vector<int>{},
              this->changes);
  }
}

TYPED_TEST_P(ScrollBarContract, RangeThatNoLongerHoldsTheValueMovesItToTheNearerEnd) {
  // A value of 3 over the new range 0..1 becomes 1, and 0 over 2..5 becomes 2, each with one
  // Change. "wider" and "the same" still hold the value, so they must raise none.
  const struct {
    const char* name;
    int start;
    int min;
    int max;
    int expected;
  } rows[] = {
      {"narrower", 3, 0, 1, 1},
      {"wider", 1, 0, 5, 1},
      {"above the value", 0, 2, 5, 2},
      {"the same", 2, 0, 3, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // This also puts the range back to 0..3, since the row before left its own on the same bar.
    platform::ScrollBar& bar = this->RecordedBar(row.start);
    this->changes.clear();
    bar.SetRange(row.min, row.max);
    EXPECT_EQ(row.min, bar.Min());
    EXPECT_EQ(row.max, bar.Max());
    EXPECT_EQ(row.expected, bar.Value());
    EXPECT_EQ(row.expected != row.start ? std::vector<int>{row.expected} : std::vector<int>{},
              this->changes);
  }
}

REGISTER_TYPED_TEST_SUITE_P(ScrollBarContract, StartsAtZeroOverTheRangeZeroToZero,
                            ValueSetStaysWithinTheRangeAndChangeComesWhenItMoves,
                            RangeThatNoLongerHoldsTheValueMovesItToTheNearerEnd);

template <class UnderTest>
class ListBoxContract : public ContractTest<UnderTest> {};
TYPED_TEST_SUITE_P(ListBoxContract);

TYPED_TEST_P(ListBoxContract, StartsEmptyAndKeepsTheLinesInTheOrderTheyCame) {
  platform::ListBox& list = *this->Controls().lstStatus;
  EXPECT_EQ(0, list.Count());
  // "zebra" before "apple" shows a list that sorts, the empty line one that drops blanks, and the
  // leading tab one that trims.
  const std::vector<std::u16string> lines = {u"zebra", u"\tError Message(5): Access is denied.",
                                             u"", u"apple"};
  for (const std::u16string& line : lines) list.AddItem(line);
  EXPECT_EQ(4, list.Count());
  EXPECT_EQ(lines, this->under.Lines(list));
}

TYPED_TEST_P(ListBoxContract, WidthIsTheLayoutsWidth) {
  // The comparison is exact, so a toolkit that keeps its widths in pixels may not lose a twip to
  // rounding.
  EXPECT_EQ(platform::layout::kLstStatus.width, this->Controls().lstStatus->WidthTwips());
}

REGISTER_TYPED_TEST_SUITE_P(ListBoxContract, StartsEmptyAndKeepsTheLinesInTheOrderTheyCame,
                            WidthIsTheLayoutsWidth);

template <class UnderTest>
class ToolkitContract : public ContractTest<UnderTest> {};
TYPED_TEST_SUITE_P(ToolkitContract);

TYPED_TEST_P(ToolkitContract, TwipsBecomePixelsAtTheScreensResolution) {
  const double dotsPerInch = this->under.DotsPerInchX();
  // With 1440 twips to the inch, a screen of 96 dots per inch makes 9120 twips 608 pixels and 7.5
  // twips half a pixel, so the result may not be rounded to whole pixels.
  for (const double twips : {9120.0, 7.5, 0.0}) {
    SCOPED_TRACE(twips);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so a toolkit may multiply and divide
    // in another order.
    EXPECT_DOUBLE_EQ(twips * dotsPerInch / platform::layout::kTwipsPerInch,
                     this->under.Toolkit().TwipsToPixelsX(twips));
  }
}

REGISTER_TYPED_TEST_SUITE_P(ToolkitContract, TwipsBecomePixelsAtTheScreensResolution);

}  // namespace quillmere::test

// One instantiation per control, named after the toolkit and the control (NameScrollBar), so
// that each test's name says both.
#define QUILLMERE_CONTROL_CONTRACTS(Name, UnderTest)                             \
  INSTANTIATE_TYPED_TEST_SUITE_P(Name##Control, ControlContract, UnderTest);     \
  INSTANTIATE_TYPED_TEST_SUITE_P(Name##CheckBox, CheckBoxContract, UnderTest);   \
  INSTANTIATE_TYPED_TEST_SUITE_P(Name##TextBox, TextBoxContract, UnderTest);     \
  INSTANTIATE_TYPED_TEST_SUITE_P(Name##Label, LabelContract, UnderTest);         \
  INSTANTIATE_TYPED_TEST_SUITE_P(Name##Button, ButtonContract, UnderTest);       \
  INSTANTIATE_TYPED_TEST_SUITE_P(Name##ScrollBar, ScrollBarContract, UnderTest); \
  INSTANTIATE_TYPED_TEST_SUITE_P(Name##ListBox, ListBoxContract, UnderTest);     \
  INSTANTIATE_TYPED_TEST_SUITE_P(Name##Toolkit, ToolkitContract, UnderTest)
