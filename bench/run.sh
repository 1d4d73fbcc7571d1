#!/usr/bin/env bash
# Times quillmere-compare against rsync's dry run (its own size-and-time check) and a bare find
# listing of the same two generated trees: warm cache, the best of three runs of each.
#
#   bash bench/run.sh [FILES_PER_TREE [SEED]]       (defaults: 200000 files, seed 1)
#
# BENCH_SCRATCH (default /tmp/quillmere-bench) holds the trees, kept for the next run with the
# same FILES_PER_TREE and SEED (remove the folder when done); BENCH_BUILD_DIR (default
# build/linux, the linux preset's) is the build; BENCH_JOBS, if set, limits the build jobs.
set -euo pipefail

files=${1:-200000}
seed=${2:-1}
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$repo/build/linux}
scratch=${BENCH_SCRATCH:-/tmp/quillmere-bench}
runs=3

for tool in cmake rsync find iconv awk /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup-debian.sh" >&2; exit 2; }
done

mkdir -p "$scratch"
buildLog=$scratch/build.log
echo "Building quillmere-compare and quillmere-bench-trees in $build"
if ! { (cd "$repo" && cmake --preset linux -B "$build") &&
  cmake --build "$build" --target quillmere-compare quillmere-bench-trees \
    ${BENCH_JOBS:+--parallel "$BENCH_JOBS"}; } >"$buildLog" 2>&1; then
  cat "$buildLog" >&2
  exit 2
fi
compare=$build/src/runner/quillmere-compare
generate=$build/bench/quillmere-bench-trees

trees=$scratch/trees-$files-$seed
manifest=$trees/trees.txt
if [ ! -s "$manifest" ]; then
  rm -rf "$trees"
  echo "Generating two trees of $files files (seed $seed) in $trees"
  "$generate" "$trees" "$files" "$seed" >"$trees.part"
  mv "$trees.part" "$manifest"
else
  echo "Reusing the trees in $trees"
fi

# The figure the generator gave for one of its counts.
made() { awk -v key="$1" '$1 == key { print $2 }' "$manifest"; }

work=$scratch/work
empty=$scratch/empty
mkdir -p "$work" "$empty/A" "$empty/B"
cd "$work"
timing=$scratch/timing
errors=$scratch/errors

declare -A bestSeconds bestKiB
declare -A labels=(
  [quillmere]="quillmere-compare A B" [rsync]="rsync -rn --itemize-changes"
  [find]="find A B -printf" [baseline]="quillmere-compare, empty folders"
)

# measure NAME MOST_STATUS COMMAND...: runs COMMAND once under GNU time, output discarded, and
# keeps NAME's lowest wall time and lowest peak resident size. An exit status above MOST_STATUS
# stops the benchmark.
measure() {
  local name=$1 most=$2 status=0
  shift 2
  /usr/bin/time -f '%e %M' -o "$timing" "$@" >/dev/null 2>"$errors" || status=$?
  if [ "$status" -gt "$most" ]; then
    echo "$name failed (exit status $status):" >&2
    cat "$errors" >&2
    exit 2
  fi
  # GNU time puts a line about a non-zero exit status before its own.
  local seconds kib
  read -r seconds kib < <(tail -n 1 "$timing")
  if [ -z "${bestSeconds[$name]:-}" ] ||
    awk -v a="$seconds" -v b="${bestSeconds[$name]}" 'BEGIN { exit !(a < b) }'; then
    bestSeconds[$name]=$seconds
  fi
  if [ -z "${bestKiB[$name]:-}" ] || [ "$kib" -lt "${bestKiB[$name]}" ]; then
    bestKiB[$name]=$kib
  fi
}

# quillmere-compare exits 1 when it finds differences, as it should here.
run_all() {
  measure quillmere 1 "$compare" "$trees/A" "$trees/B"
  measure rsync 0 rsync -rn --itemize-changes --delete "$trees/A/" "$trees/B/"
  measure find 0 find "$trees/A" "$trees/B" -printf '%p %s %T@\n'
}

echo "Warming the cache: one run of each"
run_all
bestSeconds=()
bestKiB=()
# First, so that the report left in $work is that of the trees.
for ((run = 1; run <= runs; run++)); do measure baseline 0 "$compare" "$empty/A" "$empty/B"; done
echo "Timing: $runs runs of each, side by side"
for ((run = 1; run <= runs; run++)); do run_all; done

filesA=$(made filesA)
filesB=$(made filesB)
pathBytes=$(made pathBytes)

echo
echo "Trees: A $filesA files, B $filesB files, $(made folders) folders each;" \
  "B has $(made removed) removed, $(made added) added, $(made changed) changed," \
  "$(made renamedCase) renamed in letter case only; $(made bornApart) copies born a second" \
  "after their originals (these differ in creation time)."
echo
printf '%-34s %10s %10s\n' tool "wall s" "peak MiB"
for name in quillmere rsync find baseline; do
  awk -v l="${labels[$name]}" -v s="${bestSeconds[$name]}" -v k="${bestKiB[$name]}" \
    'BEGIN { printf "%-34s %10.2f %10.1f\n", l, s, k / 1024 }'
done
echo
awk -v q="${bestSeconds[quillmere]}" -v f="${bestSeconds[find]}" -v r="${bestSeconds[rsync]}" \
  -v qk="${bestKiB[quillmere]}" -v bk="${bestKiB[baseline]}" -v n="$((filesA + filesB))" \
  -v p="$pathBytes" 'BEGIN {
    perFile = (qk - bk) * 1024 / n
    printf "quillmere / find:  %.2f\n", q / f
    printf "quillmere / rsync: %.2f\n", q / r
    printf "quillmere peak memory per file (above the empty-folder run): %.1f bytes\n", perFile
    printf "path text (UTF-16, every RelativePath of both trees): %d bytes, %.1f per file\n", p, p / n
    printf "quillmere peak memory per file beyond the path text: %.1f bytes\n", perFile - p / n
  }'
echo "(rsync's peak is that of the largest of its processes; all times are wall times.)"

# The comparison must have seen the trees the generator made, or the timing means nothing.
found=$(iconv -f UTF-16LE -t UTF-8 "$work/Attributes-A-B.txt" | tr -d '\r' | awk -F' = ' '
  /with identical content/ { identical = $2 } /with different content/ { different = $2 }
  /^Files on drive A not on/ { onlyA = $2 } /^Files on drive B not on/ { onlyB = $2 }
  END { gsub(/[^0-9]/, "", identical); gsub(/[^0-9]/, "", different); gsub(/[^0-9]/, "", onlyA);
        gsub(/[^0-9]/, "", onlyB); print identical + 0, different + 0, onlyA + 0, onlyB + 0 }')
expected="$(made expectedIdentical) $(made expectedDifferent) $(made removed) $(made added)"
echo
if [ "$found" = "$expected" ]; then
  echo "quillmere-compare's counts match the trees (identical, different, only on A, only on B):" \
    "$found"
else
  echo "WARNING: quillmere-compare counted $found (identical, different, only on A, only on B);" \
    "the trees hold $expected"
fi
