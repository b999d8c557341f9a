#!/usr/bin/env bash
# Files far past the size of a game, against ordinary ones, side by side in one run: two BACKs
# over a 100 MB snapshot, and start-up with a 20 MB state file. Time with hyperfine, peak
# memory with GNU time. Neither file may be read whole: both must stay close to the baseline.
#
# Usage: bench/files/measure_big_files.sh [PATH/TO/zelvik-script]   (needs hyperfine, time)
set -euo pipefail
driver=${1:-build/bin/zelvik-script}
scenarios=$(dirname "$0")/../../tests/scenarios
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_game() {
  rm -rf "$1"; mkdir -p "$1/Moves"
  cp "$scenarios/history_resume.ini" "$1/Zelvik.ini"
  cp "$scenarios/history_resume.moves/"* "$1/Moves/"
}
make_game "$work/plain-src"
make_game "$work/huge-src"; truncate -s 100M "$work/huge-src/Moves/4"
mkdir -p "$work/bigstate-src"; truncate -s 20M "$work/bigstate-src/Zelvik.ini"
printf 'start\nclick Undo\nclick Undo\n' >"$work/back.zs"
printf 'start\n' >"$work/start.zs"
reset() { echo "rm -rf $work/g $work/data && cp -a $work/$1-src $work/g"; }
cmd() { echo "env XDG_DATA_HOME=$work/data $driver --dir $work/g $work/$1.zs"; }
hyperfine -N -w 2 -r 20 --export-markdown "$work/t.md" \
  --prepare "sh -c '$(reset plain)'" -n "BACK x2, ordinary snapshots" "$(cmd back)" \
  --prepare "sh -c '$(reset huge)'" -n "BACK x2, a 100 MB snapshot" "$(cmd back)" \
  --prepare "sh -c '$(reset plain)'" -n "start-up, ordinary state file" "$(cmd start)" \
  --prepare "sh -c '$(reset bigstate)'" -n "start-up, a 20 MB state file" "$(cmd start)" >/dev/null
cat "$work/t.md"
for c in "plain back" "huge back" "plain start" "bigstate start"; do
  set -- $c
  sh -c "$(reset $1)"
  rss=$( { /usr/bin/time -f "%M" sh -c "exec $(cmd $2) >/dev/null"; } 2>&1 | tail -1)
  echo "$1 $2: peak RSS ${rss} KiB"
done
