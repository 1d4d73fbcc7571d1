#!/usr/bin/env bash
# Runs a Windows program that opens windows: under Wine, on a virtual X display of its own.
# The window tests share a Wine prefix of their own (see cmake/wine-prefix.sh). They run one
# at a time (a resource lock in CTest): every process of that prefix is ended when the
# program is done, before its display goes away.
#   QM_TEST_DRIVES  drive letters ("m n") to map to fresh empty folders for this run;
#                   QM_SCRATCH then names a folder of the run's own that holds them.
#   QM_TEST_LABEL_x, QM_TEST_SERIAL_x  the volume label and serial (8 hex digits) of drive x:
#                   Wine reads them from files in the root once per session, so they are
#                   written before the program starts.
#   QM_SCREENSHOT   a PNG file: when the program creates $QM_SCRATCH/screenshot.request, the
#                   screen is saved there and $QM_SCRATCH/screenshot.done appears.
set -u

if [ "${1-}" != --on-display ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display "$@"
fi
shift

. "$(dirname "$0")/../../cmake/wine-env.sh"
export WINEPREFIX=$window_prefix

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-window-test.XXXXXX")
export QM_SCRATCH=$scratch
for letter in ${QM_TEST_DRIVES-}; do
  mkdir "$scratch/$letter"
  label=QM_TEST_LABEL_$letter serial=QM_TEST_SERIAL_$letter
  [ -n "${!label-}" ] && printf '%s' "${!label}" >"$scratch/$letter/.windows-label"
  [ -n "${!serial-}" ] && printf '%s' "${!serial}" >"$scratch/$letter/.windows-serial"
  ln -sfn "$scratch/$letter" "$WINEPREFIX/dosdevices/$letter:"
done

$wine "$@" &
program=$!
if [ -n "${QM_SCREENSHOT-}" ]; then
  while kill -0 "$program" 2>/dev/null; do
    if [ -e "$scratch/screenshot.request" ]; then
      xwd -root -display "$DISPLAY" | convert xwd:- "png:$QM_SCREENSHOT"
      touch "$scratch/screenshot.done"
      break
    fi
    sleep 0.2
  done
fi
wait "$program"
status=$?

$wineserver -k
for letter in ${QM_TEST_DRIVES-}; do
  rm -f "$WINEPREFIX/dosdevices/$letter:"
done
rm -rf "$scratch"
exit $status
