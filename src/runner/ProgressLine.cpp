// Drawing the progress line with a carriage return and spaces, which every terminal and
// console understands.
#include "runner/ProgressLine.h"

#include <algorithm>
#include <numeric>

#include "output/Formats.h"
#include "platform/Process.h"

namespace quillmere {

// Keeps a listed count per drive and a matched total, and redraws one terminal line from them. The
// update calls change the counts and go through Show, which limits the rate and takes its wording
// from Text. Show and Clear share width_: while it is 0, the next update draws at once, whatever
// the interval.
void ProgressLine::StartDrive() {
  listed_.push_back(0);
  Show(true);
}

void ProgressLine::Listed(std::int64_t count) {
  if (listed_.empty()) return;
  listed_.back() = count;
  Show(false);
}

void ProgressLine::Matched(std::int64_t files) {
  matched_ += files;
  Show(false);
}

void ProgressLine::Clear() {
  if (width_ == 0) return;
  platform::PrintErrorText(u'\r' + std::u16string(width_, u' ') + u'\r');
  width_ = 0;
}

void ProgressLine::Show(bool now) {
  if (!shown_) return;
  const auto time = std::chrono::steady_clock::now();
  if (!now && width_ != 0 && time - drawn_ < kRedrawInterval) return;
  drawn_ = time;
  std::u16string text = Text();
  const std::size_t width = text.size();
  // Spaces cover the tail of a longer line drawn before, such as when the listing of two drives
  // gives way to the shorter matched text.
  if (width < width_) text.append(width_ - width, u' ');
  platform::PrintErrorText(u'\r' + text);
  width_ = std::max(width, width_);
}

std::u16string ProgressLine::Text() const {
  std::u16string text;
  if (matched_ > 0) {
    const std::int64_t total = std::accumulate(listed_.begin(), listed_.end(), std::int64_t{0});
    return u"Matched " + DecimalText(matched_) + u" of " + DecimalText(total) + u" files";
  }
  for (std::size_t drive = 0; drive < listed_.size(); ++drive) {
    if (drive > 0) text += u", ";
    text += std::u16string(1, static_cast<char16_t>(u'A' + drive)) + u": " +
            DecimalText(listed_[drive]) + u" files listed";
  }
  return text;
}

}  // namespace quillmere
