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
