#!/usr/bin/env bash
# Runs the Wayland smoke test of the GUI test program on weston's headless backend, a
# compositor of its own with its own runtime directory. The board's screenshot is kept in the
# work directory.
#
# Usage: wayland_smoke.sh PATH/TO/zelvik_gui_tests WORK_DIRECTORY
set -euo pipefail

tests=$1
work=$2

if ! command -v weston >/dev/null; then
  echo "SKIP: weston is not installed (scripts/packages.sh lists the test packages)"
  exit 0
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
  echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"
  exit 0
fi

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY
socket="wayland-zelvik-$$"
weston --backend=headless-backend.so --socket="$socket" --width=1366 --height=768 \
  --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log"; exit 1; }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "FAIL: weston did not start"; exit 1; }

cd "$work"
WAYLAND_DISPLAY="$socket" ZELVIK_TEST_PLATFORM=wayland ZELVIK_ARTEFACT_DIR="$work" \
  "$tests" --gtest_filter='WaylandSmokeTest.*'
[ -s "$work/wayland-board.png" ] || { echo "FAIL: no screenshot"; exit 1; }
