#!/usr/bin/env bash
# The headless driver in hostile places, each built in a scratch directory: FIFOs where the
# game's files go, a Moves that is a link to a directory of decoys, links at the temporary
# names, a state file the player may not read, a read-only directory with a game in it, a
# 100 MB snapshot, a 20 MB state file, and two drivers on one game. Every run has a timeout;
# every decoy outside the game is checked by content and modification time afterwards.
#
# Usage: hostile_places.sh PATH/TO/zelvik-script SCENARIO_DIRECTORY
set -euo pipefail

driver=$1
scenarios=$2
readonly kTimeout=20  # seconds for any one run; every run here takes well under one

# Under /tmp, so that an unprivileged user can reach it wherever the build tree is.
work=$(mktemp -d /tmp/zelvik-hostile-XXXXXX)
chmod 755 "$work"
cleanup() {
  exec 4>&- 2>/dev/null || true
  [ -n "${holder:-}" ] && kill -9 "$holder" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$driver" "$work/zelvik-script"
chmod 755 "$work/zelvik-script"
driver=$work/zelvik-script

failures=0
fail() {
  echo "FAIL [$case]: $*"
  failures=$((failures + 1))
}

# Every name under a directory with its type, size, mode, modification time and content hash.
fingerprint() {
  (cd "$1" && find . -printf '%p %y %s %m %T@\n' | sort &&
    find . -type f -exec sha256sum {} + | sort)
}

# run DIR [DRIVER ARGS...] < SCRIPT: the driver on DIR with its own per-user data directory.
run() {
  local dir=$1
  shift
  timeout "$kTimeout" env XDG_DATA_HOME="$work/$case-data" "$driver" --check --dir "$dir" "$@" -
}

# The same, as an ordinary user: root may read and write anything.
unprivileged=()
if [ "$(id -u)" = 0 ]; then
  unprivileged=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
own() {  # own PATH...: the ordinary user's, when the test runs as root
  if [ "$(id -u)" = 0 ]; then chown -R nobody "$@"; fi
}
run_as_nobody() {
  local dir=$1
  shift
  mkdir -p "$work/$case-data"
  own "$work/$case-data"
  timeout "$kTimeout" "${unprivileged[@]}" \
    env XDG_DATA_HOME="$work/$case-data" HOME=/nonexistent "$driver" --check --dir "$dir" "$@" -
}

expect_in() {  # expect_in TEXT OUTPUT
  grep -qF -- "$1" <<<"$2" || fail "output lacks '$1'; it was:"$'\n'"$2"
}

# A few plays from a new game (seed 5): play number 5, Light to move.
readonly kFivePlays='start
click LightDie 2
click DarkDie 2
drag 2 20
drag 1 21
click DarkDie 2
drag 17 8
drag 17 3
click LightDie 2
drag 1 15
drag 7 3
click DarkDie 2
drag 17 9
drag 16 9
expect "Current Player" "Play Number" 5'

# A game at play 5 with the snapshots of plays 1..5.
put_game() {
  mkdir -p "$1/Moves"
  cp "$scenarios/history_resume.ini" "$1/Zelvik.ini"
  cp "$scenarios/history_resume.moves/"* "$1/Moves/"
}

readonly kUnreadable='The saved game cannot be opened (no permission or a disk error)'
readonly kNotAFile='The saved game is not a plain file'
readonly kTooLarge='The saved game is far too large to be a game'

case=fifo_state_file
game=$work/$case
mkdir -p "$game/Moves"
mkfifo "$game/Zelvik.ini"
cp "$scenarios/history_resume.moves/3" "$game/Moves/3"
before=$(fingerprint "$game")
out=$(run "$game" <<<$'start\nwait 0\nexpect "Current Player" "Play Number" 0') ||
  fail "exit $? (124 is the timeout)"
expect_in "message $kNotAFile" "$out"
[ "$(fingerprint "$game")" = "$before" ] || fail "the game's directory changed"
[ -f "$work/$case-data/zelvik/Zelvik.ini" ] || fail "no new game in the per-user directory"

case=fifo_temporary_names
game=$work/$case
mkdir -p "$game/Moves"
mkfifo "$game/Zelvik.ini.tmp" "$game/Moves/1.tmp" "$game/Moves/2.tmp"
out=$(run "$game" --seed 5 <<<"$kFivePlays"$'\nclick Reset\nexpect "Current Player" "Play Number" 0') ||
  fail "exit $?: $out"
for name in Zelvik.ini.tmp Moves/1.tmp Moves/2.tmp; do
  [ -p "$game/$name" ] || fail "$name is no longer the FIFO it was"
done

case=linked_moves
game=$work/$case
decoys=$work/$case-decoys
mkdir -p "$game" "$decoys"
echo "keep me" >"$decoys/1"
echo "keep me too" >"$decoys/notes.txt"
ln -s "$decoys" "$game/Moves"
before=$(fingerprint "$decoys")
out=$(run "$game" --seed 5 <<<"$kFivePlays"$'
click Reset
expect "Current Player" "Play Number" 0
click LightDie 2
click DarkDie 2
drag 2 20
drag 1 21
click Undo
expect "Current Player" "Play Number" 0') || fail "exit $?: $out"
[ "$(fingerprint "$decoys")" = "$before" ] || fail "the directory Moves points at changed"
[ -L "$game/Moves" ] || fail "Moves is no longer the link it was"

case=linked_temporary_names
game=$work/$case
decoys=$work/$case-decoys
mkdir -p "$game/Moves" "$decoys"
echo "keep me" >"$decoys/file"
ln -s "$decoys/file" "$game/Zelvik.ini.tmp"
ln -s "$decoys/file" "$game/Moves/1.tmp"
ln -s "$decoys/file" "$game/Moves/9"  # a snapshot's name: neither read, nor removed
before=$(fingerprint "$decoys")
out=$(run "$game" --seed 5 <<<"$kFivePlays"$'\nclick Undo\nclick Undo\nclick Reset') ||
  fail "exit $?: $out"
[ "$(fingerprint "$decoys")" = "$before" ] || fail "a link's target changed"
[ -L "$game/Moves/9" ] || fail "the link named like a snapshot was removed"

case=unreadable_state_file
game=$work/$case
put_game "$game"
chmod 000 "$game/Zelvik.ini"
own "$game"
before=$(fingerprint "$game")
out=$(run_as_nobody "$game" <<<$'start\nwait 0\nexpect "Current Player" "Play Number" 0\nclick Reset') ||
  fail "exit $?: $out"
expect_in "message $kUnreadable" "$out"
[ "$(grep -c '^message ' <<<"$out")" = 1 ] || fail "told more than once: $out"
[ "$(fingerprint "$game")" = "$before" ] || fail "the unreadable game or its snapshots changed"

case=read_only_directory
game=$work/$case
put_game "$game"
chmod -R a-w "$game"
before=$(fingerprint "$game")
out=$(run_as_nobody "$game" <<<$'start\nexpect "Current Player" "Play Number" 5\nclick Undo\nexpect "Current Player" "Play Number" 4') ||
  fail "exit $?: $out"
[ "$(fingerprint "$game")" = "$before" ] || fail "the read-only directory changed"
# Later runs go on with the copy, not with the old game again.
out=$(run_as_nobody "$game" <<<$'start\nexpect "Current Player" "Play Number" 4') ||
  fail "the second run did not resume the copy: $out"

case=huge_snapshot
game=$work/$case
put_game "$game"
truncate -s 100M "$game/Moves/4"
# Reading the snapshot whole would need far more memory than this.
out=$( (ulimit -v 64000 && run "$game" <<<$'start\nclick Undo\nexpect "Current Player" "Play Number" 3\nclick Undo\nexpect "Current Player" "Play Number" 2')) ||
  fail "exit $?: $out"
[ "$(stat -c %s "$game/Moves/4")" = $((100 * 1024 * 1024)) ] || fail "the big snapshot changed"

case=huge_state_file
game=$work/$case
mkdir -p "$game"
truncate -s 20M "$game/Zelvik.ini"
before=$(fingerprint "$game")
out=$( (ulimit -v 64000 && run "$game" <<<$'start\nwait 0\nexpect "Current Player" "Play Number" 0')) ||
  fail "exit $?: $out"
expect_in "message $kTooLarge" "$out"
[ "$(fingerprint "$game")" = "$before" ] || fail "the big state file changed"

case=two_drivers
game=$work/$case
mkdir -p "$game"
mkfifo "$work/script"
# The first driver holds the game while it waits for the rest of its script.
XDG_DATA_HOME="$work/$case-data" "$driver" --dir "$game" "$work/script" >/dev/null &
holder=$!
exec 4>"$work/script"
for _ in $(seq 100); do
  flock -n "$game/Zelvik.lock" true 2>/dev/null || break
  sleep 0.1
done
code=0
out=$(run "$game" <<<'start' 2>&1) || code=$?
[ "$code" = 4 ] || fail "the second driver exited with $code, not 4"
expect_in "is already open in another program" "$out"
[ ! -e "$game/Zelvik.ini" ] || fail "the second driver wrote the game"
# A crash releases the game.
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=
exec 4>&-
out=$(run "$game" <<<$'start\nexpect "Current Player" "Play Number" 0') ||
  fail "the game was not free after the first driver died: $out"

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "all hostile places handled"
