// One drive walked as a pair walks each of its drives: its own threads, as many as the
// context's options say.
#pragma once

#include <string>

#include "catalogue/BuildSortedFileList.h"
#include "catalogue/ListFilesRecursive.h"
#include "catalogue/WalkPool.h"

namespace quillmere::test {

inline int ThreadsOf(const RunContext& context) {
  return context.options != nullptr ? context.options->Threads : 0;
}

inline WalkOutcome WalkDrive(const std::u16string& root, DriveCatalogue& catalogue,
                             const RunContext& context) {
  DriveWalk walk(root);
  WalkPool threads({&walk}, ThreadsOf(context), context);
  return ListFilesRecursive(walk, catalogue, context);
}

inline WalkOutcome BuildDrive(const std::u16string& root, std::u16string_view letter,
                              DriveCatalogue& catalogue, const RunContext& context) {
  DriveWalk walk(root);
  WalkPool threads({&walk}, ThreadsOf(context), context);
  return BuildSortedFileList(walk, letter, catalogue, context);
}

}  // namespace quillmere::test
