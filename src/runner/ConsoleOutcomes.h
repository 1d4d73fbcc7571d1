// What the runner does with each outcome of the matching: the progress line counts its
// files, and with --format=json it goes out as a JSON object.
#pragma once

#include "catalogue/RunOptions.h"
#include "runner/JsonLines.h"
#include "runner/ProgressLine.h"

namespace quillmere {

class ConsoleOutcomes : public OutcomeSink {
 public:
  // json may be null: no JSON is printed.
  ConsoleOutcomes(ProgressLine& progress, JsonLines* json) : progress_(progress), json_(json) {}

  // Whether any outcome needs hearing of: otherwise the matching need not tell.
  bool Listens() const { return progress_.Shown() || json_ != nullptr; }

  void Outcome(OutcomeKind kind, const DriveCatalogue& named, std::int32_t k, const AttributeKey* a,
               const AttributeKey* b, unsigned differences) override {
    if (json_ != nullptr) {
      progress_.MakeWayForOutput();
      json_->Outcome(kind, named, k, a, b, differences);
    }
    progress_.Matched(a != nullptr && b != nullptr ? 2 : 1);
  }

 private:
  ProgressLine& progress_;
  JsonLines* json_;
};

}  // namespace quillmere
