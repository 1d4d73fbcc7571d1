// The runner's standard streams: its lines on standard output, where the first write that
// fails is told once; and its messages on standard error, as the system's own tools give theirs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillmere {

class Console {
 public:
  // Prints line on standard output. When that fails, standard error says why, once, and
  // nothing more is printed there.
  void Print(std::u16string_view line);
  // The same for a line already in UTF-8.
  void PrintUtf8(std::string_view line);
  bool OutputFailed() const { return outputFailed_; }

 private:
  void Printed(bool whole);

  bool outputFailed_ = false;
};

// The program's name, ": " and message, as one line on standard error.
void PrintError(std::u16string_view message);

// A message box's prompt as one line: the name the box sets apart in a paragraph of its own
// follows a colon, every name is escaped, and the system's text for error, unless it is 0,
// ends the line.
std::u16string MessageLine(std::u16string_view prompt, std::int32_t error);

}  // namespace quillmere
