// The comparison run over the checked rows.
#include "app/RunComparison.h"

#include <exception>
#include <initializer_list>
#include <optional>

#include "compare/ComparePair.h"
#include "compare/ValidatePair.h"
#include "output/ErrorReport.h"
#include "platform/FormLayout.h"

namespace quillmere {

namespace {

using platform::FormControls;
using platform::PairRowControls;

void EnableCommands(FormControls& controls, bool enabled) {
  for (platform::Button* button : {controls.btnRunMe, controls.btnRefreshDriveList,
                                   controls.btnClearAll, controls.btnSelectAll}) {
    button->SetEnabled(enabled);
  }
}

void EnableDriveChoice(PairRowControls& row, bool enabled) {
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           row.VFirst, row.vSecond, row.txtFirst, row.txtSecond}) {
    control->SetEnabled(enabled);
  }
}

// True when every checked row names a usable pair (the first bad one has told the user).
bool EveryCheckedPairUsable(FormControls& controls, RunView& view) {
  for (PairRowControls& row : controls.rows) {
    if (row.chkCompare->Checked() &&
        ValidatePair(row.txtFirst->Text(), row.txtSecond->Text(), view)) {
      return false;
    }
  }
  return true;
}

// Tells the user which files lost lines during the pair, so no loss passes for success.
void ReportLostLines(const RunContext& context, const std::u16string& reportName,
                     const std::u16string& logPath) {
  Output& output = context.output;
  for (const auto& [failed, name] : {std::pair{output.ReportWriteFailed(), reportName},
                                     std::pair{output.LogWriteFailed(), logPath}}) {
    if (failed) {
      const std::u16string prompt = u"Could not write completely to \r\n\r\n" + name;
      context.view.ShowMessage({prompt, platform::MessageIcon::Information});
    }
  }
  output.ClearWriteFailures();
}

// The pair of one row, from its validation to its count lines. Empty when the pair is
// skipped because a drive cannot be used now.
std::optional<PairOutcome> ComparePairOfRow(PairRowControls& row, const Stopwatch& pairStopwatch,
                                            const RunContext& context) {
  EnableDriveChoice(row, false);
  row.chkCompare->SetCaption(platform::layout::kProcessingCaption);
  const std::u16string a = row.txtFirst->Text();
  const std::u16string b = row.txtSecond->Text();
  if (ValidatePair(a, b, context.view)) return std::nullopt;
  const PairOutcome outcome = ComparePair(a, b, pairStopwatch, context).Outcome;
  if (outcome == PairOutcome::Compared) {
    row.chkCompare->SetCaption(u"Finished");
    row.chkCompare->SetEnabled(false);
  }
  return outcome;
}

// One row's turn, with its runtime failures trapped and shown at its end. The outcome is
// empty when the pair was skipped or failed and the run goes on.
std::optional<PairOutcome> ProcessRow(PairRowControls& row, FormControls& controls,
                                      const RunContext& context, const std::u16string& logPath) {
  const Stopwatch pairStopwatch = context.StartStopwatch();
  std::optional<RuntimeFailure> failure;
  std::optional<PairOutcome> outcome;
  try {
    outcome = ComparePairOfRow(row, pairStopwatch, context);
  } catch (...) {
    failure = RuntimeFailureOf(std::current_exception());
  }
  if (context.closing) return PairOutcome::Cancelled;
  if (failure) {
    controls.btnByeBye->SetFocus();
    ShowRuntimeError(*failure, context.view);
  }
  ReportLostLines(context, ReportFileName(row.txtFirst->Text(), row.txtSecond->Text()), logPath);
  return outcome;
}

void RestoreCheckedRows(FormControls& controls) {
  for (PairRowControls& row : controls.rows) {
    if (!row.chkCompare->Checked()) continue;
    row.chkCompare->SetCaption(platform::layout::kCompareCaption);
    row.chkCompare->SetEnabled(true);
    EnableDriveChoice(row, true);
  }
}

}  // namespace

void RunComparison(FormControls& controls, const RunContext& context,
                   const std::u16string& logPath) {
  if (!EveryCheckedPairUsable(controls, context.view)) return;
  Stopwatch run = context.StartStopwatch();
  EnableCommands(controls, false);
  bool finished = true;
  // A row is read when its turn comes: its check box can still change during the run.
  for (PairRowControls& row : controls.rows) {
    if (!row.chkCompare->Checked()) continue;
    const std::optional<PairOutcome> outcome = ProcessRow(row, controls, context, logPath);
    if (outcome == PairOutcome::Cancelled) return;
    if (outcome == PairOutcome::ReportNotCreated) {
      finished = false;
      break;
    }
  }
  Output& output = context.output;
  if (finished) {
    const LineFormat& format = context.format;
    output.LogAndShow(format.Timestamp() + u": Finished" + format.Milliseconds(run.ElapsedMs()));
    ReportLostLines(context, u"", logPath);
  }
  EnableCommands(controls, true);
  RestoreCheckedRows(controls);
}

}  // namespace quillmere
