# Sourced by bench/run.sh: comparing contents. quillmere-compare --content against diff -rq,
# rsync -rnc (which checksums files of equal size) and the bare reader of both trees, on twin
# trees of files of realistic sizes and on a copy with one file in a hundred changed in one
# byte, warm cache; then against diff -rq with the cache dropped before each run (as root).
# Each row's goal is printed beside its ratio.
# shellcheck shell=bash disable=SC2154 # the globals are bench/run.sh's

# content_commands KEY SECOND: the commands on the trees A and SECOND of $contentTrees, named
# with _KEY.
content_commands() {
  local a=$contentTrees/A b=$contentTrees/$2
  setup_command "content_$1" env "LC_ALL=$english" "$compare" --content --no-log "$a" "$b"
  setup_command "diff_$1" diff -rq "$a" "$b"
  setup_command "rsync_$1" rsync -rnc "$a/" "$b/"
  setup_command "read_$1" "$read" "$a" "$b"
}

# content_counts NAME: whether NAME's report counted what the trees hold.
content_counts() {
  local files changed expected
  files=$(made "$contentTrees" files)
  changed=$(made "$contentTrees" changed)
  [ "$1" = content_twins ] && changed=0
  expected="$((files - changed)) $changed 0 0"
  check_counts "--content" "$1" "$expected"
}

content_warm() {
  local key=$1 title=$2
  echo "Timing the contents of $title: $rounds rounds"
  run_rounds 1 "content_$key" "diff_$key" "rsync_$key" "read_$key"
  echo
  echo "== contents, $title, warm cache: $(made "$contentTrees" files) files a tree," \
    "$(made "$contentTrees" bytes) bytes"
  print_header
  print_times "quillmere-compare --content" "content_$key"
  print_times "diff -rq" "diff_$key"
  print_times "rsync -rnc" "rsync_$key"
  print_times "bare reader, both trees, one thread" "read_$key"
  print_ratio "compare --content / diff -rq" "content_$key" "diff_$key" 0.5
  print_ratio "compare --content / rsync -rnc" "content_$key" "rsync_$key" 0.25
  print_ratio "compare --content / bare reader" "content_$key" "read_$key" 0.5
  echo "  (peak memory is to stay under 64 MiB plus the catalogues)"
  content_counts "content_$key"
}

content_cold() {
  local refusal
  refusal=$(cold_refusal)
  if [ -n "$refusal" ]; then
    echo "The cold-cache contents are skipped: $refusal."
    return
  fi
  echo "Timing the contents on a cold cache: $rounds rounds, the cache dropped before each run"
  run_cold_rounds 1 content_cold diff_cold
  echo
  echo "== contents, twin trees, cold cache"
  print_header
  print_times "quillmere-compare --content" content_cold
  print_times "diff -rq" diff_cold
  print_ratio "compare --content / diff -rq (per round)" content_cold diff_cold 0.7
}

# content_leg: every table of the contents.
content_leg() {
  contentTrees=$scratch/content-$contentFiles-$seed
  trees "$contentTrees" quillmere-bench-content "$contentTrees" "$contentFiles" "$contentBytes" \
    "$seed"
  content_commands twins B
  content_commands changed C
  content_commands cold B
  content_warm twins "twin trees"
  content_warm changed "a copy with one file in a hundred changed in one byte"
  content_cold
}
