# Sourced by bench/run.sh: the window of each build against its quillmere-compare on one pair of
# drives. The Qt window runs offscreen in a driver of its own (bench/window/), with the trees
# mapped to drives P and Q as the Qt tests map them; quillmere.exe runs under Wine on Xvfb
# (tests/win32/gui-run.sh), the trees standing as drives M: and N: (links in dosdevices), worked
# from outside by a driver as tests/win32/ProgramTest.cpp works it. Each presses Compare Drives
# on the first row; a run's time is its log's "Finished(" line, the window's and the runner's
# alike, and the leg prints the median over the rounds of window / runner, whose goal is 1.1.
#
# The trees: twin trees of $BENCH_WINDOW_FILES files, when set, as bench/run.sh generates them;
# otherwise /usr/share, hard-linked twice. From bench/run.sh (defaults for a leg run alone):
# repo, build (build/linux), windowsBuild (build/windows), scratch (/tmp/quillmere-bench), seed
# (1), rounds (BENCH_ROUNDS, 5), QM_WINEPREFIX ($scratch/wine); BENCH_JOBS limits the builds.
#
#   source bench/window-leg.sh; window_leg
# shellcheck shell=bash disable=SC2154 # the globals are bench/run.sh's

# Alone, the leg takes the medians and ratios of bench/timing.sh as bench/run.sh does.
if ! declare -F ratio_median >/dev/null; then
  # shellcheck source=bench/timing.sh
  . "$(dirname "${BASH_SOURCE[0]}")/timing.sh"
fi

kWindowGoal=1.1
# A run of the Qt window on the default trees takes a tenth of a second, and its threads' start
# makes it vary by as much: it has this many times the rounds.
kQtRoundsFactor=4

# window_leg: builds the windows, the runners and the drivers, times both builds and prints
# the figures; a build that cannot be built or run here is skipped, and says why.
window_leg() {
  local repoDir=${repo:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
  local linuxBuild=${build:-$repoDir/build/linux}
  local winBuild=${windowsBuild:-$repoDir/build/windows}
  local legScratch=${scratch:-/tmp/quillmere-bench}/window-leg
  local legRounds=${rounds:-${BENCH_ROUNDS:-5}}
  local -a jobs=(${BENCH_JOBS:+--parallel "$BENCH_JOBS"})
  export QM_WINEPREFIX=${QM_WINEPREFIX:-${scratch:-/tmp/quillmere-bench}/wine}
  mkdir -p "$legScratch"

  local trees
  trees=$(window_trees "$legScratch" "$linuxBuild") || return 0
  echo
  echo "== the window against quillmere-compare, one pair: $trees/A and $trees/B"
  window_qt "$trees"
  window_win32 "$trees"
}

# window_trees SCRATCH LINUX_BUILD: prints the folder that holds the trees A and B, made unless
# they are there from an earlier run.
window_trees() {
  local legScratch=$1 linuxBuild=$2
  if [ -z "${BENCH_WINDOW_FILES:-}" ]; then
    local folder=$legScratch/usr-share
    if [ ! -d "$folder/B" ]; then
      rm -rf "$folder" && mkdir -p "$folder"
      # Hard links where /usr/share is on the same file system, copies elsewhere.
      cp -al /usr/share "$folder/A" 2>/dev/null || cp -a /usr/share "$folder/A"
      cp -al /usr/share "$folder/B" 2>/dev/null || cp -a /usr/share "$folder/B"
    fi
    echo "$folder"
    return
  fi
  local folder=${scratch:-/tmp/quillmere-bench}/trees-$BENCH_WINDOW_FILES-${seed:-1}
  if [ ! -s "$folder/trees.txt" ]; then
    window_step "$legScratch/build.log" "the tree generator" cmake --build "$linuxBuild" \
      "${jobs[@]}" --target quillmere-bench-trees >&2 || return 1
    rm -rf "$folder"
    if ! "$linuxBuild/bench/quillmere-bench-trees" "$folder" "$BENCH_WINDOW_FILES" \
      "${seed:-1}" >"$folder.part"; then
      echo "  The window leg is skipped: the trees could not be made in $folder" >&2
      return 1
    fi
    mv "$folder.part" "$folder/trees.txt"
  fi
  echo "$folder"
}

# window_step LOG WHAT COMMAND...: runs COMMAND with its output in LOG; when it fails, shows the
# log and says that WHAT is skipped.
window_step() {
  local log=$1 what=$2
  shift 2
  if ! "$@" >"$log" 2>&1; then
    cat "$log"
    echo "  $what: skipped, as the step above failed: $*"
    return 1
  fi
}

# window_finished_ms LOG: the milliseconds of the last "Finished(" line of the UTF-16 log LOG,
# or nothing.
window_finished_ms() {
  [ -f "$1" ] || return 0
  iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r' |
    awk '/: Finished\(/ { ms = $0; sub(/.*: Finished\(/, "", ms); gsub(/[^0-9]/, "", ms) }
      END { print ms }'
}

# window_record NAME LOG: adds the time of LOG's Finished line to NAME's figures; false, with a
# word, when there is none.
window_record() {
  local ms
  ms=$(window_finished_ms "$2")
  if [ -z "$ms" ]; then
    echo "  $1: no \"Finished(\" line in $2"
    return 1
  fi
  seconds[$1]+="$(awk -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 }') "
}

# window_counts LOG: the counts that end a pair in the UTF-16 log LOG, one a line.
window_counts() {
  iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r' | awk -F' = ' '/^Files / { print $2 }'
}

# window_rounds ROUNDS RUN_WINDOW RUN_RUNNER: a warm-up run of each, then ROUNDS rounds, the
# two in turn; their times gather as $windowName's and $runnerName's. Each RUN_... is a
# function that writes the log of its run to the file it is given. False when a run failed, or
# the two counted different files.
window_rounds() {
  local round window=$legScratch/window.log runner=$legScratch/runner.log
  forget "$windowName" "$runnerName"
  for ((round = 0; round <= $1; round++)); do
    "$2" "$window" && "$3" "$runner" || return 1
    if [ "$(window_counts "$window")" != "$(window_counts "$runner")" ]; then
      echo "  the window and quillmere-compare counted different files:"
      paste <(window_counts "$window") <(window_counts "$runner")
      return 1
    fi
    ((round > 0)) || continue
    window_record "$windowName" "$window" && window_record "$runnerName" "$runner" || return 1
  done
}

# window_report TITLE: the medians of $windowName and $runnerName, and the median of the
# ratios of their rounds against the goal.
window_report() {
  # shellcheck disable=SC2086 # one word a round
  awk -v t="$1" -v n="$(window_counts "$legScratch/window.log" | head -n 1)" \
    -v w="$(median ${seconds[$windowName]})" -v r="$(median ${seconds[$runnerName]})" \
    -v q="$(ratio_median "$windowName" "$runnerName")" -v g="$kWindowGoal" 'BEGIN {
      printf "  %s, %s files on each drive, medians of the \"Finished(\" lines:\n", t, n
      printf "    %-44s %9.3f s\n", "the window, Compare Drives", w
      printf "    %-44s %9.3f s\n", "quillmere-compare", r
      printf "    %-44s %9.2f   goal <= %.1f: %s\n", "window / quillmere-compare (per round)", q, g,
        (q + 0 <= g + 0 ? "met" : "MISSED") }'
}

# window_qt TREES: the Qt window of the Linux build against its quillmere-compare, both from
# one build, the driver's project's.
window_qt() {
  local trees=$1 qtBuild=$linuxBuild/bench-window log=$legScratch/build-qt.log
  window_step "$log" "The Qt window" cmake -S "$repoDir/bench/window" -B "$qtBuild" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release &&
    window_step "$log" "The Qt window" cmake --build "$qtBuild" "${jobs[@]}" \
      --target quillmere-bench-qt-window quillmere-compare || return 0
  local driver=$qtBuild/quillmere-bench-qt-window
  local compare=$qtBuild/quillmere/src/runner/quillmere-compare
  local windowName=window_qt runnerName=runner_qt
  local qtRounds=$((legRounds * kQtRoundsFactor))
  echo "  the Qt window of the Linux build (offscreen), from $qtBuild: $qtRounds rounds"
  window_rounds "$qtRounds" window_qt_window window_qt_runner &&
    window_report "the Linux build"
}

# window_qt_window LOG: one run of the Qt window, in a folder of its own: its log beside it, its
# report in it, and an instance lock of its own, whatever copy of Quillmere runs here.
window_qt_window() {
  local run=$legScratch/qt-window
  rm -rf "$run" && mkdir -p "$run/runtime" && chmod 700 "$run/runtime" && cp "$driver" "$run/"
  if ! (cd "$run" && XDG_RUNTIME_DIR=$run/runtime QT_QPA_PLATFORM=offscreen \
    "./${driver##*/}" "$trees/A" "$trees/B" >"$run/output" 2>&1); then
    cat "$run/output"
    return 1
  fi
  cp "$run/QuillmereLog.txt" "$1"
}

# window_qt_runner LOG: one run of the Linux build's quillmere-compare on the pair.
window_qt_runner() {
  local run=$legScratch/qt-runner status=0
  rm -rf "$run" && mkdir -p "$run"
  # Exit status 1 says that there are differences, as there are between generated twins.
  (cd "$run" && "$compare" --log=runner.log "$trees/A" "$trees/B" >/dev/null) || status=$?
  [ "$status" -le 1 ] && cp "$run/runner.log" "$1"
}

# window_win32 TREES: quillmere.exe against quillmere-compare.exe of the Windows build, under
# Wine in the prefix of the window tests, on drives M: and N:.
window_win32() {
  local trees=$1 driverBuild=$winBuild/bench-window log=$legScratch/build-win32.log
  local what="The Windows window"
  window_step "$log" "$what" cmake --preset windows -B "$winBuild" -S "$repoDir" &&
    window_step "$log" "$what" cmake --build "$winBuild" "${jobs[@]}" \
      --target quillmere quillmere-compare &&
    window_step "$log" "$what" cmake -S "$repoDir/bench/window" -B "$driverBuild" -G Ninja \
      --toolchain "$repoDir/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
      -DQUILLMERE_MINGW_THREADS=posix &&
    window_step "$log" "$what" cmake --build "$driverBuild" "${jobs[@]}" &&
    window_step "$log" "$what" bash "$repoDir/cmake/wine-prefix.sh" || return 0
  # Wine's settings, for this function alone.
  local wine wineserver prefix window_prefix WINEDEBUG WINEDLLOVERRIDES
  # shellcheck source=cmake/wine-env.sh
  . "$repoDir/cmake/wine-env.sh"
  # Wine reads the drive letters when its server starts: none may be running then.
  WINEPREFIX=$window_prefix "$wineserver" -k 2>/dev/null || true
  ln -sfn "$trees/A" "$window_prefix/dosdevices/m:"
  ln -sfn "$trees/B" "$window_prefix/dosdevices/n:"
  local windowName=window_win32 runnerName=runner_win32
  echo "  quillmere.exe of the Windows build under Wine on Xvfb, from $winBuild: $legRounds rounds"
  window_rounds "$legRounds" window_win32_window window_win32_runner &&
    window_report "the Windows build"
  rm -f "$window_prefix/dosdevices/m:" "$window_prefix/dosdevices/n:"
}

# window_win32_window LOG: one run of quillmere.exe, copied into a folder of its own, on a
# display and with a Wine server of its own.
window_win32_window() {
  local run=$legScratch/win32-window
  rm -rf "$run" && mkdir -p "$run"
  # Wine gives non-ASCII names their own letters only in a locale that exists.
  if ! LC_ALL=C.UTF-8 "$repoDir/tests/win32/gui-run.sh" "$driverBuild/quillmere-bench-window.exe" \
    "$(window_windows_path "$winBuild/src/app/quillmere.exe")" \
    "$(window_windows_path "$run/program")" M N >"$run/output" 2>&1; then
    cat "$run/output"
    return 1
  fi
  cp "$run/program/QuillmereLog.txt" "$1"
}

# window_win32_runner LOG: one run of quillmere-compare.exe, with a Wine server of its own that
# has started Wine's services before the run, as the window's has by the time Compare Drives
# is pressed.
window_win32_runner() {
  local run=$legScratch/win32-runner status=0
  local exe=$winBuild/src/runner/quillmere-compare.exe
  rm -rf "$run" && mkdir -p "$run"
  (
    cd "$run" && export WINEPREFIX=$window_prefix LC_ALL=C.UTF-8 &&
      "$wine" "$exe" --version >/dev/null &&
      "$wine" "$exe" --log=runner.log "M:\\" "N:\\" >/dev/null 2>"$run/errors"
  ) || status=$?
  WINEPREFIX=$window_prefix "$wineserver" -k 2>/dev/null || true
  if [ "$status" -gt 1 ]; then
    cat "$run/errors"
    return 1
  fi
  cp "$run/runner.log" "$1"
}

# window_windows_path PATH: the Unix PATH as Wine's drive Z: shows it.
window_windows_path() {
  printf 'Z:%s' "${1//\//\\}"
}
