#!/usr/bin/env bash
# Installs what is missing, builds the Linux program and starts it: on the display, or where
# there is none, on a VNC server of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"

# True when something on this machine takes connections on TCP port $1.
port_taken() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# No display here (a server, or ssh without -X), and no Qt platform chosen: the window goes to
# Qt's VNC platform, on the first free port from 5900.
show_over_vnc() {
  local port=5900
  while port_taken $port; do port=$((port + 1)); done
  local host
  host=$(hostname -f 2>/dev/null || hostname)
  echo "There is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so Quillmere's window"
  echo "is shown over VNC: connect a VNC viewer to $host:$port (VNC display :$((port - 5900)))."
  echo "It asks no password, and whoever reaches the port can use the window: from another"
  echo "machine, connect through ssh,"
  echo "  ssh -L $port:localhost:$port $host"
  echo "and point the viewer at localhost:$port."
  export QT_QPA_PLATFORM=vnc:port=$port
}

if [ -x build/linux/src/app/quillmere ]; then
  if [ -z "${DISPLAY-}" ] && [ -z "${WAYLAND_DISPLAY-}" ] && [ -z "${QT_QPA_PLATFORM-}" ]; then
    show_over_vnc
  fi
  exec build/linux/src/app/quillmere
fi
echo "The window program is not built yet. The command-line comparison is ready:"
echo "  build/linux/src/runner/quillmere-compare FIRST-FOLDER SECOND-FOLDER"
