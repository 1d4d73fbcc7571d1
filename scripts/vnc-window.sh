#!/usr/bin/env bash
# Shows a window program where there is no display: on an X server of its own (TigerVNC's
# Xvnc) whose VNC port, the first free one from 5900, takes connections from this machine
# alone and whose X display takes none from the network. Runs PROGRAM there and stops the
# server when it ends; exits as PROGRAM does.
#
#   bash scripts/vnc-window.sh PROGRAM [ARGUMENT]...
set -euo pipefail

# True when something on this machine takes connections on TCP port $1.
port_taken() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

port=5900
while port_taken $port; do port=$((port + 1)); done
display=10
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done

Xvnc ":$display" -rfbport "$port" -localhost -SecurityTypes None -nolisten tcp \
  -geometry 1024x768 -depth 24 >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  port_taken "$port" && break
  kill -0 "$server" 2>/dev/null || { echo "Xvnc did not start" >&2; exit 2; }
  sleep 0.1
done
port_taken "$port" || { echo "Xvnc does not take connections on port $port" >&2; exit 2; }

host=$(hostname -f 2>/dev/null || hostname)
echo "There is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so the window is"
echo "shown over VNC, to this machine alone: connect a VNC viewer to localhost:$port (VNC"
echo "display :$((port - 5900))). From another machine, go through ssh,"
echo "  ssh -L $port:localhost:$port $host"
echo "and point the viewer at localhost:$port there."
status=0
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
