# Sourced by bench/run.sh: the walks on several threads. The bare walker on threads of its own
# is a second yardstick beside the walker on one thread; quillmere-compare is timed with 8
# threads, its default count and one thread on the twin trees, with 8 on the trees where every
# pair differs, with 2 on two cores, and with 8 on a cold cache. Each row's goal is printed
# beside its ratio.
# shellcheck shell=bash disable=SC2154 # the globals are bench/run.sh's

# walker_command NAME FOLDER [OPTION]: NAME stands for the walker of FOLDER's trees, with OPTION
# (--per-tree, --threads=N) when given; with the words of $onCores in front.
walker_command() {
  setup_command "$1" "${onCores[@]}" "$walk" ${3:+"$3"} "$2/A" "$2/B"
}

# compare_command NAME FOLDER [THREADS]: NAME stands for quillmere-compare on FOLDER's trees in
# English, with --threads=THREADS when given (else it finds its own count); with the words of
# $onCores in front.
compare_command() {
  setup_command "$1" "${onCores[@]}" env "LC_ALL=$english" "$compare" \
    ${3:+"--threads=$3"} "$2/A" "$2/B"
}

# check_walks NAME...: whether the walkers NAME... counted the same on their last runs.
check_walks() {
  local name counted
  counted=$(tr '\n' ' ' <"$work/$1/output")
  for name in "${@:2}"; do
    if ! cmp -s "$work/$1/output" "$work/$name/output"; then
      echo "  WARNING: the walkers counted differently: $1 $counted, $name" \
        "$(tr '\n' ' ' <"$work/$name/output")"
      return
    fi
  done
  echo "  every way to walk counted the same: $counted"
}

# trees_title TITLE FOLDER: the heading of a table on the trees in FOLDER.
trees_title() {
  echo
  echo "== $1: A $(made "$2" filesA) files, B $(made "$2" filesB) files, $(made "$2" folders)" \
    "folders each"
}

# threads_twins: the walker on one thread, a thread a tree and 2, 4 and 8 threads, and
# quillmere-compare with 8 threads, its default count and one, on the twin trees. With
# BENCH_BASELINE_COMPARE, that quillmere-compare is timed too, as today's.
threads_twins() {
  local -a onCores=() walkers=(walk1_twins walkTree_twins)
  local -a compares=(q8_twins qDefault_twins q1_twins)
  local n
  walker_command walk1_twins "$twins"
  walker_command walkTree_twins "$twins" --per-tree
  for n in 2 4 8; do
    walker_command "walk${n}_twins" "$twins" "--threads=$n"
    walkers+=("walk${n}_twins")
  done
  compare_command q8_twins "$twins" 8
  compare_command qDefault_twins "$twins"
  compare_command q1_twins "$twins" 1
  if [ -n "$baseline" ]; then
    setup_command qToday_twins env "LC_ALL=$english" "$baseline" "$twins/A" "$twins/B"
    compares+=(qToday_twins)
  fi
  echo "Timing the threads on the twin trees: $rounds rounds"
  run_rounds 1 "${walkers[@]}" "${compares[@]}"

  trees_title "threads, twin trees" "$twins"
  print_header
  print_times "bare walker, one thread" walk1_twins
  print_times "bare walker --per-tree (a thread a tree)" walkTree_twins
  for n in 2 4 8; do print_times "bare walker --threads=$n" "walk${n}_twins"; done
  print_times "quillmere-compare --threads=8" q8_twins
  print_times "quillmere-compare, default threads" qDefault_twins
  print_times "quillmere-compare --threads=1" q1_twins
  [ -z "$baseline" ] || print_times "today's quillmere-compare (baseline)" qToday_twins
  echo "  median of the per-round ratios:"
  print_ratio "walker --per-tree / walker" walkTree_twins walk1_twins
  for n in 2 4 8; do print_ratio "walker --threads=$n / walker" "walk${n}_twins" walk1_twins; done
  print_ratio "compare --threads=8 / walker" q8_twins walk1_twins 0.25
  print_ratio "compare --threads=8 / walker --threads=8" q8_twins walk8_twins 1.5
  print_ratio "compare, default threads / walker" qDefault_twins walk1_twins 0.35
  print_ratio "compare --threads=1 / walker" q1_twins walk1_twins
  if [ -n "$baseline" ]; then
    print_ratio "today's compare / walker" qToday_twins walk1_twins
    print_ratio "compare --threads=1 / today's compare" q1_twins qToday_twins 1
  else
    echo "  (--threads=1 is to be no slower than today's quillmere-compare: set" \
      "BENCH_BASELINE_COMPARE to one built before --threads to time it beside)"
  fi
  local both=$(($(made "$twins" filesA) + $(made "$twins" filesB)))
  echo "  quillmere-compare's peak memory per file (peak RSS / $both files of both trees):"
  print_per_file "default threads" qDefault_twins "$both"
  check_walks "${walkers[@]}"
  local expected
  expected=$(expected_counts "$twins")
  check_counts "--threads=8" q8_twins "$expected"
  check_counts "default threads" qDefault_twins "$expected"
  check_counts "--threads=1" q1_twins "$expected"
}

# threads_differing: quillmere-compare with 8 threads on the trees where every pair differs.
threads_differing() {
  local -a onCores=()
  walker_command walk1_differing "$differing"
  compare_command q8_differing "$differing" 8
  echo "Timing 8 threads on the trees where every pair differs: $rounds rounds"
  run_rounds 1 walk1_differing q8_differing
  trees_title "threads, trees where every pair differs" "$differing"
  print_header
  print_times "bare walker, one thread" walk1_differing
  print_times "quillmere-compare --threads=8" q8_differing
  print_ratio "compare --threads=8 / walker (per round)" q8_differing walk1_differing 0.35
  check_counts "--threads=8" q8_differing "$(expected_counts "$differing")"
}

# threads_two_cores: on the cores $twoCores only, quillmere-compare with 2 threads against the
# walker on one, on the twin trees.
threads_two_cores() {
  local -a onCores=(taskset -c "$twoCores")
  if ! "${onCores[@]}" true 2>/dev/null; then
    echo "The two-core leg is skipped: taskset cannot put a command on cores $twoCores here."
    return
  fi
  walker_command walk1_cores "$twins"
  compare_command q2_cores "$twins" 2
  echo "Timing 2 threads on cores $twoCores: $rounds rounds"
  run_rounds 1 walk1_cores q2_cores
  trees_title "two cores ($twoCores), twin trees" "$twins"
  print_header
  print_times "bare walker, one thread" walk1_cores
  print_times "quillmere-compare --threads=2" q2_cores
  print_ratio "compare --threads=2 / walker (per round)" q2_cores walk1_cores 0.65
  check_counts "--threads=2" q2_cores "$(expected_counts "$twins")"
}

# threads_cold: quillmere-compare with 8 threads against the walker on one, each run on a cold
# cache, on twin trees of $coldFiles files; skipped unless the page cache can be dropped.
threads_cold() {
  local refusal
  refusal=$(cold_refusal)
  if [ -n "$refusal" ]; then
    echo "The cold-cache leg is skipped: $refusal."
    return
  fi
  local folder=$scratch/trees-$coldFiles-$seed
  trees "$folder" quillmere-bench-trees "$folder" "$coldFiles" "$seed"
  local -a onCores=()
  walker_command walk1_cold "$folder"
  compare_command q8_cold "$folder" 8
  echo "Timing 8 threads on a cold cache: $rounds rounds, the cache dropped before each run"
  run_cold_rounds 1 walk1_cold q8_cold
  trees_title "cold cache, twin trees" "$folder"
  print_header
  print_times "bare walker, one thread" walk1_cold
  print_times "quillmere-compare --threads=8" q8_cold
  print_ratio "compare --threads=8 / walker (per round)" q8_cold walk1_cold 0.35
  check_counts "--threads=8" q8_cold "$(expected_counts "$folder")"
}

# threads_leg: every table of the walks on several threads.
threads_leg() {
  threads_twins
  threads_differing
  threads_two_cores
  threads_cold
}
