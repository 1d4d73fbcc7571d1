#!/usr/bin/env bash
# Runs one Windows executable under Wine and passes its exit code through.
# The prefix is QM_WINEPREFIX (the test script makes a fresh one per test run),
# created here on first use.
set -u
prefix=${QM_WINEPREFIX:-${TMPDIR:-/tmp}/quillmere-wine-$(id -u)}
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
fi
exec /usr/lib/wine/wine64 "$@"
