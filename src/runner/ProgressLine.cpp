// Drawing the progress line with a carriage return and spaces, which every terminal and
// console understands.
#include "runner/ProgressLine.h"

#include <algorithm>
#include <numeric>

#include "output/Formats.h"
#include "platform/Process.h"

namespace quillmere {

void ProgressLine::StartDrive() {
  // Each drive gets its own entry, in the order they are started; Listed then updates the last
  // one, so a drive's listing must be finished before the next starts.
  listed_.push_back(0);
  Show(true);
}

void ProgressLine::Listed(std::int64_t count) {
  // A count that comes before any drive was started is dropped, as back() on an empty vector is
  // undefined.
  if (listed_.empty()) return;
  listed_.back() = count;
  Show(false);
}

void ProgressLine::Matched(std::int64_t files) {
  // The caller passes 2 for a file found on both drives, so this total is comparable with the sum
  // of both listings.
  matched_ += files;
  Show(false);
}

void ProgressLine::Compared(std::int64_t compared, std::int64_t total) {
  // A negative toCompare_ means no content has been compared yet. The clock starts at the first
  // call, so time spent listing and matching doesn't lower the rate.
  const bool first = toCompare_ < 0;
  if (first) comparing_ = std::chrono::steady_clock::now();
  compared_ = compared;
  toCompare_ = total;
  Show(first);
}

void ProgressLine::Clear() {
  if (width_ == 0) return;
  platform::PrintErrorText(u'\r' + std::u16string(width_, u' ') + u'\r');
  width_ = 0;
}

void ProgressLine::Show(bool now) {
  if (!shown_) return;
  const auto time = std::chrono::steady_clock::now();
  // A skipped drawing loses nothing, because the counters are already updated and the next one
  // shows them. After Clear, width_ is 0 and the line is redrawn at once.
  if (!now && width_ != 0 && time - drawn_ < kRedrawInterval) return;
  drawn_ = time;
  std::u16string text = Text();
  const std::size_t width = text.size();
  // Spaces cover the tail of a longer earlier text: 25 characters over 30 get 5 spaces.
  if (width < width_) text.append(width_ - width, u' ');
  platform::PrintErrorText(u'\r' + text);
  width_ = std::max(width, width_);
}

std::u16string ProgressLine::Text() const {
  // The latest stage wins: bytes compared, then files matched, then files listed for each drive.
  if (toCompare_ >= 0) return ComparedText();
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

namespace {

// bytes in the largest unit of 1,024 that leaves at least one, with a decimal under 100.
std::u16string BytesText(double bytes) {
  constexpr const char16_t* kUnits[] = {u" bytes", u" KiB", u" MiB", u" GiB", u" TiB"};
  std::size_t unit = 0;
  // Stops at the last unit, so larger amounts stay in TiB.
  while (bytes >= 1024 && unit + 1 < std::size(kUnits)) {
    bytes /= 1024;
    ++unit;
  }
  // Rounded to tenths first: 1536 bytes are 1.5 KiB, so 15 tenths print as "1.5 KiB". From 1000
  // tenths on, and for plain bytes, the decimal is dropped: 102400 bytes print as "100 KiB".
  const auto tenths = static_cast<std::int64_t>(bytes * 10 + 0.5);
  if (unit == 0 || tenths >= 1000) return DecimalText((tenths + 5) / 10) + kUnits[unit];
  return DecimalText(tenths / 10) + u"." + DecimalText(tenths % 10) + kUnits[unit];
}

}  // namespace

std::u16string ProgressLine::ComparedText() const {
  std::u16string text = u"Compared " + BytesText(static_cast<double>(compared_)) + u" of " +
                        BytesText(static_cast<double>(toCompare_));
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - comparing_;
  // Without bytes or elapsed time there is no rate, and the estimate below would divide by zero.
  if (compared_ == 0 || elapsed.count() <= 0) return text;
  const double rate = static_cast<double>(compared_) / elapsed.count();
  // With 300 of 1200 MiB compared in 10 seconds, the rate is 30 MiB/s and the remaining 900 MiB
  // take 30 s.
  const auto left = static_cast<std::int64_t>(static_cast<double>(toCompare_ - compared_) / rate);
  return text + u", " + BytesText(rate) + u"/s, " + DecimalText(left) + u" s left";
}

}  // namespace quillmere
