// The threads that list the folders of the drives on one device. They share the folders still
// to list, the first drive's before the second's: a thread that has listed a folder goes on
// into its first subfolder and leaves the others to whichever thread is free, so that each
// keeps to a way down and the catalogue's thread finds the folders in the order it needs them.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "catalogue/ListedFolder.h"
#include "catalogue/RunContext.h"
#include "catalogue/ThreadCountTuner.h"
#include "platform/FileSystem.h"
#include "platform/Threads.h"

namespace quillmere {

class WalkPool {
 public:
  // Starts listing every folder of drives (one device's, each walk outliving the pool) with
  // threads threads, or, where threads is 0, with as many as make the listing faster. The
  // context's options leave paths out, and its offset makes times local.
  WalkPool(const std::vector<DriveWalk*>& drives, int threads, const RunContext& context);
  // Stops the threads and waits for them.
  ~WalkPool();
  WalkPool(const WalkPool&) = delete;
  WalkPool& operator=(const WalkPool&) = delete;

 private:
  struct Worker;

  void Work(Worker& worker, int index);
  bool Take(int index, ListedFolder*& folder, DriveWalk*& drive);
  ListedFolder* List(DriveWalk& drive, ListedFolder& folder, bool along, Worker& worker);
  ListedFolder* Finish(DriveWalk& drive, ListedFolder& folder);
  void Tune(std::size_t entries);
  void End();
  void Fail(std::exception_ptr failure);

  std::vector<DriveWalk*> drives_;
  const RunContext& context_;
  platform::Mutex lock_;
  // The folders to list, drive by drive, as a heap with the first of a walk by one thread on
  // top; under lock_.
  std::vector<std::vector<ListedFolder*>> pending_;
  // The drive whose pending folders are looked at first by the next thread to take one; under
  // lock_. A fixed number of threads lists drive A's first, so that A's sort goes on while B
  // is listed. The threads the tuner adds list far ahead of the catalogues, and would hold
  // most of B listed in memory until its catalogue took it: they take the drives in turn, so
  // that both catalogues take their folders as they come.
  std::size_t nextDrive_ = 0;
  // Where threads wait while no folder is pending, and how many do (under lock_): a folder
  // pushed wakes one of them, the walk's end every thread. A thread that finds a folder pending
  // takes it without waiting.
  platform::Semaphore work_;
  std::int64_t waiting_ = 0;
  // Where threads beyond the number at work wait to be woken.
  platform::Semaphore parked_;
  std::atomic<bool> ended_{false};
  // Folders found and not listed yet, those being listed included.
  std::atomic<std::int64_t> outstanding_;
  // The threads there are, and how many of them list; the others wait to be woken.
  const int count_;
  std::atomic<int> active_;
  // Where nobody fixed the number of threads, the tuner's samples; under tuneLock_.
  const bool tuned_;
  platform::Mutex tuneLock_;
  ThreadCountTuner tuner_;
  std::atomic<std::int64_t> entries_{0};
  std::atomic<std::chrono::steady_clock::rep> nextSample_{0};
  std::int64_t entriesSampled_ = 0;
  std::chrono::steady_clock::time_point sampled_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::unique_ptr<platform::Thread>> threads_;
};

}  // namespace quillmere
