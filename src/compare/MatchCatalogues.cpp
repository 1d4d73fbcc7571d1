// The heart of the comparison: every file of the probe side is looked up in the other side's
// index, both in their sorted order, as one merge; then whatever the other side has left
// unmatched is only there.
#include "compare/MatchCatalogues.h"

#include <string>

#include "compare/NameGroups.h"
#include "output/NameText.h"
#include "sort/BinarySearchStringText.h"

namespace quillmere {

namespace {

// One drive of the pair as the matching sees it.
struct Side {
  DriveCatalogue& catalogue;
  std::int32_t onlyHereState;     // OnlyOnFirst for A, OnlyOnSecond for B
  std::u16string onlyHerePrefix;  // "(Not on B) A:" for A
  std::int64_t& onlyHereCount;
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

// Matches file k of the probe side against its partner m on the other side.
void MatchPair(Side& probe, std::int32_t k, Side& other, std::int32_t m, MatchCounts& counts,
               const RunContext& context) {
  const AttributeKey& otherKey = other.catalogue.Attributes()[m];
  if (FilesAgree(otherKey, probe.catalogue.Attributes()[k], context.options)) {
    probe.catalogue.MatchState[k] = other.catalogue.MatchState[m] = Identical;
    ++counts.IdenticalCount;
    TellOutcome(context, OutcomeKind::Identical, probe, k, &otherKey);
    return;
  }
  probe.catalogue.MatchState[k] = other.catalogue.MatchState[m] = Different;
  ++counts.DifferentCount;
  counts.NoDifferences = false;
  const unsigned differences =
      FileDifferences(otherKey, probe.catalogue.Attributes()[k], context.options);
  if (differences == kCreationTimeDiffers) ++counts.CreationTimeOnlyCount;
  context.output.WriteReport(u"(Different) " + EscapedName(probe.catalogue.RelativePath(k)));
  TellOutcome(context, OutcomeKind::Different, probe, k, &otherKey, differences);
}

// Pairs the probe side's group of names that starts at pos with the other side's files. Both
// sides are taken in their sorted order, so the other side's group, if any, is at or after
// otherPos, which the group before left just past its own partners; most often it is right
// there, and one comparison finds it. otherPos moves on past the group found.
void FindPartners(const DriveCatalogue& probe, std::int32_t pos, const DriveCatalogue& other,
                  std::int32_t& otherPos, GroupPartners& partners) {
  const NameGroup probeGroup = GroupFrom(probe, pos);
  const CataloguePath name = SortablePaths(probe)[probe.Order[pos]];
  const auto compareAt = [&](std::int32_t at) {
    return at <= other.LastIndex() ? TextCompare(SortablePaths(other)[other.Order[at]], name) : 1;
  };
  int order = compareAt(otherPos);
  if (order < 0) {
    otherPos = modBinarySearchStringText::LowerBoundFrom(SortablePaths(other), other.Order, name,
                                                         otherPos + 1, other.LastIndex());
    order = compareAt(otherPos);
  }
  if (order != 0) {
    partners.SetNone(probeGroup);
    return;
  }
  const NameGroup otherGroup = GroupFrom(other, otherPos);
  partners.Pair(probe, probeGroup, other, otherGroup);
  otherPos = otherGroup.last + 1;
}

bool ProbeEveryFile(Side& probe, Side& other, MatchCounts& counts, const RunContext& context) {
  const DriveCatalogue& probeCatalogue = probe.catalogue;
  GroupPartners partners;
  std::int32_t otherPos = 0;
  for (std::int32_t pos = 0; pos <= probeCatalogue.LastIndex(); ++pos) {
    if (!context.YieldToWindow()) return false;
    if (!partners.Covers(pos)) {
      FindPartners(probeCatalogue, pos, other.catalogue, otherPos, partners);
    }
    const std::int32_t k = probeCatalogue.Order[pos];
    const std::int32_t m = partners.PartnerOf(pos);
    if (m == kNoPartner) {
      ReportOnlyHere(probe, k, counts, context);
    } else {
      MatchPair(probe, k, other, m, counts, context);
    }
  }
  return true;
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
  Side sideA{catA, OnlyOnFirst, NotOn(b, a), counts.OnlyOnACount};
  Side sideB{catB, OnlyOnSecond, NotOn(a, b), counts.OnlyOnBCount};
  const bool probeA = catA.LastIndex() < catB.LastIndex();
  Side& probe = probeA ? sideA : sideB;
  Side& other = probeA ? sideB : sideA;
  if (!ProbeEveryFile(probe, other, counts, context)) return false;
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
