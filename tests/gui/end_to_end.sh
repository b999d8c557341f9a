#!/usr/bin/env bash
# Plays the real program as a person would, on its own virtual X server with a window manager
# and a panel holding a notification area: closes the information window, makes the opening
# roll, drags a stone, hides and shows the board through HIDE and the tray menu, ends with EXIT,
# starts again to find the game resumed, and ends through the tray menu's Exit. The state file
# is checked after every step; screenshots are kept in the work directory.
#
# Two desktops:
#   trayer        1024 x 768, openbox, an embedding tray bar along the bottom; the icon's menu
#                 opens with a left click;
#   xfce4-panel   1920 x 1080, xfwm4, a top panel whose tray takes StatusNotifier icons over a
#                 session bus; the icon's menu opens with a right click, shown by the panel.
#
# Usage: end_to_end.sh PATH/TO/zelvik WORK_DIRECTORY [trayer|xfce4-panel]
set -euo pipefail

program=$1
work=$2
desktop=${3:-trayer}
readonly kTimeout=20  # seconds for any one thing to happen

case "$desktop" in
  trayer)
    screen_w=1024 screen_h=768 panel=24 panel_edge=bottom
    tools=(openbox trayer)
    ;;
  xfce4-panel)
    screen_w=1920 screen_h=1080 panel=30 panel_edge=top
    tools=(xfwm4 xfce4-panel dbus-daemon)
    ;;
  *)
    echo "unknown desktop: $desktop"
    exit 2
    ;;
esac

for tool in Xvfb xdotool import "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/packages.sh lists the test packages)"
    exit 0
  fi
done

rm -rf "$work"
mkdir -p "$work/game" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/game/zelvik"
ini="$work/game/Zelvik.ini"
log="$work/log.txt"
: >"$log"

source "$(dirname "$0")/script_support.sh"

# Printed when the test fails, after the screenshot: the windows on show and the state file.
report_failure() {
  if [ -n "${DISPLAY:-}" ]; then
    echo "--- visible windows"
    local w
    for w in $(xdotool search --onlyvisible --classname 'zelvik|trayer|xfce4-panel' \
      2>/dev/null); do
      echo "$w '$(xdotool getwindowname "$w")' $(xdotool getwindowgeometry "$w" | tail -1)"
    done
  fi
  [ -f "$ini" ] && { echo "--- $ini"; cat "$ini"; }
  return 0
}

# The value of KEY in SECTION of the state file, empty when missing.
ini_get() {
  awk -v section="[$1]" -v key="$2" '
    /^\[/ { in_section = ($0 == section); next }
    in_section && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$ini"
}

expect_ini() {
  local actual
  actual=$(ini_get "$1" "$2")
  [ "$actual" = "$3" ] || fail "[$1] $2 is '$actual', expected '$3'"
}

# Number of stones on a section: its keys with a stone.
stack_height() {
  awk -v section="[$1]" '
    /^\[/ { in_section = ($0 == section); next }
    in_section && /^[0-9]+=[0-9]+/ { n++ }
    END { print n + 0 }
  ' "$ini"
}

# Visible windows of the program whose name matches a regular expression: the board and the
# message boxes are "ZELVIK", the tray menu "Zelvik". (Not every one of them has the name
# property that a search by name reads.)
visible_windows() {
  local w
  for w in $(xdotool search --onlyvisible --classname zelvik 2>/dev/null); do
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" =~ $1 ]] && echo "$w"
  done
  return 0
}
# The board fills the screen's available area; message boxes are smaller.
board_visible() {
  local w
  for w in $(visible_windows '^ZELVIK$'); do
    xdotool getwindowgeometry "$w" | grep -q "Geometry: ${area_w}x${area_h}" && return 0
  done
  return 1
}
# The board stands at the available area's corner: the panel stays visible.
board_in_place() {
  local w
  for w in $(visible_windows '^ZELVIK$'); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" = "$area_w" ] && [ "$HEIGHT" = "$area_h" ] && [ "$X" = "$area_x" ] \
      && [ "$Y" = "$area_y" ] && return 0
  done
  return 1
}
board_hidden() { ! board_visible; }
info_visible() { [ -n "$(visible_windows '^ *ZELVIK  INFORMATION$')" ]; }
info_hidden() { ! info_visible; }
message_box_open() {
  local w
  for w in $(visible_windows '^ZELVIK$'); do
    xdotool getwindowgeometry "$w" | grep -q "Geometry: ${area_w}x${area_h}" || return 0
  done
  return 1
}
no_message_box() { ! message_box_open; }
# The icon's menu: the program's own, or the panel's rendering of it.
menu_open() {
  local w candidates
  candidates=$(visible_windows '^Zelvik$')
  if [ "$desktop" = xfce4-panel ]; then
    # The panel draws the menu in a popup window of its own, with no name or class to go by.
    candidates+=" $(xdotool search --onlyvisible --classname '.*' 2>/dev/null)"
  fi
  for w in $candidates; do
    local height
    height=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    [ "${height:-0}" -gt 60 ] && [ "${height:-0}" -lt 400 ] && return 0
  done
  return 1
}
program_running() { kill -0 "$game_pid" 2>/dev/null; }
program_ended() { ! program_running; }

start_program() {
  (cd "$work/game" && exec ./zelvik) >>"$log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  wait_until "the information window" 'info_visible'
}

# Sets X and Y to the middle of our icon: the notification area holds it alone (trayer), or
# it is the first square of the panel (xfce4-panel, whose one item is the tray).
tray_icon_centre() {
  local w
  for w in $(xdotool search --class "$desktop" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [ "$HEIGHT" -ge 20 ] && [ "$HEIGHT" -le 40 ]; then
      if [ "$desktop" = trayer ]; then
        X=$((X + WIDTH / 2)) Y=$((Y + HEIGHT / 2))
      else
        X=$((X + HEIGHT / 2)) Y=$((Y + HEIGHT / 2))
      fi
      return 0
    fi
  done
  fail "no notification area"
}

# Opens the icon's menu and picks an item with the keyboard: Down N times, then Return. The
# menu opens with a left click on an embedding tray, a right click on a StatusNotifier host.
tray_menu() {
  local downs=$1
  tray_icon_centre
  if [ "$desktop" = trayer ]; then
    xdotool mousemove "$X" "$Y" click 1
  else
    xdotool mousemove "$X" "$Y" click 3
  fi
  wait_until "the tray menu" 'menu_open'
  [ -e "$work/menu.png" ] || import -window root "$work/menu.png"
  for ((i = 0; i < downs; i++)); do xdotool key Down; done
  xdotool key Return
}

click() { xdotool mousemove "$1" "$2" click 1; }

# A place on the board given as fractions of its width and height.
board_x_at() { awk -v x="$board_x" -v w="$board_w" -v f="$1" 'BEGIN { printf "%d", x + f * w }'; }
board_y_at() { awk -v y="$board_y" -v h="$board_h" -v f="$1" 'BEGIN { printf "%d", y + f * h }'; }
column_centre() {  # column k = 1..12
  board_x_at "$(awk -v k="$1" 'BEGIN { print (k + (k >= 7 ? 0.45 : 0)) / 15 }')"
}
# The screen's area less the panel (as thick as the panel's window turned out): the board
# window's place and size; then the board, the largest 4:3 rectangle of that area, centred, and
# the places a person clicks on it.
measure_board() {
  tray_icon_centre
  panel=$HEIGHT
  area_x=0 area_w=$screen_w area_h=$((screen_h - panel))
  if [ "$panel_edge" = top ]; then area_y=$panel; else area_y=0; fi
  board_w=$((area_w < area_h * 4 / 3 ? area_w : area_h * 4 / 3))
  board_h=$((area_h < board_w * 3 / 4 ? area_h : board_w * 3 / 4))
  board_x=$((area_x + (area_w - board_w) / 2))
  board_y=$((area_y + (area_h - board_h) / 2))
  # Die 2 of each side, the HIDE and EXIT labels.
  light_die=("$(board_x_at 0.2735)" "$(board_y_at 0.461)")
  dark_die=("$(board_x_at 0.705)" "$(board_y_at 0.462)")
  hide_label=("$(board_x_at 0.913)" "$(board_y_at 0.966)")
  exit_label=("$(board_x_at 0.908)" "$(board_y_at 0.915)")
  # The second stone of a stack of two: Light's lower right, Dark's upper right.
  light_stone_y=$(awk -v y="$board_y" -v w="$board_w" -v h="$board_h" \
    'BEGIN { printf "%d", y + 0.795 * h - 0.68 * w / 15 + 0.0289 * w }')
  dark_stone_y=$(awk -v y="$board_y" -v w="$board_w" -v h="$board_h" \
    'BEGIN { printf "%d", y + 0.043 * h + 0.68 * w / 15 + 0.0289 * w }')
}

step "a virtual screen with a window manager and a panel holding a notification area ($desktop)"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
start_x_server "${screen_w}x${screen_h}"
if [ "$desktop" = trayer ]; then
  start_openbox
  trayer --edge bottom --align right --widthtype request --height "$panel" --SetDockType true \
    --SetPartialStrut true --transparent false --tint 0x404040 >>"$log" 2>&1 &
  pids+=($!)
else
  # The panel's settings, read by its settings daemon, which the bus starts: one top panel
  # whose only item is the notification area.
  export XDG_CONFIG_HOME="$work/config"
  mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
  cat >"$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="$panel"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF
  # A session bus of our own for the panel, its settings daemon and the program.
  exec 4>"$work/bus"
  dbus-daemon --session --nofork --nopidfile --print-address=4 >>"$log" 2>&1 &
  pids+=($!)
  exec 4>&-
  wait_until "the session bus" 'test -s "$work/bus"'
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
  xfwm4 --compositor=off >>"$log" 2>&1 &
  pids+=($!)
  xfce4-panel --disable-wm-check >>"$log" 2>&1 &
  pids+=($!)
  wait_until "the StatusNotifier host" \
    'dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
       org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null \
       | grep -q true'
fi
wait_until "the notification area" 'test -n "$(xdotool search --class "$desktop" 2>/dev/null)"'
measure_board

step "start: the information window, no game yet"
start_program
[ ! -e "$ini" ] || fail "the state file exists before the board was asked for"
import -window root "$work/information.png"

step "closing the information window shows the board with a new game"
close_information_window
wait_until "the board window" 'board_visible'
wait_until "the state file" 'test -s "$ini"'
wait_until "the information window to go" 'info_hidden'
wait_until "the board at the available area's corner, clear of the panel" 'board_in_place'
import -window root "$work/new-game.png"
expect_ini "Current Player" "Player" 0
expect_ini "Current Player" "Play Number" 0
[ "$(stack_height 24)" = 2 ] || fail "Light's two back stones are not on section 24"

step "the opening roll: click the two dice until one side wins it"
for attempt in 1 2 3 4 5 6; do
  click "${light_die[@]}"
  wait_until "Light's opening die" 'test "$(ini_get Dice 1)" != 0'
  click "${dark_die[@]}"
  wait_until "the opening roll's message" 'message_box_open'
  import -window root "$work/message.png"
  wait_until "the message to close itself" 'no_message_box'
  [ "$(ini_get 'Current Player' Player)" = 0 ] || break
done
player=$(ini_get "Current Player" Player)
[ "$player" = 1 ] || [ "$player" = 2 ] || fail "no side won the opening roll"
expect_ini "Current Player" "Play Number" 1

step "drag a stone of the side to move by one of its dice"
if [ "$player" = 1 ]; then
  first_key=1 from=24 stone_y=$light_stone_y  # Light's back stones, lower right; the upper one
else
  first_key=3 from=12 stone_y=$dark_stone_y  # Dark's back stones, upper right; the lower one
fi
die=$(ini_get Dice "$first_key")
[ "$die" != 5 ] || die=$(ini_get Dice $((first_key + 1)))  # five points on is blocked
to=$((from - die))
stone=$(ini_get "$from" 2)
from_x=$(column_centre 12)
to_x=$(column_centre $((to > 12 ? to - 12 : to)))
xdotool mousemove "$from_x" "$stone_y" mousedown 1
for i in 1 2 3 4; do
  xdotool mousemove $((from_x + (to_x - from_x) * i / 4)) "$stone_y"
  sleep 0.05
done
xdotool mouseup 1
wait_until "the move in the state file" 'test "$(ini_get "$to" 1)" = "$stone"'
[ "$(stack_height "$from")" = 1 ] || fail "the stone did not leave section $from"
[ "$(ini_get Dice "$first_key")" = 0 ] || [ "$(ini_get Dice $((first_key + 1)))" = 0 ] \
  || fail "no die was used"
import -window root "$work/board.png"
cp "$ini" "$work/after-move.ini"

step "HIDE sends the board to the tray; Show Help, Hide Help and Show Game from the tray menu"
click "${hide_label[@]}"
wait_until "the board to hide" 'board_hidden'
program_running || fail "the program ended"
tray_menu 3  # Show Help
wait_until "the information window" 'info_visible'
tray_menu 4  # Hide Help
wait_until "the information window to go" 'info_hidden'
tray_menu 1  # Show Game
wait_until "the board to come back" 'board_visible'
cmp -s "$ini" "$work/after-move.ini" || fail "showing and hiding changed the game"

step "a double click on the icon shows the hidden board"
click "${hide_label[@]}"
wait_until "the board to hide" 'board_hidden'
tray_icon_centre
xdotool mousemove "$X" "$Y" click --repeat 2 --delay 80 1
wait_until "the board after the double click" 'board_visible'
wait_until "the menu that the first click opens" 'menu_open'
xdotool key Escape

step "EXIT ends the program and keeps the game"
click "${exit_label[@]}"
wait_until "the program to end" 'program_ended'
cmp -s "$ini" "$work/after-move.ini" || fail "EXIT changed the game"

step "the next start resumes the game"
start_program
close_information_window
wait_until "the board window" 'board_visible'
expect_ini "$to" 1 "$stone"
expect_ini "Current Player" "Player" "$player"
import -window root "$work/resumed.png"

step "the tray menu's Exit ends the program"
click "${hide_label[@]}"
wait_until "the board to hide" 'board_hidden'
tray_menu 5  # Exit
wait_until "the program to end" 'program_ended'
expect_ini "$to" 1 "$stone"
echo "PASS"
