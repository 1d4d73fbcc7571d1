# Sourced by bench/run.sh: the Windows build under Wine, quillmere-compare.exe against the bare
# Win32 walker on twin trees of $wineFiles files, run as the Windows tests run them (through
# cmake/wine-run.sh, with Unix paths, which Wine takes as paths on its drive Z:).
# shellcheck shell=bash disable=SC2154 # the globals are bench/run.sh's

# wine_leg: builds, checks that Wine runs the programs, times them and prints the figures; or
# says why it cannot.
wine_leg() {
  local log=$scratch/build-windows.log walkBuild=$windowsBuild/bench-win32
  echo "Building quillmere-compare.exe in $windowsBuild and the Win32 walker in $walkBuild"
  if ! build "$log" cmake --preset windows -B "$windowsBuild" -S "$repo" ||
    ! build "$log" cmake --build "$windowsBuild" "${buildJobs[@]}" --target quillmere-compare ||
    ! build "$log" cmake -S "$repo/bench/win32" -B "$walkBuild" -G Ninja \
      --toolchain "$repo/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release ||
    ! build "$log" cmake --build "$walkBuild"; then
    echo "The Wine leg is skipped: the Windows build failed (above)."
    return
  fi
  # Wine gives non-ASCII names their own letters only in a locale that exists.
  local run=(env LC_ALL=C.UTF-8 "$repo/cmake/wine-run.sh")
  local compareExe=$windowsBuild/src/runner/quillmere-compare.exe
  local walkExe=$walkBuild/quillmere-bench-walk.exe
  if ! "${run[@]}" "$compareExe" --version >/dev/null 2>"$scratch/errors"; then
    echo "The Wine leg is skipped: Wine does not run quillmere-compare.exe here:"
    cat "$scratch/errors"
    return
  fi

  local folder=$scratch/trees-$wineFiles-$seed
  trees "$folder" quillmere-bench-trees "$folder" "$wineFiles" "$seed"
  setup_command walker_wine "${run[@]}" "$walkExe" "$folder/A" "$folder/B"
  setup_command quillmere_wine "${run[@]}" "$compareExe" "$folder/A" "$folder/B"
  echo "Timing under Wine: $rounds rounds"
  # One Wine server for the whole leg: otherwise one starts, with the services Wine starts
  # beside it, whenever the last run's has gone, and that costs the run seconds that are
  # Wine's, not the program's (a Windows system has its services running).
  # A server still up from the runs above is not one that stays: it makes way.
  wine_server -k || true
  wine_server -p
  run_rounds 1 walker_wine quillmere_wine
  wine_server -k

  local both=$(($(made "$folder" filesA) + $(made "$folder" filesB)))
  echo
  echo "== under Wine, twin trees: A $(made "$folder" filesA) files, B $(made "$folder" filesB)" \
    "files, $(made "$folder" folders) folders each"
  print_header
  print_times "bare Win32 walker (FindFirstFileW)" walker_wine
  print_times "quillmere-compare.exe" quillmere_wine
  print_ratio "quillmere-compare.exe / walker (per round)" quillmere_wine walker_wine
  print_per_file "peak memory per file, Wine's own included" quillmere_wine "$both"
  # Wine gives the last-write time as the creation time: copies born apart are identical here.
  local identical=$(($(made "$folder" expectedIdentical) + $(made "$folder" bornApart)))
  check_counts quillmere-compare.exe quillmere_wine \
    "$identical $(made "$folder" changed) $(made "$folder" removed) $(made "$folder" added)"
}

# wine_server OPTION: Wine's server of the prefix the leg runs in, told OPTION.
wine_server() {
  (
    # shellcheck source=cmake/wine-env.sh
    . "$repo/cmake/wine-env.sh"
    WINEPREFIX=$prefix "$wineserver" "$1"
  )
}
