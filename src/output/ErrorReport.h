// Reporting failures: a failed system call during cataloguing goes to the status list, the
// log and the report, and work goes on; a runtime failure trapped during a pair is shown in
// a message box.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "output/Output.h"
#include "output/RunView.h"

namespace quillmere {

// The system's message text for code; "Unknown Error" when it has none.
std::u16string FormatApiError(std::int32_t code);

// Records that a system call about item failed with error, the code it gave when it failed;
// nothing when error is 0.
void ReportApiError(Output& output, std::u16string_view item, std::int32_t error);

// A trapped runtime failure: its number and description.
struct RuntimeFailure {
  std::int32_t Number = 0;
  std::u16string Description;
};

inline constexpr std::int32_t kOutOfMemory = 7;
inline constexpr std::int32_t kOutOfStackSpace = 28;
inline constexpr std::int32_t kInternalError = 51;

// The failure a trapped exception stands for.
RuntimeFailure RuntimeFailureOf(std::exception_ptr failure);

// Shows failure in a message box.
void ShowRuntimeError(const RuntimeFailure& failure, RunView& view);

}  // namespace quillmere
