#!/usr/bin/env bash
# Start-up to a drawn board and peak memory of the desktop program, each against a bare
# screen-sized Qt window measured in the same run, under a private Xvfb with a window manager.
#
#   bench/desktop/measure_startup.sh [BUILD_DIR] [WIDTHxHEIGHT] [RUNS]
#
# Uses hyperfine (timing) and GNU time (/usr/bin/time, peak RSS), installed when missing.
set -euo pipefail
source "$(dirname "$0")/../../scripts/packages.sh"
install_packages "${BENCH_PACKAGES[@]}" xvfb openbox
build=$(realpath "${1:-build}")
size=${2:-1920x1080}
runs=${3:-20}
probe="$build/bin/zelvik_startup_probe"
[ -x "$probe" ] || { echo "no $probe: build the zelvik_startup_probe target" >&2; exit 2; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 2>/dev/null &
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
openbox >/dev/null 2>&1 &
sleep 1

# A fresh game directory for every run: the board starts from a new game each time.
board="sh -c 'd=\$(mktemp -d); $probe board \$d; rm -rf \$d'"
bare="$probe bare $work"
hyperfine -N --warmup 3 --runs "$runs" -n bare "$bare" -n board "$board" \
  --export-json "$work/times.json" >/dev/null 2>&1 || hyperfine --warmup 3 --runs "$runs" \
  -n bare "$bare" -n board "$board" --export-json "$work/times.json" >/dev/null

# The probes' own clocks, the two run in turn: the board from the information window's close
# request to its first paint, the bare window from main() to its first paint.
for _ in $(seq "$runs"); do
  "$probe" bare "$work" 2>/dev/null >>"$work/bare.ms"
  dir=$(mktemp -d -p "$work")
  "$probe" board "$dir" 2>/dev/null >>"$work/board.ms"
done
python3 - "$work" <<'PY'
import json, statistics, sys
work = sys.argv[1]
results = {r["command"]: r for r in json.load(open(f"{work}/times.json"))["results"]}
bare, board = results["bare"]["median"] * 1000, results["board"]["median"] * 1000
close = statistics.median(float(x) for x in open(f"{work}/board.ms"))
bare_in = statistics.median(float(x) for x in open(f"{work}/bare.ms"))
print(f"whole process, start to a drawn window, median: bare window {bare:.1f} ms, "
      f"program with its board {board:.1f} ms, ratio {board / bare:.2f}")
print(f"closing the information window to a drawn board, median {close:.1f} ms: "
      f"{close / bare:.2f} x the bare window's whole start-up, "
      f"{close / bare_in:.2f} x its start-up from main() ({bare_in:.1f} ms)")
PY

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
dir=$(mktemp -d -p "$work")
bare_kb=$(peak "$probe" bare "$work")
board_kb=$(peak "$probe" board "$dir")
python3 -c "print(f'peak RSS: bare {$bare_kb/1024:.1f} MiB, board {$board_kb/1024:.1f} MiB, ratio {$board_kb/$bare_kb:.2f}')"
