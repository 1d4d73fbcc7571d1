// A locale's replicas: each slot is found under the pool's lock and filled under its own, so
// that threads asking for different replicas make them at the same time. And the user's locale
// of each drive, a clone of the user's.
#include <deque>
#include <mutex>

#include "platform/Locale.h"
#include "platform/Threads.h"

namespace quillmere::platform {

struct Locale::Replicas {
  struct Slot {
    Mutex lock;
    std::unique_ptr<Locale> locale;
  };
  Mutex lock;
  std::deque<Slot> slots;  // a deque, so that a slot stays where it is as others are added
};

Locale::Locale() : replicas_(std::make_unique<Replicas>()) {}

Locale::~Locale() = default;

const Locale& Locale::Replica(int index) const {
  Replicas::Slot* slot = nullptr;
  {
    const std::lock_guard guard(replicas_->lock);
    while (replicas_->slots.size() <= static_cast<std::size_t>(index))
      replicas_->slots.emplace_back();
    slot = &replicas_->slots[static_cast<std::size_t>(index)];
  }
  const std::lock_guard guard(slot->lock);
  if (!slot->locale) slot->locale = Clone();
  return *slot->locale;
}

const Locale& UserLocaleOfDrive(int index) {
  static const std::unique_ptr<Locale> first = UserLocale().Clone();
  static const std::unique_ptr<Locale> second = UserLocale().Clone();
  return index == 0 ? *first : *second;
}

}  // namespace quillmere::platform
