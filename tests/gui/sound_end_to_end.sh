#!/usr/bin/env bash
# Sounds heard: starts a private sound server (PulseAudio with a null sink, on a socket of its
# own), records the sink's monitor while sounds are asked for, and checks the recording against
# the requests the programs log:
#   1. ten clicks 300 ms apart through the desktop's sound player: ten clicks heard;
#   2. the server goes away while clicks are asked for and comes back: the requests go on
#      unhindered, the loss is reported once, and the clicks are heard again;
#   3. the real program under its own Xvfb, DEMO switched on, 30 s of play: at least 95% of the
#      sounds asked for are found, each at its length where the next one did not cut it off.
# The delay from request to sound is printed for both.
#
# Usage: sound_end_to_end.sh PATH/TO/zelvik PATH/TO/zelvik_sound_clicks WORK_DIRECTORY
set -euo pipefail

program=$1
clicks=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
sounds="$here/../../resources/sounds"
check="$here/sound_check.py"
readonly kTimeout=20  # seconds for any one thing to happen
readonly kPlaySeconds=30

for tool in pulseaudio parecord pactl Xvfb xdotool openbox python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/packages.sh lists the test packages)"
    exit 0
  fi
done

rm -rf "$work"
mkdir -p "$work/game" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
log="$work/log.txt"
: >"$log"

source "$(dirname "$0")/script_support.sh"

step "a private sound server: a null sink at 44100 Hz, mono, on a socket of this test's own"
# The server runs as whoever runs the test, root in CI: a private home and runtime directory
# keep it apart from any other server, no session bus is used, and --system=false with -n and
# -F loads nothing but the modules below (it warns that it runs as root, and goes on).
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY DISPLAY
socket="$work/runtime/native"
cat >"$work/server.pa" <<PA
load-module module-null-sink sink_name=zelvik_test rate=44100 channels=1
load-module module-native-protocol-unix auth-anonymous=1 socket=$socket
set-default-sink zelvik_test
PA
start_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false --disallow-exit \
    --use-pid-file=false --log-target=stderr -F "$work/server.pa" >>"$log" 2>&1 &
  server=$!
  pids+=("$server")
  wait_until "the sound server" 'pactl info >/dev/null 2>&1'
}
export PULSE_SERVER="unix:$socket"
start_server

# Records the sink's monitor into $1.raw and $1.times until stop_recording.
start_recording() {
  rm -f "$work/fifo"
  mkfifo "$work/fifo"
  python3 "$check" record "$1.raw" "$1.times" <"$work/fifo" &
  recorder=$!
  pids+=("$recorder")
  parecord --raw --format=s16le --channels=1 --rate=44100 --latency-msec=2 \
    --device=zelvik_test.monitor >"$work/fifo" 2>>"$log" &
  parecord_pid=$!
  pids+=("$parecord_pid")
  wait_until "the recording" "test -s '$1.times'"
}
stop_recording() {
  kill "$parecord_pid" 2>/dev/null || true
  wait "$parecord_pid" 2>/dev/null || true
  wait "$recorder" || fail "the recorder failed"
}

export QT_LOGGING_RULES="zelvik.sound.debug=true"

step "ten clicks requested 300 ms apart: ten clicks heard"
start_recording "$work/clicks"
"$clicks" 10 300 >"$work/clicks.log" 2>&1 || fail "the click player failed: $(cat "$work/clicks.log")"
stop_recording
python3 "$check" clicks "$work/clicks.raw" "$work/clicks.times" "$work/clicks.log" 10 \
  || fail "not every click was heard"

step "the server goes away and comes back: the clicks go on, one message, then heard again"
"$clicks" 60 200 >"$work/gone.log" 2>&1 &
clicker=$!
pids+=("$clicker")
sleep 3
kill "$server"
wait "$server" 2>/dev/null || true
sleep 2
start_server
wait_until "the player to come back" '[ "$(grep -c "sound output ready" "$work/gone.log")" = 2 ]'
start_recording "$work/back"
wait "$clicker" || fail "the click player failed: $(cat "$work/gone.log")"
stop_recording
python3 "$check" gaps "$work/gone.log" 0.5 || fail "the click player was held up"
[ "$(grep -c "no sound output" "$work/gone.log")" = 1 ] \
  || fail "the lost server was not reported exactly once: $(cat "$work/gone.log")"
python3 "$check" clicks "$work/back.raw" "$work/back.times" "$work/gone.log" - \
  || fail "the clicks were not heard again"

step "the real program in demonstration mode for $kPlaySeconds s"
start_x_server 1024x768
start_openbox

cp "$program" "$work/game/zelvik"
start_recording "$work/play"
(cd "$work/game" && exec ./zelvik) >"$work/play.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wait_until "the information window" \
  'test -n "$(xdotool search --onlyvisible --name "ZELVIK  INFORMATION" 2>/dev/null)"'
close_information_window
wait_until "the board's tune" 'grep -q "sound 30 requested" "$work/play.log"'
sleep 2.5  # the tune plays out
# DEMO - OFF; the computer's first roll follows a second after the click. Alt is let go again
# first, in case it still counts as held. A click that the board did not take is repeated.
demo_started() { grep -q "sound 27 requested" "$work/play.log"; }
for attempt in 1 2 3; do
  xdotool keyup alt key Escape
  xdotool mousemove 654 703
  sleep 0.2
  xdotool click 1
  deadline=$((SECONDS + 4))
  until demo_started || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
  demo_started && break
done
demo_started || fail "demonstration play did not start"
sleep "$kPlaySeconds"
kill -0 "$game_pid" 2>/dev/null || fail "the program ended"
stop_recording
kill "$game_pid"
python3 "$check" play "$work/play.raw" "$work/play.times" "$work/play.log" "$sounds" \
  || fail "sounds asked for were not heard"
echo "PASS"
