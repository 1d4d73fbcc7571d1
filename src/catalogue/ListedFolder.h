// What a walk's threads find in one folder, kept until the catalogue's thread has taken it in:
// the folders of a drive as a tree, each listed by whichever thread came to it, and read back
// in the order one thread walking alone would have found them.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/AttributeKey.h"
#include "platform/Threads.h"

namespace quillmere {

enum class WalkOutcome {
  Walked,     // every folder was listed or reported
  DriveGone,  // the drive went away: found when a listing failed (nothing was reported for it)
              // or when the walk ended
  Cancelled,  // the window closed, or the run was stopped
};

// A system call about item (a path) that failed with error, to be reported in its turn.
struct WalkError {
  std::u16string Item;
  std::int32_t Error = 0;
};

struct ListedFile {
  AttributeKey Key;
  std::size_t NameEnd = 0;  // where its name ends in its folder's Names
};

struct ListedFolder {
  ListedFolder(ListedFolder* parent, std::u16string_view name)
      : Parent(parent),
        Name(name),
        Depth(parent == nullptr ? 0 : parent->Depth + 1),
        Index(parent == nullptr ? 0 : parent->Subfolders.size()) {}

  ListedFolder* Parent;  // none for the root
  std::u16string Name;   // in its parent; empty for the root
  std::size_t Depth;
  std::size_t Index;  // among its parent's subfolders
  // Written by the thread that lists the folder, then read by the catalogue's thread once
  // Listed.
  std::u16string Names;  // the files' names, one after another
  std::vector<ListedFile> Files;
  std::vector<std::unique_ptr<ListedFolder>> Subfolders;
  std::vector<WalkError> Errors;  // in the order they happened
  WalkOutcome Outcome = WalkOutcome::Walked;
  std::atomic<bool> Listed{false};

  std::u16string_view FileName(std::size_t k) const {
    const std::size_t begin = k == 0 ? 0 : Files[k - 1].NameEnd;
    return std::u16string_view(Names).substr(begin, Files[k].NameEnd - begin);
  }
};

// Whether x comes before y in the order of a walk by one thread: a folder before the folders
// below it, and these before the next folder beside it. Both, with the folders above them,
// are still held.
inline bool WalkedBefore(const ListedFolder& x, const ListedFolder& y) {
  const ListedFolder* a = &x;
  const ListedFolder* b = &y;
  while (a->Depth > b->Depth) {
    a = a->Parent;
    if (a == b) return false;
  }
  while (b->Depth > a->Depth) {
    b = b->Parent;
    if (b == a) return true;
  }
  while (a->Parent != b->Parent) {
    a = a->Parent;
    b = b->Parent;
  }
  return a->Index < b->Index;
}

// One drive's walk: its root folder, and how its threads and the catalogue's thread meet. The
// catalogue's thread looks for listed folders every little while rather than being woken for
// each: a wake-up for every folder would cost more than listing it.
struct DriveWalk {
  explicit DriveWalk(std::u16string root) : Root(std::move(root)), Top(nullptr, u"") {}

  const std::u16string Root;  // a letter, ":" and the separator
  ListedFolder Top;
  // Where the catalogue's thread waits between two looks; released when the walk breaks.
  platform::Semaphore Woken;
  std::atomic<std::int64_t> FilesListed{0};

  // Set once, with Failure, when a thread met a failure that ends the pair (memory ran out).
  std::exception_ptr Failure;
  std::atomic<bool> Broken{false};

  // On one thread at a time.
  void Break(std::exception_ptr failure) {
    if (Broken.load()) return;
    Failure = std::move(failure);
    Broken.store(true);
    Woken.Release();
  }
};

}  // namespace quillmere
