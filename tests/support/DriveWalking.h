// One drive walked as a pair walks each of its drives: its own threads, as many as the
// context's options say.
#pragma once

#include <atomic>
#include <string>

#include "catalogue/BuildSortedFileList.h"
#include "catalogue/ListFilesRecursive.h"
#include "catalogue/WalkPool.h"
#include "output/ErrorReport.h"

namespace quillmere::test {

// The drive's files in catalogue, its failures reported as a run reports them.
inline WalkOutcome WalkDrive(const std::u16string& root, DriveCatalogue& catalogue,
                             const RunContext& context) {
  DriveWalk walk(root);
  WalkPool threads({&walk}, ThreadsOf(context.options), context);
  const std::atomic<bool> stop = false;
  return ListFilesRecursive(
      walk, catalogue,
      [&context](WalkError&& error) { ReportApiError(context.output, error.Item, error.Error); },
      stop);
}

inline WalkOutcome BuildDrive(const std::u16string& root, std::u16string_view letter,
                              DriveCatalogue& catalogue, const RunContext& context) {
  DriveWalk walk(root);
  WalkPool threads({&walk}, ThreadsOf(context.options), context);
  std::atomic<int> listing = 1;
  CatalogueBuilder builder(walk, catalogue, ThreadsOf(context.options), listing);
  return BuildSortedFileList(builder, walk, letter, context);
}

}  // namespace quillmere::test
