#!/usr/bin/env bash
# A second copy of the desktop program started on a game that is already open: it says so in
# one box, ends with a failure status once the box is closed, and leaves the first copy and
# its files alone. Runs on its own virtual X server with a window manager.
#
# Usage: second_copy.sh PATH/TO/zelvik WORK_DIRECTORY
set -euo pipefail

program=$1
work=$2
readonly kTimeout=20  # seconds for any one thing to happen

for tool in Xvfb xdotool openbox import; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/packages.sh lists the test packages)"
    exit 0
  fi
done

rm -rf "$work"
mkdir -p "$work/game" "$work/runtime" "$work/data"
chmod 700 "$work/runtime"
cp "$program" "$work/game/zelvik"
log="$work/log.txt"
: >"$log"

source "$(dirname "$0")/script_support.sh"

visible_of() {  # visible windows of a process
  xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}

export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
start_x_server 1024x768
start_openbox

echo "== the first copy opens the game"
(cd "$work/game" && exec ./zelvik) >>"$log" 2>&1 &
first=$!
pids+=("$first")
wait_until "the first copy's window" 'test -n "$(visible_of "$first")"'
before=$(ls -A "$work/game" "$work/data")

echo "== a second copy on the same game says so and ends"
(cd "$work/game" && exec ./zelvik) >>"$log" 2>&1 &
second=$!
pids+=("$second")
wait_until "the second copy's box" 'test -n "$(visible_of "$second")"'
box=$(visible_of "$second" | head -1)
[ "$(xdotool getwindowname "$box")" = ZELVIK ] || fail "the box is not titled ZELVIK"
import -window root "$work/second-copy.png"
xdotool windowactivate --sync "$box" key Return
wait_until "the second copy to end" '! kill -0 "$second" 2>/dev/null'
code=0
wait "$second" || code=$?
[ "$code" = 1 ] || fail "the second copy ended with $code, not 1"
kill -0 "$first" 2>/dev/null || fail "the first copy ended too"
[ "$(ls -A "$work/game" "$work/data")" = "$before" ] || fail "the second copy made files"
echo "second copy ok"
