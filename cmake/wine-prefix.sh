#!/usr/bin/env bash
# Sets up the tests' Wine prefixes, the first step of the Windows tests (a CTest fixture):
# Wine sets a prefix up on its first start, and started by many tests at once it takes many
# times as long. The window programs' prefix has Wine's X11 driver told not to wait for a
# window manager (Xvfb has none). A prefix set up before is left as it is.
set -u
. "$(dirname "$0")/wine-env.sh"

# set_up DIR [ARGUMENT...]: DIR made a prefix, then Wine run there with the arguments.
set_up() {
  local dir=$1
  shift
  [ -f "$dir/system.reg" ] && return 0
  mkdir -p "$dir" &&
    WINEPREFIX=$dir $wine wineboot -i >/dev/null 2>&1 &&
    { [ $# -eq 0 ] || WINEPREFIX=$dir $wine "$@" >/dev/null 2>&1; } &&
    WINEPREFIX=$dir $wineserver -w
}

set_up "$prefix" &
tests=$!
set_up "$window_prefix" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f &
windows=$!
wait "$tests" && wait "$windows"
