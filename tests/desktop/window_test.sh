#!/usr/bin/env bash
# Plays the program given in a real window, with a real pointer and keyboard, from the key to a saved photo. It needs
# an X display of its own. However slow the machine, it waits on the log, and repeats only what may be done twice.
set -euo pipefail

HOME=$(mktemp -d)
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_PICTURES_DIR
export HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
log=$HOME/log
# SDL connects to D-Bus and never shuts that library down.
echo leak:libdbus >"$HOME/known-leaks"
export LSAN_OPTIONS=suppressions=$HOME/known-leaks
trap 'kill $(jobs -p) 2>/dev/null || true; wait; cat "$log"; rm -rf "$HOME"' EXIT

fail() { echo "FAILED: $*" && exit 1; }

# Repeats a command until it succeeds.
eventually() {
  local deadline=$((SECONDS + 240))
  until "$@"; do
    ((SECONDS < deadline)) || fail "never happened: $*"
    [[ -z ${game:-} ]] || kill -0 "$game" || fail "the game ended before: $*"
    sleep 0.2
  done
}

# Whether the log has so many lines (one, unless given) that match.
logged() { (($(grep -cE "$1" "$log") >= ${2:-1})); }

# repeat_until PATTERN COUNT COMMAND...
repeat_until() { eventually logged_or "$@"; }
logged_or() { logged "$1" "$2" || { "${@:3}" && false; }; }

is_asleep() {
  local before
  before=$(processor_ticks)
  sleep 1
  (($(processor_ticks) - before <= 1))
}
processor_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
# Waits until the game has worked for a few frames, as it feels a press that is not reported to it only in a frame.
let_frames_pass() { eventually has_worked_since "$(processor_ticks)"; }
has_worked_since() { (($(processor_ticks) - $1 >= 5)); }
# Where the window stands on the screen.
place() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: \([-0-9]*,[-0-9]*\).*/\1/p'; }
is_back() { [[ $(place) == "$placed" ]]; }

# Takes a point of the design frame. After the resize that is shown at a quarter of its size, between bars 120 wide.
point_at() { xdotool mousemove --window "$window" $((120 + $1 / 4)) $(((960 - $2) / 4)); }
click() { point_at "$1" "$2" && xdotool click 1; }
press() { point_at "$1" "$2" && xdotool mousedown 1; }
release() { point_at "$1" "$2" && xdotool mouseup 1; }

unlock_diary() { press 300 466 && release 535 660; }
# Held by its glow above it and carried past the bottom edge, where the finger stops, the key goes under that edge.
drop_key_below() { press 330 488 && point_at 330 200 && point_at 330 2 && release 330 -240; }
drop_key_below_while_locked() {
  ! logged "screen: dorvi2.0_noncore_story" || fail "the diary opened without a press"
  drop_key_below
}
# Lets the button go while the window is hidden, for the Nth time, so that the window system still takes it to be held.
let_go_while_hidden() {
  xdotool windowunmap "$window"
  eventually logged "in the background" "$1"
  xdotool mouseup 1 windowmap "$window"
  eventually logged "in the foreground" "$1"
  eventually is_back
}
click_next() { click 585 900; }
# With Alt, the window manager takes a press and moves the window by it; the window is put back in its place after.
alt_drag() {
  point_at "$1" "$2"
  xdotool keydown Alt_L mousedown 1
  let_frames_pass
  xdotool mousemove_relative 30 30
  let_frames_pass
  xdotool mouseup 1 keyup Alt_L
  let_frames_pass
  xdotool windowmove "$window" 0 0
  eventually is_back
  ! logged "touch ~~~ 3" || fail "the window manager's press chose the make-up sign"
}
leave_for_map() { xdotool key Escape && click 230 316; }

# Ctrl puts a second finger 80 points to the right of the first, and the pointer carries that one to below it. A new
# seal lands at the upper left of the address.
place_and_turn_seal() {
  click 569 623
  press 127 582
  xdotool keydown Control_L
  point_at 47 502
  xdotool keyup Control_L mouseup 1
}

openbox --startup "touch $HOME/managed" >/dev/null 2>&1 &
eventually test -e "$HOME/managed"
touch "$log"
"$1" --size 200x300 >>"$log" 2>&1 &
game=$!
eventually logged "screen: dorvi2.0_cover"
window=$(xdotool search --sync --onlyvisible --name '^Velmaroth$')
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 400 240
placed=$(place)
[[ -n $placed ]] || fail "the window has no place"

repeat_until "the key is out of sight and glides back" 1 drop_key_below
# The key is let go while the window is hidden, so that the window system still takes the button to be held. A press
# with Alt is then the window manager's, and so is its release; the bare pointer after it carries no key to the lock,
# and the key is still there to be taken. It glides back for half a second first.
sleep 1
let_frames_pass
press 300 466
let_go_while_hidden 1
point_at 300 466
xdotool keydown Alt_L mousedown 1
let_frames_pass
xdotool mouseup 1 keyup Alt_L
let_frames_pass
point_at 420 560
point_at 535 660
let_frames_pass
repeat_until "the key is out of sight and glides back" 2 drop_key_below_while_locked
repeat_until "screen: dorvi2.0_noncore_story" 1 unlock_diary
repeat_until "screen: dorvi2.0_map" 1 click 578 898
# The make-up sign is dragged with Alt, once as it is and once after a release that the window system missed while the
# window was hidden, so that it still takes the button to be held. Neither press is the game's. The first press after
# them, on the yes of the leave dialog, leads back to the cover; a sign would not show a lost press, as it takes no
# touch while it blinks.
sleep 2
alt_drag 114 532
press 320 100
let_go_while_hidden 2
alt_drag 114 532
xdotool key Escape
sleep 1
let_frames_pass
click 230 316
eventually logged "screen: dorvi2.0_cover" 2
repeat_until "screen: dorvi2.0_noncore_story" 2 unlock_diary
repeat_until "screen: dorvi2.0_map" 2 click 578 898
repeat_until "touch ~~~ 5" 1 click 528 198
eventually logged "the first step is ready"

xdotool windowminimize "$window"
eventually logged "in the background" 3
eventually is_asleep
xdotool windowactivate --sync "$window"
eventually logged "in the foreground" 3
# The window manager moves a restored window back in steps, and a click on its way would miss it.
eventually is_back

click_next
eventually logged "the next step is ready" 1
click 318 63
eventually logged "icon count"
repeat_until "the sticker is turned by (8|9)[0-9] degrees" 1 place_and_turn_seal
# The seal is let go while the window is hidden, so that the window system still takes the button to be held. A press
# on another window, below this one, is carried over this one and let go there; it is not the game's, and the first
# press after it opens the lip prints' tab, which it would not do past a finger left down.
press 127 582
point_at 140 570
let_go_while_hidden 4
xmessage -buttons '' -geometry 200x60+150+330 -title Elsewhere elsewhere >/dev/null 2>&1 &
other=$!
elsewhere=$(xdotool search --sync --onlyvisible --name '^Elsewhere$')
xdotool mousemove --window "$elsewhere" 20 20 mousedown 1
let_frames_pass
point_at 400 500
let_frames_pass
xdotool mouseup 1
let_frames_pass
kill "$other"
click 470 63
eventually logged "icon count" 2
click_next
eventually logged "the next step is ready" 2
click_next
eventually logged "the next step is ready" 3

repeat_until "screen shot granted" 1 click 586 794
repeat_until "^photo: " 1 click 420 74
photo=$(sed -n '/^photo: /{s///p;q}' "$log")
[[ $photo == "$HOME"/Pictures/Velmaroth/*.jpg ]] || fail "the photo is not in the album"
[[ $(od -An -N3 -tx1 "$photo") == " ff d8 ff" ]] || fail "the photo is no JPEG"
(($(stat -c %s "$photo") > 50000)) || fail "the photo is too small to show anything"

repeat_until "screen: dorvi2.0_map" 2 leave_for_map
xdotool key alt+F4
wait "$game"

# --- A window asked taller than the display
# It opens as large as fits in its shape, says so, and its frame lies wholly on the screen, so that the lock at its
# side and the buttons at its foot are in reach. It starts with nothing saved.
covers=$(grep -c "screen: dorvi2.0_cover" "$log" || true)
stories=$(grep -c "screen: dorvi2.0_noncore_story" "$log" || true)
XDG_DATA_HOME=$HOME/tall "$1" --size 540x1200 >>"$log" 2>&1 &
game=$!
eventually logged "screen: dorvi2.0_cover" $((covers + 1))
window=$(xdotool search --sync --onlyvisible --name '^Velmaroth$')
geometry() { xwininfo -id "$window" | sed -n "s/^ *$1: *\([-0-9]*\)$/\1/p"; }
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# Where the window and its frame stand on the screen.
measure() {
  left=$(geometry 'Absolute upper-left X')
  top=$(geometry 'Absolute upper-left Y')
  width=$(geometry Width)
  height=$(geometry Height)
  read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -dc '0-9 \n')
}
is_framed_on_screen() {
  measure
  ((frame_top > 0 && left - frame_left >= 0 && top - frame_top >= 0)) &&
    ((left + width + frame_right <= screen_width && top + height + frame_bottom <= screen_height))
}
is_framed_on_screen || fail "the frame of the ${width}x$height window at $left,$top is not wholly on the screen"
logged "^540x1200 does not fit the display; the window is ${width}x$height$" || fail "the shrinking is not told"
# The design frame is centred in the window and scaled to meet its nearer edges.
point_at() {
  local scale=$((width * 960 <= height * 640 ? width * 1000 / 640 : height * 1000 / 960))
  xdotool mousemove --window "$window" $((width / 2 + ($1 - 320) * scale / 1000)) $((height / 2 - ($2 - 480) * scale / 1000))
}
repeat_until "screen: dorvi2.0_noncore_story" $((stories + 1)) unlock_diary
xdotool key alt+F4
wait "$game"

# --- Full screen, left through the window manager
# The game fills the display; the window that the window manager gives back when full screen is left fits it too.
covers=$(grep -c "screen: dorvi2.0_cover" "$log" || true)
XDG_DATA_HOME=$HOME/full "$1" --fullscreen >>"$log" 2>&1 &
game=$!
eventually logged "screen: dorvi2.0_cover" $((covers + 1))
window=$(xdotool search --sync --onlyvisible --name '^Velmaroth$')
measure
((left == 0 && top == 0 && width == screen_width && height == screen_height)) ||
  fail "full screen is a ${width}x$height window at $left,$top"
wmctrl -i -r "$window" -b remove,fullscreen
eventually is_framed_on_screen
xdotool key alt+F4
wait "$game"
