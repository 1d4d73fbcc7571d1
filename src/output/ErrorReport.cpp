// System-call errors into the status list and files; trapped failures into a message box.
#include "output/ErrorReport.h"

#include <new>
#include <stdexcept>

#include "output/Formats.h"
#include "output/NameText.h"
#include "platform/SystemError.h"
#include "platform/Utf.h"

namespace quillmere {

std::u16string FormatApiError(std::int32_t code) {
  std::u16string text = platform::SystemErrorText(code);
  return text.empty() ? u"Unknown Error" : text;
}

void ReportApiError(Output& output, std::u16string_view item, std::int32_t error) {
  if (error == 0) return;
  const std::u16string shown = EscapedName(item);
  const std::u16string line =
      u"\tError Message(" + DecimalText(error) + u"): " + FormatApiError(error);
  output.CountApiError(item, error);
  output.AddStatusLines({shown, line});
  output.WriteLog(shown);
  output.WriteReport(shown);
  output.WriteLog(line);
  output.WriteReport(line);
}

// Memory exhaustion in any form (a failed allocation, a size no allocation can serve) is
// failure 7. The walk and the matching keep no recursion that grows with the drive, so no
// failure maps to 28; anything else is an internal error (51) with its own description.
RuntimeFailure RuntimeFailureOf(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return {kOutOfMemory, u"Out of memory"};
  } catch (const std::length_error&) {
    return {kOutOfMemory, u"Out of memory"};
  } catch (const std::exception& other) {
    return {kInternalError, platform::FromUtf8(other.what())};
  } catch (...) {
    return {kInternalError, u"Internal error"};
  }
}

void ShowRuntimeError(const RuntimeFailure& failure, RunView& view) {
  std::u16string text;
  if (failure.Number == kOutOfMemory) {
    text = u"(OUT_OF_MEMORY)";
  } else if (failure.Number == kOutOfStackSpace) {
    text = u"(OUT_OF_STACK_SPACE)";
  } else {
    text = u"Error " + DecimalText(failure.Number) + u", " + failure.Description;
  }
  view.ShowMessage({text});
}

}  // namespace quillmere
