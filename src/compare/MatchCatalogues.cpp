// The heart of the comparison: every file of the probe side is looked up in the other side's
// index, both in their sorted order, as one merge; then whatever the other side has left
// unmatched is only there.
#include "compare/MatchCatalogues.h"

#include <string>
#include <vector>

#include "catalogue/WorkCrew.h"
#include "catalogue/WorkerPaths.h"
#include "compare/ContentComparison.h"
#include "compare/DriveRoot.h"
#include "compare/NameGroups.h"
#include "compare/PartnerSearch.h"
#include "output/ErrorReport.h"
#include "output/NameText.h"

namespace quillmere {

namespace {

// Pieces of the probe's order per thread, so that a thread whose ranges hold more searches does
// not hold the others up; how long the run's thread waits for them between yields.
constexpr std::int32_t kPiecesPerThread = 8;
constexpr std::int32_t kWaitMilliseconds = 10;

// One drive of the pair as the matching sees it.
struct Side {
  DriveCatalogue& catalogue;
  std::int32_t onlyHereState;     // OnlyOnFirst for A, OnlyOnSecond for B
  std::u16string onlyHerePrefix;  // "(Not on B) A:" for A
  std::int64_t& onlyHereCount;
  std::u16string_view letter;  // "A" for A
};

// Tells the run's outcome sink, if it has one, of file k of named, whose partner on the other
// drive has the key partner (null for none), and differs from it in differences.
void TellOutcome(const RunContext& context, OutcomeKind kind, const Side& named, std::int32_t k,
                 const AttributeKey* partner, unsigned differences = 0) {
  OutcomeSink* sink = context.options != nullptr ? context.options->Outcomes : nullptr;
  if (sink == nullptr) return;
  const AttributeKey* own = &named.catalogue.Attributes()[k];
  const bool namedIsA = named.onlyHereState == OnlyOnFirst;
  sink->Outcome(kind, named.catalogue, k, namedIsA ? own : partner, namedIsA ? partner : own,
                differences);
}

void ReportOnlyHere(Side& side, std::int32_t k, MatchCounts& counts, const RunContext& context) {
  side.catalogue.MatchState[k] = side.onlyHereState;
  ++side.onlyHereCount;
  counts.NoDifferences = false;
  context.output.WriteReport(side.onlyHerePrefix + EscapedName(side.catalogue.RelativePath(k)));
  TellOutcome(context,
              side.onlyHereState == OnlyOnFirst ? OutcomeKind::OnlyOnA : OutcomeKind::OnlyOnB, side,
              k, nullptr);
}

// What the matching finds for a file of the probe side: its partner on the other side, if any,
// whether they agree or in what they differ, and whether their bytes are still to be read.
struct Finding {
  std::int32_t partner = kNoPartner;
  bool identical = false;
  unsigned differences = 0;
  bool readContent = false;
};

// Compares file k of the probe side with its partner, if any, and marks both; what is written
// of it waits for Tell, on the run's thread. Files whose bytes are to be read count as
// identical until they are.
Finding Judge(DriveCatalogue& probe, std::int32_t k, DriveCatalogue& other, std::int32_t partner,
              const RunOptions* options) {
  if (partner == kNoPartner) return {};
  const AttributeKey& otherKey = other.Attributes()[partner];
  const AttributeKey& probeKey = probe.Attributes()[k];
  const ContentCheck content = ContentCheckOf(options);
  const bool bySize =
      content == ContentCheck::InsteadOfTimes && !otherKey.Unread && !probeKey.Unread;
  if (bySize ? otherKey.Size == probeKey.Size : FilesAgree(otherKey, probeKey, options)) {
    probe.MatchState[k] = other.MatchState[partner] = Identical;
    return {partner, true, 0, content != ContentCheck::None};
  }
  probe.MatchState[k] = other.MatchState[partner] = Different;
  return {partner, false, bySize ? kSizeDiffers : FileDifferences(otherKey, probeKey, options)};
}

// File k of side as the walk names what it cannot read: "A:" and its path.
std::u16string FileItem(const Side& side, std::int32_t k) {
  return std::u16string(side.letter) + u':' + side.catalogue.RelativePath(k);
}

// What reading the bytes of file k of the probe side and its partner made of the finding: where
// either could not be read, it is reported as the walk reports such files.
Finding AfterReading(Side& probe, std::int32_t k, Side& other, Finding found,
                     const ContentPair& read, MatchCounts& counts, const RunContext& context) {
  if (read.verdict == ContentVerdict::Same) return found;
  found.identical = false;
  found.differences = 0;
  if (read.verdict == ContentVerdict::Differ) {
    found.differences = kContentDiffers;
    if (ContentCheckOf(context.options) == ContentCheck::AfterRule) ++counts.ContentOnlyCount;
  }
  ReportApiError(context.output, FileItem(probe, k), read.probeError);
  ReportApiError(context.output, FileItem(other, found.partner), read.otherError);
  probe.catalogue.MatchState[k] = other.catalogue.MatchState[found.partner] = Different;
  return found;
}

// Counts file k of the probe side as found, and writes what is to be written of it; read, where
// not null, is what reading its bytes found.
void Tell(Side& probe, std::int32_t k, Side& other, Finding found, const ContentPair* read,
          MatchCounts& counts, const RunContext& context) {
  if (found.partner == kNoPartner) {
    ReportOnlyHere(probe, k, counts, context);
    return;
  }
  if (read != nullptr) {
    ++counts.ToReadCount;
    found = AfterReading(probe, k, other, found, *read, counts, context);
  }
  const AttributeKey& otherKey = other.catalogue.Attributes()[found.partner];
  if (found.identical) {
    ++counts.IdenticalCount;
    TellOutcome(context, OutcomeKind::Identical, probe, k, &otherKey);
    return;
  }
  ++counts.DifferentCount;
  counts.NoDifferences = false;
  if (found.differences == kCreationTimeDiffers) ++counts.CreationTimeOnlyCount;
  context.output.WriteReport(u"(Different) " + EscapedName(probe.catalogue.RelativePath(k)));
  TellOutcome(context, OutcomeKind::Different, probe, k, &otherKey, found.differences);
}

// Tells of each file of the probe side in the probe's order: tell(pos, k) for position pos,
// file k.
template <class TellAt>
bool ProbeEveryFile(const Side& probe, TellAt tell, const RunContext& context) {
  for (std::int32_t pos = 0; pos <= probe.catalogue.LastIndex(); ++pos) {
    if (!context.YieldToWindow()) return false;
    tell(pos, probe.catalogue.Order[pos]);
  }
  return true;
}

// What is found for each of the probe's files, on crew threads that each search ranges of the
// probe's order from a group of names on, under an instance of the locale of their own, while
// the run's thread yields to the window. False when the window closed meanwhile.
bool FindOnThreads(DriveCatalogue& probe, DriveCatalogue& other, int crew,
                   std::vector<Finding>& found, const RunContext& context) {
  found.resize(static_cast<std::size_t>(probe.LastIndex() + 1));
  const std::int32_t pieces = crew * kPiecesPerThread;
  const std::vector<std::int32_t> starts = GroupRanges(probe, pieces);
  WorkCrew threads(pieces, crew, [&](std::int32_t piece, int worker) {
    KeyScratch scratch(LocaleOfWorker(other.Locale(), worker));
    PartnerSearch search(probe, WorkerPaths(probe, scratch), other, WorkerPaths(other, scratch));
    const std::int32_t end = starts[static_cast<std::size_t>(piece + 1)];
    for (std::int32_t pos = starts[static_cast<std::size_t>(piece)]; pos < end; ++pos) {
      found[static_cast<std::size_t>(pos)] =
          Judge(probe, probe.Order[pos], other, search.PartnerOf(pos), context.options);
    }
  });
  while (!threads.FinishedWithin(kWaitMilliseconds)) {
    if (!context.YieldToWindow()) return false;
  }
  return true;
}

// The bytes of the pairs found alike enough, read; false when the window closed meanwhile.
bool ReadContents(const Side& probe, const Side& other, const std::vector<Finding>& found,
                  std::vector<ContentPair>& pairs, const RunContext& context) {
  for (std::size_t pos = 0; pos < found.size(); ++pos) {
    if (found[pos].readContent) pairs.push_back({probe.catalogue.Order[pos], found[pos].partner});
  }
  return CompareContents(
      {probe.catalogue, DriveRoot(probe.letter), other.catalogue, DriveRoot(other.letter)}, pairs,
      context);
}

// Matches every file of the probe side: its partners found on the run's thread as it goes, or
// first on several threads where the files are many or their bytes are to be read.
bool MatchProbeSide(Side& probe, Side& other, MatchCounts& counts, const RunContext& context) {
  DriveCatalogue& probeCatalogue = probe.catalogue;
  DriveCatalogue& otherCatalogue = other.catalogue;
  const int crew = CrewSize(ThreadsOf(context.options), probeCatalogue.LastIndex() + 1);
  const bool readsContent = ContentCheckOf(context.options) != ContentCheck::None;
  if (crew == 1 && !readsContent) {
    PartnerSearch search(probeCatalogue, SortablePaths(probeCatalogue), otherCatalogue,
                         SortablePaths(otherCatalogue));
    return ProbeEveryFile(
        probe,
        [&](std::int32_t pos, std::int32_t k) {
          Tell(probe, k, other,
               Judge(probeCatalogue, k, otherCatalogue, search.PartnerOf(pos), context.options),
               nullptr, counts, context);
        },
        context);
  }
  std::vector<Finding> found;
  if (!FindOnThreads(probeCatalogue, otherCatalogue, crew, found, context)) return false;
  std::vector<ContentPair> pairs;
  if (readsContent && !ReadContents(probe, other, found, pairs, context)) return false;
  std::size_t read = 0;
  return ProbeEveryFile(
      probe,
      [&](std::int32_t pos, std::int32_t k) {
        const Finding& finding = found[static_cast<std::size_t>(pos)];
        Tell(probe, k, other, finding, finding.readContent ? &pairs[read++] : nullptr, counts,
             context);
      },
      context);
}

void ListUnmatched(Side& other, MatchCounts& counts, const RunContext& context) {
  for (std::int32_t pos = 0; pos <= other.catalogue.LastIndex(); ++pos) {
    const std::int32_t k = other.catalogue.Order[pos];
    if (other.catalogue.MatchState[k] == Unvisited) ReportOnlyHere(other, k, counts, context);
  }
}

std::u16string NotOn(std::u16string_view missingFrom, std::u16string_view presentOn) {
  return u"(Not on " + std::u16string(missingFrom) + u") " + std::u16string(presentOn) + u":";
}

}  // namespace

bool MatchCatalogues(DriveCatalogue& catA, DriveCatalogue& catB, std::u16string_view a,
                     std::u16string_view b, std::u16string_view pairHeader, MatchCounts& counts,
                     const RunContext& context) {
  Output& output = context.output;
  output.WriteReport(context.format.Timestamp() + u": Searching for differences between " +
                     std::u16string(pairHeader));
  Side sideA{catA, OnlyOnFirst, NotOn(b, a), counts.OnlyOnACount, a};
  Side sideB{catB, OnlyOnSecond, NotOn(a, b), counts.OnlyOnBCount, b};
  const bool probeA = catA.LastIndex() < catB.LastIndex();
  Side& probe = probeA ? sideA : sideB;
  Side& other = probeA ? sideB : sideA;
  if (!MatchProbeSide(probe, other, counts, context)) return false;
  ListUnmatched(other, counts, context);
  if (counts.NoDifferences) output.WriteReport(u"\tNo differences were detected.");
  return true;
}

void WriteSummary(const DriveCatalogue& catA, const DriveCatalogue& catB, std::u16string_view a,
                  std::u16string_view b, const MatchCounts& counts, const RunContext& context) {
  const LineFormat& format = context.format;
  Output& output = context.output;
  const std::u16string driveA(a);
  const std::u16string driveB(b);
  const std::u16string onA = u"Files on drive " + driveA;
  const std::u16string lines[] = {
      u"Files processed on drive " + driveA + u" = " + format.FormatCount(catA.LastIndex() + 1),
      u"Files processed on drive " + driveB + u" = " + format.FormatCount(catB.LastIndex() + 1),
      onA + u" with identical content on drive " + driveB + u" = " +
          format.FormatCount(counts.IdenticalCount),
      onA + u" with different content on drive " + driveB + u" = " +
          format.FormatCount(counts.DifferentCount),
      onA + u" not on drive " + driveB + u" = " + format.FormatCount(counts.OnlyOnACount),
      u"Files on drive " + driveB + u" not on drive " + driveA + u" = " +
          format.FormatCount(counts.OnlyOnBCount),
  };
  for (const auto& line : lines) output.WriteLog(line);
  for (const auto& line : lines) output.WriteReport(line);
  if (counts.CreationTimeOnlyCount == 0) {
    output.AddStatusLines({lines[0], lines[1], lines[2], lines[3], lines[4], lines[5]});
    return;
  }
  // Copies made on Linux, and by many tools elsewhere, get creation times of their own.
  const std::u16string creationOnly = onA + u" that differ from drive " + driveB +
                                      u" only in creation time = " +
                                      format.FormatCount(counts.CreationTimeOnlyCount);
  output.WriteLog(creationOnly);
  output.AddStatusLines({lines[0], lines[1], lines[2], lines[3], lines[4], lines[5], creationOnly});
}

}  // namespace quillmere
