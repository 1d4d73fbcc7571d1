// The builder's thread sets listed_ and then sorted_ (both, after failed_, when something is
// thrown), releasing done_ at each: the run's thread waits on done_ a little at a time.
#include "catalogue/CatalogueBuilder.h"

#include <mutex>
#include <optional>
#include <utility>

#include "catalogue/ListFilesRecursive.h"
#include "catalogue/SortCatalogue.h"
#include "platform/Process.h"

namespace quillmere {

namespace {
constexpr std::int32_t kWaitMilliseconds = 10;
}  // namespace

CatalogueBuilder::CatalogueBuilder(DriveWalk& walk, DriveCatalogue& catalogue, int threads,
                                   std::atomic<int>& listing)
    : walk_(walk), catalogue_(catalogue), threads_(threads), listing_(listing), thread_([this] {
        Build();
      }) {}

CatalogueBuilder::~CatalogueBuilder() {
  stop_ = true;
}

void CatalogueBuilder::Build() {
  try {
    catalogue_.Clear();
    // Where the locale orders paths by their folder tree, the files are placed in it as they
    // come, while this thread would only wait for the walk's threads.
    std::optional<FolderTreeResolver> tree;
    if (catalogue_.Locale().TreeOrder() != nullptr) tree.emplace(catalogue_);
    outcome_ = ListFilesRecursive(
        walk_, catalogue_,
        [this](WalkError&& error) {
          const std::lock_guard guard(lock_);
          failures_.push_back(std::move(error));
        },
        stop_,
        [&tree] {
          if (tree) tree->TakeAdded();
        });
    listed_ = true;
    done_.Release();
    // While another drive is listed, this sort runs beside its walk on one thread: it ends long
    // before that walk does, and threads of its own beside the walk's gain nothing (under Wine
    // they made it twenty times slower).
    const int threads = --listing_ == 0 ? threads_ : 1;
    if (outcome_ != WalkOutcome::Walked) return;
    platform::ReturnFreedMemory();
    // The tree's order needs no first Order, and the matching's states wait for the sort: the
    // sort, while the other drive's walk may go on, is when memory peaks.
    if (tree) {
      SortCatalogue(catalogue_, threads, *tree);
      PrepareMatchStates(catalogue_);
    } else {
      PrepareIndex(catalogue_);
      SortCatalogue(catalogue_, threads);
    }
    platform::ReturnFreedMemory();
  } catch (...) {
    failure_ = std::current_exception();
    failed_ = true;
    listed_ = true;
  }
  sorted_ = true;
  done_.Release();
}

void CatalogueBuilder::TakeFailures(std::vector<WalkError>& errors) {
  const std::lock_guard guard(lock_);
  for (WalkError& error : failures_) errors.push_back(std::move(error));
  failures_.clear();
}

bool CatalogueBuilder::Await(const std::atomic<bool>& done) {
  if (!done) done_.AcquireWithin(kWaitMilliseconds);
  if (failed_) std::rethrow_exception(failure_);
  return done;
}

bool CatalogueBuilder::Listed() {
  return Await(listed_);
}

bool CatalogueBuilder::Sorted() {
  return Await(sorted_);
}

}  // namespace quillmere
