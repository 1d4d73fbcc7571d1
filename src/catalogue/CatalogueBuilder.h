// A drive's catalogue taken from its walk and sorted on a thread of its own, so that both
// drives of a pair are taken and sorted at once; the run's thread meanwhile reports the
// failures met, in their order, and yields to the window.
#pragma once

#include <atomic>
#include <exception>
#include <vector>

#include "catalogue/DriveCatalogue.h"
#include "catalogue/ListedFolder.h"
#include "platform/Threads.h"

namespace quillmere {

class CatalogueBuilder {
 public:
  // Starts taking walk into catalogue (both outliving the builder), and sorting it when the
  // walk went to its end, on as many threads as the run's count allows (SortCatalogue) where
  // no drive is being listed any more. listing counts the drives whose catalogues are still
  // being taken, this one's included; it outlives the builder.
  CatalogueBuilder(DriveWalk& walk, DriveCatalogue& catalogue, int threads,
                   std::atomic<int>& listing);
  // Stops what is still to do, and waits for it.
  ~CatalogueBuilder();
  CatalogueBuilder(const CatalogueBuilder&) = delete;
  CatalogueBuilder& operator=(const CatalogueBuilder&) = delete;

  // Moves the failures met since the last call, in their order, to the end of errors.
  void TakeFailures(std::vector<WalkError>& errors);
  // Whether the walk is in the catalogue (with its outcome) and whether it is sorted, each
  // waiting at most a little while for it. A failure of the builder's thread is thrown here.
  bool Listed();
  bool Sorted();
  WalkOutcome Outcome() const { return outcome_; }

 private:
  void Build();
  bool Await(const std::atomic<bool>& done);

  DriveWalk& walk_;
  DriveCatalogue& catalogue_;
  const int threads_;
  std::atomic<int>& listing_;
  platform::Mutex lock_;
  std::vector<WalkError> failures_;  // under lock_
  std::atomic<bool> stop_{false};
  std::atomic<bool> listed_{false};
  std::atomic<bool> sorted_{false};
  WalkOutcome outcome_ = WalkOutcome::Walked;  // once listed_
  std::exception_ptr failure_;                 // once failed_
  std::atomic<bool> failed_{false};
  platform::Semaphore done_;
  platform::Thread thread_;
};

}  // namespace quillmere
