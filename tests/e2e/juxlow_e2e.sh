#!/usr/bin/env bash
# Zoop Juxlow in a real X server, from the data in boards/juxlow.conf. In its demo
# folder: window size and placement, the splash, the first game frame, the key moving
# the ship, a drag, Escape ending with 0. In an empty folder: the "Error" box, then the
# splash until Escape.
# usage: juxlow_e2e.sh PROGRAM DEMO_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/boards/juxlow.conf"
program="$1"
roms="$2"

expect_pixels() {  # expect_pixels WID WHAT "x y rrggbb"...
    local wid="$1" what="$2"; shift 2
    local pixel
    for pixel in "$@"; do
        set -- $pixel
        e2e_wait_pixel "$wid" "$1" "$2" "$3" && e2e_log "ok: $what ($pixel)" ||
            e2e_fail "$what: ($1, $2) is $(e2e_window_pixel "$wid" "$1" "$2"), not $3"
    done
}

e2e_start_xvfb
xdotool mousemove 200 150
width=${window_size%x*} height=${window_size#*x}

# --- The demo --------------------------------------------------------------------
e2e_launch "$roms" "$program"
demo=$E2E_PID
wid=$(e2e_find_window "$demo") || e2e_abort "no window: $(e2e_stderr_of "$demo")"
e2e_geometry "$wid"
e2e_expect_eq "window centred on the cursor, at its size" \
    "$((200 - width / 2)),$((150 - height / 2)) $window_size" "$X,$Y ${WIDTH}x$HEIGHT"

expect_pixels "$wid" "splash" "${splash_pixels[@]}"
expect_pixels "$wid" "first frame" "${frame_pixels[@]}"
expect_pixels "$wid" "before the key" "${before_key_pixels[@]}"
xdotool keydown "$key"
expect_pixels "$wid" "$key held" "${key_pixels[@]}"
xdotool keyup "$key"
for pixel in "${after_key_pixels[@]}"; do
    set -- $pixel
    e2e_expect_eq "after $key ($1, $2)" "$3" "$(e2e_window_pixel "$wid" "$1" "$2")"
done

# A drag moves the window by as much as the pointer.
e2e_geometry "$wid"
before_x=$X before_y=$Y
e2e_drag "$wid" 30 40 -31 17
e2e_wait_position "$wid" $((before_x - 31)) $((before_y + 17))
e2e_expect_eq "drag moved the window" "$((before_x - 31)),$((before_y + 17))" "$X,$Y"

xdotool key Escape
e2e_wait_exit "$demo"
e2e_expect_eq "Escape ends with 0" "0" "$E2E_EXIT"

# --- No ROM files --------------------------------------------------------------------
empty="$E2E_WORK/empty"
mkdir -p "$empty"
xdotool mousemove 300 250
e2e_launch "$empty" "$program"
bare=$E2E_PID
wid=$(e2e_find_window "$bare") || e2e_abort "no window: $(e2e_stderr_of "$bare")"
expect_pixels "$wid" "splash without ROMs" "${splash_pixels[@]}"
_error_box() { e2e_window_titles | grep -qx "Error"; }
e2e_poll _error_box && e2e_log "ok: Error box shown" || e2e_fail "no Error box"
box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Error".*/\1/p' | head -n 1)
if [ -n "$box" ]; then
    xdotool windowfocus "$box"
    xdotool key Return
    _box_gone() { ! _error_box; }
    e2e_poll _box_gone && e2e_log "ok: Error box closed" || e2e_fail "Error box stayed"
fi
set -- ${frame_pixels[0]}
first_x=$1 first_y=$2 first_colour=$3
set -- ${splash_pixels[0]}
e2e_expect_eq "splash stays after the box" "$3" "$(e2e_window_pixel "$wid" "$1" "$2")"
[ "$(e2e_window_pixel "$wid" "$first_x" "$first_y")" != "$first_colour" ] &&
    e2e_log "ok: no game frame without ROMs" || e2e_fail "a game frame without ROMs"

xdotool windowfocus "$wid"
xdotool key Escape
e2e_wait_exit "$bare"
e2e_expect_eq "Escape ends with 0 after the box" "0" "$E2E_EXIT"
e2e_finish
