// The window's life, scenario by scenario, on the toolkit of the test that compiles this. The
// program is run whole: Load, the window shown, Activate, which presses Compare Drives; that
// handler takes the scenario's steps, writes down "run ends", and unloads with nothing
// refused any more, so that a window still open then hears QueryUnload(Program) and Terminate.
#include "LifecycleScenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <variant>
#include <vector>

#include "RecordingForm.h"

namespace quillmere::test {
namespace {

using platform::UnloadReason;

// What the handler of Compare Drives does itself.
enum class Own {
  kUnload,        // Toolkit::Unload
  kYield,         // one more Toolkit::DoEvents
  kLookAtWindow,  // writes down "shown" or "hidden"
  kUseControls,   // writes down whether the window's controls still answer
};

using Step = std::variant<Own, Outside>;

// Stands for the QueryUnload of the toolkit's close from elsewhere.
constexpr char kAskedFromElsewhere[] = "QueryUnload(elsewhere)";

// Once Load lets the program go on, every scenario starts alike: Load while the window is
// still hidden, Activate once it shows.
const Events kStart = {"Load", "hidden", "Activate", "shown"};

struct LifecycleScenario {
  const char* name;
  bool loadAnswer;
  std::set<UnloadReason> refused;
  std::vector<Step> steps;
  Events expected;  // after kStart, unless Load refuses
  friend void PrintTo(const LifecycleScenario& scenario, std::ostream* out) {
    *out << scenario.name;
  }
};

const LifecycleScenario kScenarios[] = {
    {"RefusedLoadEndsAtOnceWithTerminate", false, {}, {}, {"Load", "hidden", "Terminate"}},
    {"UnloadAsksOnceAndTerminatesAtOnce",
     true,
     {},
     {Own::kUnload, Own::kUnload, Own::kLookAtWindow},
     {"QueryUnload(Program)", "Terminate", "hidden", "run ends"}},
    {"RefusedUnloadKeepsTheWindow",
     true,
     {UnloadReason::Program},
     {Own::kUnload, Own::kLookAtWindow},
     {"QueryUnload(Program)", "shown", "run ends", "QueryUnload(Program)", "Terminate"}},
    {"RefusedCloseBoxKeepsTheWindow",
     true,
     {UnloadReason::CloseBox},
     {Outside::kCloseBox, Own::kLookAtWindow},
     {"QueryUnload(CloseBox)", "shown", "run ends", "QueryUnload(Program)", "Terminate"}},
    {"AllowedCloseBoxUnloads",
     true,
     {},
     {Outside::kCloseBox, Own::kLookAtWindow},
     {"QueryUnload(CloseBox)", "Terminate", "hidden", "run ends"}},
    {"CloseFromElsewhereIsNoCloseBox",
     true,
     {UnloadReason::CloseBox},
     {Outside::kCloseFromElsewhere, Own::kLookAtWindow},
     {kAskedFromElsewhere, "Terminate", "hidden", "run ends"}},
    // Exit pressed while a run yields: the form hears of it at once, and the run's handler,
    // which still uses the window, runs on to its end.
    {"ExitWithinAYieldTerminatesAtOnceAndTheHandlerRunsOn",
     true,
     {},
     {Outside::kExit, Own::kYield, Own::kUseControls, Own::kLookAtWindow},
     {"QueryUnload(Program)", "Terminate", "controls work", "hidden", "run ends"}},
    {"EndOfTheSessionUnloadsAtOnce",
     true,
     {},
     {Outside::kEndOfSession, Own::kLookAtWindow},
     {"QueryUnload(SessionEnding)", "Terminate", "hidden", "run ends"}},
    {"RefusedEndOfTheSessionKeepsTheWindow",
     true,
     {UnloadReason::SessionEnding},
     {Outside::kEndOfSession, Own::kLookAtWindow},
     {"QueryUnload(SessionEnding)", "shown", "run ends", "QueryUnload(Program)", "Terminate"}},
    {"UnloadedWindowAsksNothingMore",
     true,
     {},
     {Own::kUnload, Outside::kEndOfSession, Outside::kCloseBox},
     {"QueryUnload(Program)", "Terminate", "run ends"}},
};

class LifecycleScenarioTest : public ::testing::TestWithParam<LifecycleScenario> {
 protected:
  // The window object, set up for the scenario, with the handlers of Exit and Compare Drives.
  std::unique_ptr<platform::FormEvents> MakeForm(platform::Toolkit& toolkit) {
    toolkit_ = &toolkit;
    auto form = std::make_unique<RecordingForm>(events_);
    form_ = form.get();
    form->loadAnswer = GetParam().loadAnswer;
    form->refused = GetParam().refused;
    form->onLoad = [this] { LookAtWindow(); };
    form->onActivate = [this] {
      LookAtWindow();
      harness_->PressLater(*toolkit_->Controls().btnRunMe);
    };
    toolkit.Controls().btnByeBye->OnClick = [this] { toolkit_->Unload(); };
    toolkit.Controls().btnRunMe->OnClick = [this] { RunSteps(); };
    return form;
  }

  // The handler of Compare Drives.
  void RunSteps() {
    for (const Step& step : GetParam().steps) Take(step);
    events_.push_back("run ends");
    form_->refused.clear();
    toolkit_->Unload();
  }

  void Take(const Step& step) {
    if (const Outside* what = std::get_if<Outside>(&step)) {
      harness_->DeliverWithinAYield(*what);
      return;
    }
    switch (std::get<Own>(step)) {
      case Own::kUnload:
        toolkit_->Unload();
        break;
      case Own::kYield:
        toolkit_->DoEvents();
        break;
      case Own::kLookAtWindow:
        LookAtWindow();
        break;
      case Own::kUseControls:
        UseControls();
        break;
    }
  }

  void LookAtWindow() { events_.push_back(harness_->WindowShown() ? "shown" : "hidden"); }

  void UseControls() {
    platform::CheckBox& box = *toolkit_->Controls().rows[0].chkCompare;
    box.SetChecked(true);
    events_.push_back(box.Checked() ? "controls work" : "controls gone");
    box.SetChecked(false);
  }

  Events Expected() const {
    Events expected = GetParam().loadAnswer ? kStart : Events{};
    expected.insert(expected.end(), GetParam().expected.begin(), GetParam().expected.end());
    std::replace(expected.begin(), expected.end(), std::string(kAskedFromElsewhere),
                 QueryUnloadEvent(harness_->CloseFromElsewhereReason()));
    return expected;
  }

  std::unique_ptr<LifecycleHarness> harness_ = MakeLifecycleHarness();
  Events events_;
  platform::Toolkit* toolkit_ = nullptr;  // while the program runs
  RecordingForm* form_ = nullptr;
};

TEST_P(LifecycleScenarioTest, FormHearsOfTheWindowsLifeInOrder) {
  const int exitCode =
      harness_->Run([this](platform::Toolkit& toolkit) { return MakeForm(toolkit); });
  EXPECT_EQ(0, exitCode);
  EXPECT_EQ(Expected(), events_);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<LifecycleScenario>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace quillmere::test
