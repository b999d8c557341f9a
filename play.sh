#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. With no display to show it on, it
# builds the headless driver instead and lets the computer play a game on both sides.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_packages "${BUILD_PACKAGES[@]}"

# Whether there is a display the program could open: a Wayland socket, or an X server's
# socket (a local display) or port (a remote one, such as ssh forwards).
display_available() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket
    [ -S "$socket" ] && return 0
  fi
  [ -n "${DISPLAY:-}" ] || return 1
  local host=${DISPLAY%%:*} number=${DISPLAY##*:}
  number=${number%%.*}
  [[ $number =~ ^[0-9]+$ ]] || return 1
  if [ -z "$host" ] || [ "$host" = unix ]; then
    [ -S "/tmp/.X11-unix/X$number" ]
  else
    timeout 3 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
  fi
}

# Only what the game needs is built: no tests, no benchmarks.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVIK_APP=ON >/dev/null
if display_available; then
  cmake --build build -j "$(nproc)" --target zelvik
  exec build/bin/zelvik "$@"
fi

cmake --build build -j "$(nproc)" --target zelvik-script
echo "There is no display to show the game on, so the computer plays a game on both sides" \
  "in the headless driver instead."
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The driver prints what the window would show: its messages (the sounds are left out).
printf 'start\nclick Hit\nclick Demo\nwait 7200000\n' \
  | build/bin/zelvik-script --check --dir "$dir" | sed '/^sound /d'
