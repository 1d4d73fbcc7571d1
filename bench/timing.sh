# Sourced by bench/run.sh: timing commands round by round, and the medians and ratios of what
# was timed. A command is an array named cmd_NAME; its times and peaks gather, one word a round,
# in seconds[NAME] and kib[NAME]; it runs in the folder $work/NAME, and what its last run printed
# is kept in $work/NAME/output.
# shellcheck shell=bash disable=SC2154 # the globals are bench/run.sh's

declare -A seconds kib

# setup_command NAME WORD...: NAME stands for the command WORD..., run in a folder of its own.
setup_command() {
  local name=$1
  shift
  declare -g -a "cmd_$name"
  local -n words="cmd_$name"
  words=("$@")
  mkdir -p "$work/$name"
}

# measure NAME MOST [TIMEOUT]: runs NAME once (for at most TIMEOUT seconds when given) and adds
# its wall time and peak resident size to its figures. Returns 1 when it was stopped by the
# timeout; an exit status above MOST stops the benchmark.
measure() {
  local name=$1 most=$2 limit=${3:-}
  # shellcheck disable=SC2178 # a name for the array
  local -n words="cmd_$name"
  local stop=()
  [ -z "$limit" ] || stop=(timeout "$limit")
  local status=0 start end
  cd "$work/$name" || exit 2
  start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$scratch/peak" "${stop[@]}" "${words[@]}" >"$work/$name/output" \
    2>"$scratch/errors" || status=$?
  end=$EPOCHREALTIME
  cd "$scratch" || exit 2
  if [ -n "$limit" ] && [ "$status" -eq 124 ]; then return 1; fi
  if [ "$status" -gt "$most" ]; then
    echo "$name failed (exit status $status): ${words[*]}" >&2
    cat "$scratch/errors" >&2
    exit 2
  fi
  seconds[$name]+="$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }') "
  # GNU time puts a line about a non-zero exit status before its own.
  kib[$name]+="$(tail -n 1 "$scratch/peak") "
}

# forget NAME...: drops what was measured of the NAMEs so far.
forget() {
  local name
  for name in "$@"; do seconds[$name]="" kib[$name]=""; done
}

# median WORD...: the median of the numbers.
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# ratio_median X Y: the median of the round-by-round ratios of X's times to Y's.
ratio_median() {
  local -a x y ratios=()
  read -r -a x <<<"${seconds[$1]}"
  read -r -a y <<<"${seconds[$2]}"
  local k
  for k in "${!x[@]}"; do
    ratios+=("$(awk -v a="${x[$k]}" -v b="${y[$k]}" 'BEGIN { printf "%.4f", a / b }')")
  done
  median "${ratios[@]}"
}

print_header() {
  printf '  %-44s %9s %9s\n' "median of $rounds rounds" "wall s" "peak MiB"
}

# print_times LABEL NAME: one row of the table of medians.
print_times() {
  # shellcheck disable=SC2086 # one word a round
  awk -v l="$1" -v s="$(median ${seconds[$2]})" -v k="$(median ${kib[$2]})" \
    'BEGIN { printf "  %-44s %9.3f %9.1f\n", l, s, k / 1024 }'
}

# print_ratio LABEL X Y [GOAL]: the median ratio of X to Y; with GOAL, the most it should be,
# and whether it is, as printed.
print_ratio() {
  awk -v l="$1" -v r="$(ratio_median "$2" "$3")" -v g="${4:-}" 'BEGIN {
    printf "  %-44s %9.2f", l, r
    if (g != "") printf "   goal <= %.2f: %s", g, (sprintf("%.2f", r) + 0 <= g + 0 ? "met" : "MISSED")
    print "" }'
}

# print_per_file LABEL NAME FILES: NAME's median peak, in bytes per file of FILES files.
print_per_file() {
  # shellcheck disable=SC2086 # one word a round
  awk -v l="$1" -v k="$(median ${kib[$2]})" -v n="$3" \
    'BEGIN { printf "  %-44s %9.1f bytes\n", l, k * 1024 / n }'
}
