#!/usr/bin/env bash
# Every benchmark figure in one run: the core's (a person's drop in memory and on disk, one pair
# plan, demonstration games on tmpfs), then the desktop program's start-up to a drawn board and
# its peak memory, each against a bare screen-sized window, on two screens.
#
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
here=$(dirname "$0")
build=$(realpath "${1:-build}")
"$build/bin/zelvik_bench" --benchmark_filter='PersonDrop|PairPlan|DemoGamesOnTmpfs'
for screen in 1024x768 1920x1080; do
  echo "== desktop at $screen"
  "$here/desktop/measure_startup.sh" "$build" "$screen"
done
