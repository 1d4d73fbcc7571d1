// The walk: an explicit stack of pending directories keeps any depth off the call stack, one
// folder is listed at a time, and one path grows and shrinks with the walk, so that going one
// folder deeper costs the length of its name, not of its path.
#include "catalogue/ListFilesRecursive.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "output/ErrorReport.h"
#include "platform/FolderChain.h"
#include "platform/Path.h"
#include "platform/SystemError.h"
#include "platform/Volumes.h"

namespace quillmere {

namespace {

using platform::FindRecord;
using platform::SearchResult;

// A folder found and not yet listed: its name, its depth below the root, and the length of
// its parent's path, which the walk's path begins with whenever it comes to this folder.
struct PendingFolder {
  std::u16string name;
  std::size_t depth = 0;
  std::size_t parentLength = 0;
};

// The file system's own entries for the folder and its parent (Windows lists them), by their
// exact code units: a name that only looks like them ("．", "." + U+200B) is a real file.
bool IsDotEntry(std::u16string_view name) {
  return name == u"." || name == u"..";
}

// A name that holds the separator itself (a Linux name seen through Wine) stays one name:
// its separators become platform::kSeparatorInName, so it never joins folders.
std::u16string_view StoredName(const FindRecord& record, std::u16string& scratch) {
  if (!record.NameHoldsSeparator) return record.FileName;
  scratch.assign(record.FileName);
  std::replace(scratch.begin(), scratch.end(), platform::kPathSeparator,
               platform::kSeparatorInName);
  return scratch;
}

// The item named in error lines about a file: its full path, built only when needed.
void ReportFileError(const RunContext& context, const std::u16string& folder,
                     std::u16string_view name, std::int32_t error) {
  ReportApiError(context.output, folder + std::u16string(name), error);
}

// Local broken-down form of one UTC file time, reporting each call that fails.
bool ConvertTime(platform::FileTime utc, platform::SystemTime& broken, const RunContext& context,
                 const std::u16string& folder, std::u16string_view name) {
  bool converted = true;
  if (!platform::UtcToLocalFileTime(utc, context.scratch.OffsetFromUtc,
                                    context.scratch.LocalTime)) {
    ReportFileError(context, folder, name, platform::SavedError());
    converted = false;
  }
  if (!platform::FileTimeToBrokenDown(context.scratch.LocalTime, broken)) {
    ReportFileError(context, folder, name, platform::SavedError());
    converted = false;
  }
  return converted;
}

AttributeKey KeyOf(const FindRecord& record, const RunContext& context,
                   const std::u16string& folder) {
  AttributeKey key;
  key.Size = std::uint64_t{record.SizeHigh} << 32 | record.SizeLow;
  if (record.MetadataError != 0) {
    ReportFileError(context, folder, record.FileName, record.MetadataError);
    key.Unread = true;
    return key;
  }
  WalkScratch& scratch = context.scratch;
  const bool created =
      ConvertTime(record.CreationTime, scratch.Created, context, folder, record.FileName);
  const bool written =
      ConvertTime(record.LastWriteTime, scratch.Written, context, folder, record.FileName);
  key.Created = PackTime(scratch.Created);
  key.Written = PackTime(scratch.Written);
  key.Unread = !(created && written);
  return key;
}

void AddFile(const FindRecord& record, DriveCatalogue& catalogue, const RunContext& context,
             const std::u16string& folder) {
  // The RelativePath: the full path without the drive letter and colon.
  catalogue.AddFile(KeyOf(record, context, folder), std::u16string_view(folder).substr(2),
                    StoredName(record, context.scratch.StoredName));
  context.view.SetFileCount(catalogue.LastIndex() + 1);
}

// A subfolder of folder, at depth, to walk later. One whose name holds the separator cannot
// be opened by its path (that path leads elsewhere), so it is reported as a folder that could
// not be listed.
void AddSubfolder(const FindRecord& record, std::size_t depth, std::vector<PendingFolder>& pending,
                  const RunContext& context, const std::u16string& folder) {
  if (!record.NameHoldsSeparator) {
    pending.push_back({record.FileName, depth, folder.size()});
    return;
  }
  ReportFileError(context, folder, StoredName(record, context.scratch.StoredName),
                  platform::kInvalidNameError);
}

// The drive root every path of a walk begins with: its letter, ":" and the separator.
std::u16string DriveRootOf(const std::u16string& path) {
  return path.substr(0, 3);
}

// A folder whose listing failed. Where the drive itself is gone (its root no longer leads to
// it), that explains every failure and nothing is reported; otherwise the folder is reported,
// so it does not pass for an empty one. A root that could not even be opened leaves nothing
// to compare: the drive is as good as gone, or every file of the other would be on it alone.
WalkOutcome ListingFailed(const std::u16string& folder, bool root, bool opened,
                          const RunContext& context) {
  const std::int32_t error = platform::SavedError();
  if (!platform::DiskAccessible(DriveRootOf(folder))) return WalkOutcome::DriveGone;
  ReportApiError(context.output, folder, error);
  return root && !opened ? WalkOutcome::DriveGone : WalkOutcome::Walked;
}

// Lists the folder current, whose path is folder: files into the catalogue, subfolders onto
// pending in the order found. Walked when the walk can go on.
WalkOutcome ListFolder(platform::FolderChain& chain, const PendingFolder& current,
                       const std::u16string& folder, DriveCatalogue& catalogue,
                       std::vector<PendingFolder>& pending, const RunContext& context) {
  FindRecord& record = context.scratch.Record;
  SearchResult result = chain.Open(current.depth, current.name, folder, record);
  const bool opened = result != SearchResult::Failed;
  while (result == SearchResult::Entry) {
    if (!context.YieldToWindow()) return WalkOutcome::Cancelled;
    const bool isFolder = (record.Attributes & platform::kDirectoryAttribute) != 0;
    if (!IsDotEntry(record.FileName) &&
        !IsExcluded(context.options, folder, record.FileName, isFolder)) {
      if (isFolder) {
        AddSubfolder(record, current.depth + 1, pending, context, folder);
      } else {
        AddFile(record, catalogue, context, folder);
      }
    }
    result = chain.Next(record);
  }
  // Failed covers a listing cut short as well as one that never began.
  if (result == SearchResult::Failed) {
    return ListingFailed(folder, current.depth == 0, opened, context);
  }
  return WalkOutcome::Walked;
}

}  // namespace

WalkOutcome ListFilesRecursive(const std::u16string& searchRoot, DriveCatalogue& catalogue,
                               const RunContext& context) {
  platform::FolderChain chain;
  PendingFolder current;  // the root
  std::u16string folder = searchRoot;
  std::vector<PendingFolder> pending;
  for (;;) {
    const std::size_t found = pending.size();
    const WalkOutcome listed = ListFolder(chain, current, folder, catalogue, pending, context);
    if (listed != WalkOutcome::Walked) return listed;
    // Reversed, so the first subfolder found is walked next, as recursion would.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(found), pending.end());
    if (pending.empty()) break;
    current = std::move(pending.back());
    pending.pop_back();
    folder.resize(current.parentLength);
    folder.append(current.name).push_back(platform::kPathSeparator);
  }
  // A folder opened from the one above it can still be listed once the drive has been
  // unmounted or moved away: then every listing went well, but the drive is gone all the same.
  return platform::DiskAccessible(DriveRootOf(searchRoot)) ? WalkOutcome::Walked
                                                           : WalkOutcome::DriveGone;
}

}  // namespace quillmere
