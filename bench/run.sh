#!/usr/bin/env bash
# Times quillmere-compare against a bare walker of our own (getdents64 and one statx an entry),
# find and rsync's dry run, on two generated trees that are near twins and on two where every
# pair of files differs; in other locales; on two chains of nested folders; and, under Wine,
# quillmere-compare.exe against a bare Win32 walker (FindFirstFileW). Warm cache; the commands
# of a case take turns, round after round, and each figure is the median over the rounds.
#
# Then the threads (bench/threads-leg.sh), each ratio with its goal beside it: the walker a
# thread a tree (--per-tree) and on 2, 4 and 8 threads sharing the folders, against the walker
# on one; quillmere-compare on the twin trees with --threads=8 (against the walker on one
# thread and on 8), with its default count (and its peak memory per file) and with
# --threads=1; with --threads=8 on the trees where every pair differs; with --threads=2 on two
# cores, the walker on the same two; with --threads=8 on a cold cache (root only: the page
# cache is dropped before each run). Then the contents (bench/content-leg.sh): quillmere-compare
# --content against diff -rq, rsync -rnc and a bare reader of both trees, on trees of files of
# 1 KiB to 64 MiB, warm and cold. Last, when bench/window-leg.sh is there, its window_leg.
#
#   bash bench/run.sh [FILES_PER_TREE [SEED]]       (defaults: 200000 files, seed 1)
#
# BENCH_ROUNDS (5) rounds; BENCH_LOCALES ("da_DK.UTF-8"), the locales timed beside en_US.UTF-8;
# BENCH_NESTED (100000) folders in each chain, and BENCH_NESTED_TIMEOUT (60) seconds at most
# for a run on them; BENCH_WINE_FILES (100000) files per tree for the Wine leg, where
# QM_WINEPREFIX (default: in the scratch folder) is the prefix; BENCH_COLD_FILES (200000) files
# per tree for the cold-cache leg; BENCH_TWO_CORES ("0,1") the cores of the two-core leg;
# BENCH_CONTENT_FILES (20000) files and BENCH_CONTENT_BYTES (4294967296) bytes per tree for the
# contents, whose three trees take three times that on disk;
# BENCH_BASELINE_COMPARE, if set, a quillmere-compare built before --threads, timed beside
# --threads=1, which is to be no slower. BENCH_SCRATCH (/tmp/quillmere-bench) holds the trees,
# kept for the next run with the same sizes and seed (remove the folder when done);
# BENCH_BUILD_DIR (build/linux) and BENCH_WINDOWS_BUILD_DIR (build/windows) are the builds;
# BENCH_JOBS, if set, limits the build jobs.
set -euo pipefail

files=${1:-200000}
seed=${2:-1}
rounds=${BENCH_ROUNDS:-5}
read -r -a locales <<<"${BENCH_LOCALES:-da_DK.UTF-8}"
nested=${BENCH_NESTED:-100000}
nestedTimeout=${BENCH_NESTED_TIMEOUT:-60}
wineFiles=${BENCH_WINE_FILES:-100000}
coldFiles=${BENCH_COLD_FILES:-200000}
contentFiles=${BENCH_CONTENT_FILES:-20000}
contentBytes=${BENCH_CONTENT_BYTES:-4294967296}
twoCores=${BENCH_TWO_CORES:-0,1}
baseline=${BENCH_BASELINE_COMPARE:-}
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$repo/build/linux}
windowsBuild=${BENCH_WINDOWS_BUILD_DIR:-$repo/build/windows}
scratch=${BENCH_SCRATCH:-/tmp/quillmere-bench}
export QM_WINEPREFIX=${QM_WINEPREFIX:-$scratch/wine}
english=en_US.UTF-8
work=$scratch/work

for tool in cmake rsync find iconv awk timeout taskset cmp /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup-debian.sh" >&2; exit 2; }
done

mkdir -p "$scratch"
# shellcheck source=bench/timing.sh
. "$repo/bench/timing.sh"
# shellcheck source=bench/wine-leg.sh
. "$repo/bench/wine-leg.sh"
# shellcheck source=bench/threads-leg.sh
. "$repo/bench/threads-leg.sh"
# shellcheck source=bench/content-leg.sh
. "$repo/bench/content-leg.sh"

# build LOG COMMAND...: runs COMMAND with its output in LOG, shown if it fails.
build() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    return 1
  fi
}

buildJobs=(${BENCH_JOBS:+--parallel "$BENCH_JOBS"})
echo "Building quillmere-compare and the benchmark's programs in $build"
build "$scratch/build.log" cmake --preset linux -B "$build" -S "$repo" || exit 2
build "$scratch/build.log" cmake --build "$build" "${buildJobs[@]}" --target quillmere-compare \
  quillmere-bench-trees quillmere-bench-nested quillmere-bench-walk quillmere-bench-content \
  quillmere-bench-read || exit 2
compare=$build/src/runner/quillmere-compare
walk=$build/bench/quillmere-bench-walk
read=$build/bench/quillmere-bench-read

# trees FOLDER GENERATOR ARGUMENTS...: FOLDER holds the trees GENERATOR makes, and its tally in
# trees.txt; made unless they are there from an earlier run.
trees() {
  local folder=$1 generator=$2
  shift 2
  if [ -s "$folder/trees.txt" ]; then
    echo "Reusing the trees in $folder"
    return
  fi
  rm -rf "$folder"
  echo "Generating $folder"
  "$build/bench/$generator" "$@" >"$folder.part"
  mv "$folder.part" "$folder/trees.txt"
}

# made FOLDER KEY: the count KEY of the tally of the trees in FOLDER.
made() { awk -v key="$2" '$1 == key { print $2 }' "$1/trees.txt"; }

# expected_counts FOLDER: what a comparison of the trees in FOLDER is to count: identical,
# different, only on A, only on B.
expected_counts() {
  echo "$(made "$1" expectedIdentical) $(made "$1" expectedDifferent) $(made "$1" removed)" \
    "$(made "$1" added)"
}

# found FOLDER: what the report in FOLDER counts: identical, different, only on A, only on B.
found() {
  iconv -f UTF-16LE -t UTF-8 "$1/Attributes-A-B.txt" | tr -d '\r' | awk -F' = ' '
    /with identical content/ { i = $2 } /with different content/ { d = $2 }
    /^Files on drive A not on/ { a = $2 } /^Files on drive B not on/ { b = $2 }
    END { gsub(/[^0-9]/, "", i); gsub(/[^0-9]/, "", d); gsub(/[^0-9]/, "", a);
          gsub(/[^0-9]/, "", b); print i + 0, d + 0, a + 0, b + 0 }'
}

# check_counts LABEL NAME EXPECTED: whether NAME's last report counted what the trees hold.
check_counts() {
  local counted
  counted=$(found "$work/$2")
  if [ "$counted" = "$3" ]; then
    echo "  $1 counted what the trees hold (identical, different, only on A, only on B): $3"
  else
    echo "  WARNING: $1 counted $counted (identical, different, only on A, only on B);" \
      "the trees hold $3"
  fi
}

# run_rounds MOST NAME...: one warm-up run of each NAME, then the rounds, the NAMEs in turn.
run_rounds() {
  local most=$1 round name
  shift
  for name in "$@"; do measure "$name" "$most"; done
  forget "$@"
  for ((round = 1; round <= rounds; round++)); do
    for name in "$@"; do measure "$name" "$most"; done
  done
}

# drop_caches: writes the dirty pages out and empties the page cache, the dentries and the
# inodes; fails when it may not.
drop_caches() {
  sync && echo 3 >/proc/sys/vm/drop_caches
}

# cold_refusal: why the page cache cannot be dropped here; nothing where it can.
cold_refusal() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "only root may drop the page cache"
  elif ! drop_caches 2>/dev/null; then
    echo "writing to /proc/sys/vm/drop_caches failed"
  fi
}

# run_cold_rounds MOST NAME...: the rounds, the NAMEs in turn, the page cache dropped before
# each run.
run_cold_rounds() {
  local most=$1 round name
  shift
  for ((round = 1; round <= rounds; round++)); do
    for name in "$@"; do
      drop_caches
      measure "$name" "$most"
    done
  done
}

# tree_pair KEY TITLE FOLDER LOCALE...: times the walker, find, rsync and quillmere-compare in
# each LOCALE (the first is the one the others are held against) on the trees in FOLDER, and
# prints the figures. The commands' names end in _KEY.
tree_pair() {
  local key=$1 title=$2 folder=$3
  shift 3
  local -a pairLocales=("$@") quillmere=()
  local k
  setup_command "walker_$key" "$walk" "$folder/A" "$folder/B"
  setup_command "find_$key" find "$folder/A" "$folder/B" -printf '%p %s %T@\n'
  setup_command "rsync_$key" rsync -rn --itemize-changes --delete "$folder/A/" "$folder/B/"
  for k in "${!pairLocales[@]}"; do
    quillmere+=("quillmere${k}_$key")
    setup_command "${quillmere[k]}" env "LC_ALL=${pairLocales[k]}" "$compare" "$folder/A" \
      "$folder/B"
  done
  echo "Timing the $title: $rounds rounds"
  # quillmere-compare exits 1 when it finds differences, as it should here.
  run_rounds 1 "walker_$key" "find_$key" "rsync_$key" "${quillmere[@]}"

  local filesA filesB both
  filesA=$(made "$folder" filesA)
  filesB=$(made "$folder" filesB)
  both=$((filesA + filesB))
  echo
  echo "== $title: A $filesA files, B $filesB files, $(made "$folder" folders) folders each"
  print_header
  print_times "bare walker (getdents64, statx)" "walker_$key"
  print_times "find -printf (path, size, last write)" "find_$key"
  print_times "rsync -rn --itemize-changes --delete" "rsync_$key"
  for k in "${!pairLocales[@]}"; do
    print_times "quillmere-compare, LC_ALL=${pairLocales[k]}" "${quillmere[k]}"
  done
  echo "  median of the per-round ratios:"
  print_ratio "quillmere-compare / walker" "${quillmere[0]}" "walker_$key"
  print_ratio "quillmere-compare / find" "${quillmere[0]}" "find_$key"
  print_ratio "quillmere-compare / rsync" "${quillmere[0]}" "rsync_$key"
  for ((k = 1; k < ${#pairLocales[@]}; k++)); do
    print_ratio "LC_ALL=${pairLocales[k]} / LC_ALL=${pairLocales[0]}" "${quillmere[k]}" \
      "${quillmere[0]}"
  done
  echo "  quillmere-compare's peak memory per file (peak RSS / $both files of both trees):"
  for k in "${!pairLocales[@]}"; do
    print_per_file "LC_ALL=${pairLocales[k]}" "${quillmere[k]}" "$both"
  done
  awk -v p="$(made "$folder" pathBytes)" -v n="$both" \
    'BEGIN { printf "  %-44s %9.1f bytes\n", "whole paths would take in UTF-16", p / n }'
  local expected
  expected=$(expected_counts "$folder")
  for k in "${!pairLocales[@]}"; do
    check_counts "LC_ALL=${pairLocales[k]}" "${quillmere[k]}" "$expected"
  done
}

# nested_chains: times the walker and quillmere-compare on two chains of nested folders, each
# run cut off after $nestedTimeout seconds; after one that is, that command is not run again.
nested_chains() {
  local folder=$scratch/nested-$nested
  trees "$folder" quillmere-bench-nested "$folder" "$nested"
  setup_command walker_nested "$walk" "$folder/A" "$folder/B"
  setup_command quillmere_nested env "LC_ALL=$english" "$compare" "$folder/A" "$folder/B"
  echo "Timing the nested folders: $rounds rounds, at most $nestedTimeout s a run"
  local -A label=([walker_nested]="bare walker (getdents64, statx)"
    [quillmere_nested]="quillmere-compare, LC_ALL=$english")
  local -A timedOut=()
  local round name
  for ((round = 0; round <= rounds; round++)); do
    for name in walker_nested quillmere_nested; do
      [ -z "${timedOut[$name]:-}" ] || continue
      measure "$name" 1 "$nestedTimeout" || timedOut[$name]=$round
    done
    # Round 0 warms the cache.
    if ((round == 0)); then forget walker_nested quillmere_nested; fi
  done
  echo
  echo "== nested folders: A and B each a chain of $nested folders, one file at the bottom"
  print_header
  for name in walker_nested quillmere_nested; do
    if [ -n "${timedOut[$name]:-}" ]; then
      printf '  %-44s timed out after %s s\n' "${label[$name]}" "$nestedTimeout"
    else
      print_times "${label[$name]}" "$name"
    fi
  done
  if [ -z "${timedOut[quillmere_nested]:-}" ]; then
    check_counts quillmere-compare quillmere_nested "1 0 0 0"
  fi
}

echo "Load before: $(uptime)"
twins=$scratch/trees-$files-$seed
trees "$twins" quillmere-bench-trees "$twins" "$files" "$seed"
differing=$scratch/differing-$files-$seed
trees "$differing" quillmere-bench-trees --all-differ "$differing" "$files" "$seed"

tree_pair twins "twin trees" "$twins" "$english" "${locales[@]}"
echo "  ($(made "$twins" removed) files removed in B, $(made "$twins" added) added," \
  "$(made "$twins" changed) changed, $(made "$twins" renamedCase) renamed in letter case only;" \
  "copies born a second after their originals: $(made "$twins" bornApart))"
tree_pair differing "trees where every pair differs" "$differing" "$english"
echo "  (each file of B written 1 s to 30 days after its original: the last-write times differ," \
  "sizes and names do not; all files empty)"
threads_leg
content_leg
nested_chains
wine_leg
if [ -f "$repo/bench/window-leg.sh" ]; then
  # shellcheck source=/dev/null # not in every checkout
  . "$repo/bench/window-leg.sh"
  window_leg
fi
echo
echo "(A peak is GNU time's: that of the largest single process, as for rsync.)"
echo "Load after: $(uptime)"
