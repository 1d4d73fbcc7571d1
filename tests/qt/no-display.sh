#!/usr/bin/env bash
# The window program started where there is no display (over ssh, on a server): it says what
# is missing and what to do instead, and exits 2; a platform the user chose is left to Qt.
#   no-display.sh PROGRAM
set -u
program=$1
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Each case: how DISPLAY and WAYLAND_DISPLAY are left ("unset" or "empty").
for how in unset empty; do
  if [ $how = unset ]; then
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
  else
    err=$(env -u QT_QPA_PLATFORM DISPLAY= WAYLAND_DISPLAY= "$program" 2>&1 >/dev/null)
  fi
  status=$?
  [ $status -eq 2 ] || fail "$how: exit $status, not 2"
  for words in "no display" "DISPLAY" "WAYLAND_DISPLAY" "ssh -X" "QT_QPA_PLATFORM=vnc" \
    "quillmere-compare FIRST SECOND"; do
    grep -qF -- "$words" <<<"$err" || fail "$how: the message does not say \"$words\": $err"
  done
done

# A platform chosen by name, in the environment or on the command line, is Qt's to open, even
# one that is not there.
ulimit -c 0
for how in variable argument; do
  if [ $how = variable ]; then
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$program" 2>&1 >/dev/null)
  else
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform no-such-platform \
      2>&1 >/dev/null)
  fi
  status=$?
  [ $status -ne 2 ] && [ $status -ne 0 ] || fail "platform chosen by $how: exit $status"
  grep -qF "no-such-platform" <<<"$err" || fail "platform chosen by $how: Qt did not try it: $err"
  grep -qF "no display" <<<"$err" && fail "platform chosen by $how: the program refused it: $err"
done

[ $failures -eq 0 ] && echo "every case passed"
exit $((failures > 0))
