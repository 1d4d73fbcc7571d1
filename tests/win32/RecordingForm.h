// A window object for the toolkit's tests: it writes down every event it gets, answers Load
// and QueryUnload as the test sets it up, and can run a step of the test at activation.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Toolkit.h"

namespace quillmere::platform {

inline std::string ReasonName(UnloadReason reason) {
  switch (reason) {
    case UnloadReason::CloseBox:
      return "CloseBox";
    case UnloadReason::Program:
      return "Program";
    case UnloadReason::SessionEnding:
      return "SessionEnding";
    case UnloadReason::TaskManager:
      return "TaskManager";
  }
  return "?";
}

class RecordingForm : public FormEvents {
 public:
  bool Load() override {
    events.push_back("Load");
    return loadAnswer;
  }
  void Activate() override {
    events.push_back("Activate");
    if (onActivate) onActivate();
  }
  bool QueryUnload(UnloadReason reason) override {
    events.push_back("QueryUnload(" + ReasonName(reason) + ")");
    return refused.count(reason) != 0;
  }
  void Terminate() override { events.push_back("Terminate"); }

  std::vector<std::string> events;
  bool loadAnswer = true;
  std::set<UnloadReason> refused;  // QueryUnload cancels the unload for these
  std::function<void()> onActivate;
};

}  // namespace quillmere::platform
