#!/usr/bin/env bash
# A board's program with a game pad plugged in while it plays: the pad's d-pad acts as
# the board's arrow key (the .conf's key) does, and a pad pulled out and plugged in
# again plays on. The pad is SDL's virtual joystick, put into the real program by the
# library virtual_pad.cpp (LD_PRELOAD).
# usage: pad_e2e.sh PROGRAM DEMO_ROM_FOLDER BOARD_CONF VIRTUAL_PAD_LIBRARY
source "$(dirname "$0")/harness.sh"
program="$1"
roms="$2"
source "$3"
library="$4"

case "$key" in
    Left | Right | Up | Down) button=$(tr 'A-Z' 'a-z' <<<"$key") ;;
    *) e2e_abort "the board's key $key is not an arrow" ;;
esac

e2e_start_xvfb
pad="$E2E_WORK/pad"
mkfifo "$pad"
xdotool mousemove 200 150
e2e_launch "$roms" /usr/bin/env ZOOP_TEST_PAD_FIFO="$pad" LD_PRELOAD="$library" "$(realpath "$program")"
pid=$E2E_PID
wid=$(e2e_find_window "$pid") || e2e_abort "no window: $(e2e_stderr_of "$pid")"
e2e_wait_pixels "$wid" "first game frame" "${frame_pixels[@]}"
e2e_wait_pixels "$wid" "before the pad" "${before_key_pixels[@]}"

# Plugged in while playing; pulled out and in again before it is used.
exec 7>"$pad"
echo plug >&7
sleep 0.5
echo unplug >&7
sleep 0.5
echo plug >&7
sleep 0.5
echo "press $button" >&7
e2e_wait_pixels "$wid" "the pad's $button held" "${key_pixels[@]}"
echo "release $button" >&7
exec 7>&-
sleep 0.2
for pixel in "${after_key_pixels[@]}"; do
    set -- $pixel
    e2e_expect_eq "after the pad's $button at ($1, $2)" "$3" "$(e2e_window_pixel "$wid" "$1" "$2")"
done

xdotool key Escape
e2e_wait_exit "$pid"
e2e_expect_eq "Escape ends with 0" "0" "$E2E_EXIT"
e2e_expect_eq "nothing said" "" "$(e2e_stderr_of "$pid")"
e2e_finish
