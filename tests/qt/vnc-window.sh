#!/usr/bin/env bash
# scripts/vnc-window.sh, which scripts/run.sh uses where there is no display: the window's X
# display works, and its VNC port, and nothing else of it, takes connections, from this machine
# alone. The program shown is a stand-in that looks at the display and at what listens.
#   vnc-window.sh REPOSITORY
set -u
repository=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cat >"$work/stand-in.sh" <<'STANDIN'
#!/usr/bin/env bash
xwd -root -silent >/dev/null || exit 3
ss -ltnH >"$(dirname "$0")/listening.txt"
echo "${DISPLAY#:}" >"$(dirname "$0")/display.txt"
exit 7
STANDIN
chmod +x "$work/stand-in.sh"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY bash "$repository/scripts/vnc-window.sh" "$work/stand-in.sh")
status=$?
[ $status -eq 7 ] || fail "exit $status, not the program's 7 (3: its display did not work): $out"
port=$(grep -o 'localhost:[0-9]*' <<<"$out" | head -1 | cut -d: -f2)
[ -n "$port" ] || fail "the message names no port: $out"
grep -qF "ssh -L $port:localhost:$port" <<<"$out" || fail "the message names no tunnel: $out"

if [ -n "$port" ] && [ -s "$work/listening.txt" ]; then
  # ss -ltnH: State Recv-Q Send-Q Local-Address:Port Peer-Address:Port
  on_port=$(awk -v port="$port" '{ n = split($4, at, ":"); if (at[n] == port) print $4 }' \
    "$work/listening.txt")
  [ -n "$on_port" ] || fail "nothing listened on port $port: $(cat "$work/listening.txt")"
  for address in $on_port; do
    case $address in
    127.0.0.1:* | "[::1]:"*) ;;
    *) fail "port $port takes connections from elsewhere: $address" ;;
    esac
  done
  # The X display itself takes no TCP connections at all.
  x_port=$((6000 + $(cat "$work/display.txt")))
  if awk -v port="$x_port" '{ n = split($4, at, ":"); if (at[n] == port) found = 1 }
    END { exit !found }' "$work/listening.txt"; then
    fail "the X display takes TCP connections on port $x_port"
  fi
else
  fail "the program saw nothing listening"
fi
# The server is gone with the program.
[ -z "$port" ] || ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null ||
  fail "port $port still takes connections after the program ended"

[ $failures -eq 0 ] && echo "PASS"
exit $((failures > 0))
