#!/usr/bin/env bash
# Installs what is missing, builds the Linux program and starts it: on the display, or where
# there is none, on a VNC server of its own that only this machine can reach.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"

if [ -x build/linux/src/app/quillmere ]; then
  # No display here (a server, or ssh without -X), and no Qt platform chosen: the window goes
  # to a VNC server that only this machine can reach.
  if [ -z "${DISPLAY-}" ] && [ -z "${WAYLAND_DISPLAY-}" ] && [ -z "${QT_QPA_PLATFORM-}" ]; then
    exec bash scripts/vnc-window.sh build/linux/src/app/quillmere
  fi
  exec build/linux/src/app/quillmere
fi
echo "The window program is not built yet. The command-line comparison is ready:"
echo "  build/linux/src/runner/quillmere-compare FIRST-FOLDER SECOND-FOLDER"
