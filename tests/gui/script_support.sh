# What the desktop tests' scripts share: the processes they start and end, failing, and waiting.
#
# A script sets `work` (its directory), `log` (where its programs write) and `kTimeout`, then
# sources this file. It appends the id of every process it starts to `pids`; they are ended in
# reverse order when the script exits, and the log is shown if it failed. A script may define
# `report_failure` to print more when it fails.

pids=()

cleanup() {
  local status=$?
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  if [ $status -ne 0 ]; then
    echo "--- output of the programs and their helpers"
    cat "$log"
  fi
  exit $status
}
trap cleanup EXIT

# Fails the test, keeping a screenshot of the display in the work directory.
fail() {
  echo "FAIL: $*"
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -window root "$work/failure.png" 2>/dev/null || true
  fi
  if declare -F report_failure >/dev/null; then report_failure; fi
  exit 1
}

step() { echo "== $*"; }

# Polls a condition (shell code, evaluated afresh each time) until it holds, for at most
# kTimeout seconds.
wait_until() {
  local what=$1 condition=$2
  local deadline=$((SECONDS + kTimeout))
  until eval "$condition"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# Starts a virtual X server of the given size (WIDTHxHEIGHT) on a display number of its own
# choosing, and points DISPLAY and Qt at it once it answers.
start_x_server() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >>"$log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_until "the X server" 'test -s "$work/display"'
  export DISPLAY=":$(head -1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
  wait_until "the X server to answer" 'xdotool getmouselocation >/dev/null 2>&1'
}

# Starts openbox and waits until it manages windows: a window mapped while the window manager
# is still starting can be left unmapped for good.
start_openbox() {
  openbox >>"$log" 2>&1 &
  pids+=($!)
  wait_until "the window manager" 'xdotool get_num_desktops >/dev/null 2>&1'
}

# Closes the information window as a player would, with alt+F4 through the window manager. Alt
# is let go explicitly: it may still count as held afterwards, and openbox takes alt+click for
# itself.
close_information_window() {
  xdotool search --onlyvisible --name 'ZELVIK  INFORMATION' windowactivate --sync key alt+F4
  xdotool keyup alt
}
