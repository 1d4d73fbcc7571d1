// The line on a terminal's standard error that shows how far a comparison has come: the
// files listed on each drive, then the files matched. It rewrites itself in place, at most
// every kRedrawInterval, and is never shown in a pipe or a file.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace quillmere {

class ProgressLine {
 public:
  // A line that is not shown takes every call and writes nothing. sharesTerminal: standard
  // output goes to the terminal as well.
  ProgressLine(bool shown, bool sharesTerminal) : shown_(shown), sharesTerminal_(sharesTerminal) {}

  bool Shown() const { return shown_; }
  // The walk of the next drive begins; count files have been listed on it so far.
  void StartDrive();
  void Listed(std::int64_t count);
  // files more (one, or the two of a pair) have been matched.
  void Matched(std::int64_t files);
  // Takes the line away, so that other text can take its place; the next update brings it back.
  void Clear();
  // The same before a line on standard output, where that shares the terminal.
  void MakeWayForOutput() {
    if (sharesTerminal_) Clear();
  }

  static constexpr std::chrono::milliseconds kRedrawInterval{100};

 private:
  void Show(bool now);
  std::u16string Text() const;

  bool shown_;
  bool sharesTerminal_;
  std::vector<std::int64_t> listed_;  // one count per drive, A first
  std::int64_t matched_ = 0;
  std::size_t width_ = 0;  // of the line on the terminal, 0 when none is there
  std::chrono::steady_clock::time_point drawn_;
};

}  // namespace quillmere
