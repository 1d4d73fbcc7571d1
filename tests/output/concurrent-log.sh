#!/usr/bin/env bash
# Eight runs of quillmere-compare at once, each in a folder of its own, share the log beside
# the executable: every line that any run printed must be in the log once and whole, nothing
# else, and one byte-order mark must open it.
#   $1   quillmere-compare (or quillmere-compare.exe)
#   $2.. the command that runs it (the script that runs a Windows executable under Wine)
. "$(dirname "$0")/../support/script-fixture.sh"
compare=$1
shift
runs=8

# A copy of the program of its own, so that its log does not exist yet.
mkdir "$scratch/program"
program=$scratch/program/$(basename "$compare")
cp "$compare" "$program"
log=$scratch/program/QuillmereLog.txt

# Run i finds 300 + i files on A only and 300 on B only: its count lines are its own, and
# there is enough to list that the runs overlap.
for run in $(seq "$runs"); do
  mkdir -p "$scratch/run$run/a" "$scratch/run$run/b"
  (cd "$scratch/run$run/a" && touch $(seq -f a%g.txt $((300 + run))))
  (cd "$scratch/run$run/b" && touch $(seq -f b%g.txt 300))
done

# One start on its own first: under Wine it starts Wine's server, which the eight starts then
# share. Without arguments the program stops before it opens the log.
"$@" "$program" >/dev/null 2>&1
[ ! -e "$log" ] || fail "the log exists before the runs start"

for run in $(seq "$runs"); do
  (
    cd "$scratch/run$run" || exit
    LANG=C.UTF-8 "$@" "$program" a b >stdout.txt 2>stderr.txt
    echo $? >status.txt
  ) &
done
wait

for run in $(seq "$runs"); do
  status=$(cat "$scratch/run$run/status.txt")
  [ "$status" = 1 ] || fail "run $run exited with $status, not 1: $(cat "$scratch/run$run/stderr.txt")"
  sed 's/\r$//' "$scratch/run$run/stdout.txt" | grep -qx "Files processed on drive A = $((300 + run))" ||
    fail "run $run did not print its own count of files on drive A"
done

expect_byte_order_mark "$log" "the log"
utf16_text "$log" "the log" "$scratch/log.txt"
marks=$(LC_ALL=C grep -c $'\xEF\xBB\xBF' "$scratch/log.txt")
[ "$marks" -eq 0 ] || fail "$marks more byte-order marks within the log"
unended=$(LC_ALL=C grep -cv $'\r$' "$scratch/log.txt")
[ "$unended" -eq 0 ] || fail "$unended lines of the log do not end in CR LF"

sed 's/\r$//' "$scratch/log.txt" | LC_ALL=C sort >"$scratch/logged.txt"
cat "$scratch"/run*/stdout.txt | sed 's/\r$//' | LC_ALL=C sort >"$scratch/printed.txt"
diff "$scratch/printed.txt" "$scratch/logged.txt" >"$scratch/difference.txt" ||
  fail "the log differs from what the runs printed (<: printed only, >: logged only):"$'\n'"$(head -40 "$scratch/difference.txt")"

exit "$failed"
