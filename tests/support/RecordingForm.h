// A window object for the toolkits' tests: it writes down every event it gets, by name
// ("Load", "Activate", "QueryUnload(CloseBox)", "Terminate"), answers Load and QueryUnload as
// the test sets it up, and runs a step of the test at Load and at activation. The log is the
// test's own: the window program destroys its window object before it returns.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Toolkit.h"

namespace quillmere::test {

using Events = std::vector<std::string>;

inline std::string ReasonName(platform::UnloadReason reason) {
  switch (reason) {
    case platform::UnloadReason::CloseBox:
      return "CloseBox";
    case platform::UnloadReason::Program:
      return "Program";
    case platform::UnloadReason::SessionEnding:
      return "SessionEnding";
    case platform::UnloadReason::TaskManager:
      return "TaskManager";
  }
  return "?";
}

// Appended rather than added: GCC 12 at -O3 for 32-bit Windows takes "literal" + string for an
// overlapping copy (-Wrestrict).
inline std::string QueryUnloadEvent(platform::UnloadReason reason) {
  return std::string("QueryUnload(").append(ReasonName(reason)).append(")");
}

class RecordingForm : public platform::FormEvents {
 public:
  explicit RecordingForm(Events& log) : log_(log) {}

  bool Load() override {
    log_.push_back("Load");
    if (onLoad) onLoad();
    return loadAnswer;
  }
  void Activate() override {
    log_.push_back("Activate");
    if (onActivate) onActivate();
  }
  bool QueryUnload(platform::UnloadReason reason) override {
    log_.push_back(QueryUnloadEvent(reason));
    return refused.count(reason) != 0;
  }
  void Terminate() override { log_.push_back("Terminate"); }

  bool loadAnswer = true;
  std::set<platform::UnloadReason> refused;  // QueryUnload cancels the unload for these
  std::function<void()> onLoad;
  std::function<void()> onActivate;

 private:
  Events& log_;
};

}  // namespace quillmere::test
