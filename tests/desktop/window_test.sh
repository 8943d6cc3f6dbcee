#!/usr/bin/env bash
# Plays the program given in a real window, with a real pointer and keyboard. It needs an X display of its own.
set -euo pipefail

HOME=$(mktemp -d)
export HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
log=$HOME/log
# SDL connects to D-Bus and never shuts that library down.
echo leak:libdbus >"$HOME/known-leaks"
export LSAN_OPTIONS=suppressions=$HOME/known-leaks
trap 'kill $(jobs -p) 2>/dev/null || true; wait; cat "$log"; rm -rf "$HOME"' EXIT

# Repeats a command until it succeeds. The game may be in a fade, or the machine slow.
eventually() {
  local deadline=$((SECONDS + 90))
  until "$@"; do
    ((SECONDS < deadline)) || { echo "never happened: $*" && exit 1; }
    sleep 0.2
  done
}
logged() { grep -qs "$1" "$log"; }
processor_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

# After the resize the design frame is shown at half size, between bars 240 wide.
point_at() { xdotool mousemove --window "$window" $((240 + $1 / 2)) $(((960 - $2) / 2)) sleep 0.1; }

unlock_diary() {
  point_at 300 466
  xdotool mousedown 1 sleep 0.1
  point_at 535 660
  xdotool mouseup 1
  logged "screen: dorvi2.0_noncore_story"
}

quit() {
  kill -0 "$game" 2>/dev/null || return 0
  xdotool key Escape sleep 0.6
  point_at 230 316 && xdotool click 1 sleep 0.5
  return 1
}

openbox --startup "touch $HOME/managed" >/dev/null 2>&1 &
eventually test -e "$HOME/managed"
"$1" --size 400x600 >"$log" 2>&1 &
game=$!
eventually logged "screen: dorvi2.0_cover"
window=$(xdotool search --sync --onlyvisible --name '^Velmaroth$')

xdotool windowminimize "$window"
eventually logged "in the background"
sleep 0.5
before=$(processor_ticks)
sleep 1
(($(processor_ticks) - before <= 3)) || { echo "it does not sleep in the background" && exit 1; }
xdotool windowactivate --sync "$window"
eventually logged "in the foreground"

xdotool windowmove "$window" 0 0 windowsize --sync "$window" 800 480 sleep 0.5
eventually unlock_diary
eventually quit
wait "$game"
