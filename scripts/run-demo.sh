#!/usr/bin/env bash
# Sets up, builds and starts the demo: the virtual printer tessaly-printer-sim
# on 127.0.0.1 in the background, and tessaly-desk (or, with --handheld,
# tessaly-hand) set to TCP/IP at that address, with settings of its own (not
# the user's). The virtual printer stops when the program ends.
#
#   ./scripts/run-demo.sh              tessaly-desk
#   ./scripts/run-demo.sh --handheld   tessaly-hand
#   build dir "build" (override: TESSALY_DEMO_BUILD_DIR)
#
# Everything the demo keeps lives in <build>/demo: config/tessaly/registry.db
# (tessaly-desk's settings) or config/tessaly/registry-hand.db
# (tessaly-hand's), printer-state.txt (what the virtual printer was told),
# printer.log (every command it received, decoded).
set -euo pipefail
program=desk
case "${1:-}" in
  "") ;;
  --handheld) program=hand ;;
  *) echo "usage: $0 [--handheld]" >&2; exit 2 ;;
esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

./scripts/setup.sh

build="${TESSALY_DEMO_BUILD_DIR:-build}"
configure=(cmake -S . -B "$build" -G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  configure+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_SANITIZE=OFF)
fi
"${configure[@]}" >/dev/null
cmake --build "$build" --target "tessaly-$program" tessaly-printer-sim tessaly-settings

demo="$(cd "$build" && pwd)/demo"
mkdir -p "$demo/config"
export XDG_CONFIG_HOME="$demo/config"
sim="$build/sim/tessaly-printer-sim"
settings="$build/shell/tessaly-settings"

sim_pid=
stop_sim() {
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
}
trap stop_sim EXIT
trap 'exit 130' INT TERM HUP

# Starts the virtual printer on the given port (0: the system chooses) and
# sets $port to the port it listens on; fails when it does not come up.
# The settings editor keeps its connection open while the user edits, so the
# printer waits ten minutes (not its usual 30 seconds) before it closes a
# quiet client.
start_sim() {
  rm -f "$demo/sim.port"
  "$sim" --port "$1" --state "$demo/printer-state.txt" --log "$demo/printer.log" --quiet --idle-timeout 600 \
    >"$demo/sim.port" 2>"$demo/sim.err" &
  sim_pid=$!
  for _ in $(seq 1 100); do
    if [ -s "$demo/sim.port" ]; then
      port="$(head -n 1 "$demo/sim.port")"
      return 0
    fi
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
  done
  stop_sim
  sim_pid=
  return 1
}

# The printer's raw port is 9100, and the window's TCP port field always
# starts at 9100; when another program holds that port, the system picks one
# and it has to be typed into the field.
if start_sim 9100; then
  echo "Virtual printer listening on 127.0.0.1:$port (log: $demo/printer.log)"
elif start_sim 0; then
  echo "Port 9100 is in use: the virtual printer listens on 127.0.0.1:$port."
  if [ "$program" = hand ]; then
    echo "The window shows this port in its TCP port field (beside \"Port :\")."
  else
    echo "Type $port into the TCP port field (beside \"Baud Rate :\") before pressing a tool button."
  fi
else
  echo "The virtual printer did not start:" >&2
  cat "$demo/sim.err" >&2
  exit 1
fi

key='Software\Quorvel\Tessaly'
status=0
if [ "$program" = hand ]; then
  # tessaly-hand keeps its own store; its interface 2 is TCP/IP, and its
  # window shows the remembered port, so no typing is needed.
  "$settings" --handheld set-dword "$key" uPortType 2
  "$settings" --handheld set-string "$key" uPort NET127.0.0.1
  "$settings" --handheld set-dword "$key" uBaudrate "$port"
  "$build/handheld/tessaly-hand" || status=$?
else
  "$settings" set-dword "$key" uPortType 3
  "$settings" set-string "$key" uPort NET127.0.0.1
  "$settings" set-dword "$key" uBaudrate "$port"
  "$build/shell/tessaly-desk" || status=$?
fi
exit "$status"
