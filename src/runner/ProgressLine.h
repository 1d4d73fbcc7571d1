// The line on a terminal's standard error that shows how far a comparison has come: the
// files listed on each drive, then the files matched, then, where their bytes are read, the
// bytes compared, how fast and how long the rest will take. It rewrites itself in place, at most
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
  // Of total bytes of files to compare, compared are compared.
  void Compared(std::int64_t compared, std::int64_t total);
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
  std::u16string ComparedText() const;

  bool shown_;
  bool sharesTerminal_;
  std::vector<std::int64_t> listed_;  // one count per drive, A first
  std::int64_t matched_ = 0;
  std::int64_t compared_ = 0;
  std::int64_t toCompare_ = -1;                      // none, before the bytes are read
  std::chrono::steady_clock::time_point comparing_;  // when they began to be

  std::size_t width_ = 0;  // of the line on the terminal, 0 when none is there
  std::chrono::steady_clock::time_point drawn_;
};

}  // namespace quillmere
