#!/usr/bin/env bash
# quillmere-compare.exe's progress line under Wine, as a process of its own: on a terminal
# (a console, to the program) it shows the files listed and matched and makes way for the
# status lines; with --quiet, or with standard error in a file, nothing but errors is there.
#   $1  quillmere-compare.exe
#   $2  the script that runs one Windows executable under Wine
. "$(dirname "$0")/wine-fixture.sh"

cd "$scratch" || exit 1
mkdir -p a/sub b
echo a >a/only-a.txt
echo s >a/sub/also.txt
echo b >b/only-b.txt

# on_terminal WORDS...: runs the program with a terminal as standard output and standard
# error; what the terminal received, without Wine's own lines, goes to terminal.txt.
on_terminal() {
  local command
  command=$(printf '%q ' env LANG=C.UTF-8 "$run" "$compare" "$@")
  script -qec "$command" typescript.txt >/dev/null 2>&1
  status=$?
  grep -av '^wine: \|^Script ' typescript.txt >terminal.txt
}

on_terminal --no-log a b
[ "$status" -eq 1 ] || fail "on a terminal: exit code $status, not 1"
# Each walk draws the line at once, and it makes way for each status line and comes back after
# (Wine's console draws the terminal anew, so where each line starts is not seen here).
for shown in 'A: 0 files listed' 'A: 2 files listed, B: 0 files listed' 'Matched 1 of 3 files' \
  'Files on drive A not on drive B = 2'; do
  grep -aq "$shown" terminal.txt || fail "no $shown on the terminal: $(cat -A terminal.txt)"
done

on_terminal --quiet --no-log a b
[ "$status" -eq 1 ] || fail "--quiet: exit code $status, not 1"
! grep -aq 'files listed\|Matched' terminal.txt || fail "--quiet showed: $(cat -A terminal.txt)"

LANG=C.UTF-8 "$run" "$compare" --no-log a b >out.txt 2>err.txt
status=$?
[ "$status" -eq 1 ] || fail "in a file: exit code $status, not 1"
! grep -av '^wine: ' err.txt | grep -q . || fail "standard error in a file: $(cat -A err.txt)"

exit "$failed"
