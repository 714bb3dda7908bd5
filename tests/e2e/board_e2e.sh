#!/usr/bin/env bash
# A board's program in a real X server, from the data in tests/e2e/boards/<name>.conf.
# In its demo folder: the window's size and place, the splash, the first game frame,
# the key changing the picture, a drag, Escape with 0. In an empty folder: the "Error"
# box about three seconds after start, wholly on the screen, the splash after it is
# closed, and Escape.
# usage: board_e2e.sh PROGRAM DEMO_ROM_FOLDER BOARD_CONF
#
# A .conf sets (pixels are window coordinates "x y rrggbb"):
#   window_size=56x72
#   splash_pixels=(...)      shown by the splash; the first must differ from the frame's
#   frame_pixels=(...)       shown by the first game frame; the first is never shown
#                            without ROM files
#   key=Right                an xdotool key name, held down
#   before_key_pixels=(...)  waited for before the key goes down
#   key_pixels=(...)         waited for while the key is held
#   after_key_pixels=(...)   checked once the key is released
source "$(dirname "$0")/harness.sh"
program="$1"
roms="$2"
source "$3"

_wait_all() {  # _wait_all WID WHAT "x y rrggbb"...
    local wid="$1" what="$2"; shift 2
    local pixel
    for pixel in "$@"; do
        set -- $pixel
        e2e_wait_pixel "$wid" "$1" "$2" "$3" && e2e_log "ok: $what ($pixel)" || e2e_fail "$what: ($pixel) not shown"
    done
}

e2e_start_xvfb
xdotool mousemove 200 150
width=${window_size%x*}
height=${window_size#*x}

# --- The demo --------------------------------------------------------------------
e2e_launch "$roms" "$program"
demo=$E2E_PID
wid=$(e2e_find_window "$demo") || e2e_abort "no window: $(e2e_stderr_of "$demo")"
e2e_geometry "$wid"
e2e_expect_eq "window centred on the cursor, at its size" \
    "$((200 - width / 2)),$((150 - height / 2)) $window_size" "$X,$Y ${WIDTH}x$HEIGHT"

_wait_all "$wid" "splash" "${splash_pixels[@]}"
_wait_all "$wid" "first game frame" "${frame_pixels[@]}"
_wait_all "$wid" "before the key" "${before_key_pixels[@]}"
xdotool keydown "$key"
_wait_all "$wid" "$key held" "${key_pixels[@]}"
xdotool keyup "$key"
for pixel in "${after_key_pixels[@]}"; do
    set -- $pixel
    e2e_expect_eq "after $key at ($1, $2)" "$3" "$(e2e_window_pixel "$wid" "$1" "$2")"
done

# A drag moves the window by as much as the pointer.
e2e_geometry "$wid"
before_x=$X before_y=$Y
e2e_drag "$wid" $((width * 2 / 3)) $((height * 2 / 3)) -31 17
e2e_wait_position "$wid" $((before_x - 31)) $((before_y + 17))
e2e_expect_eq "drag moved the window" "$((before_x - 31)),$((before_y + 17))" "$X,$Y"

xdotool key Escape
e2e_wait_exit "$demo"
e2e_expect_eq "Escape ends with 0" "0" "$E2E_EXIT"

# --- No ROM files --------------------------------------------------------------------
empty="$E2E_WORK/empty"
mkdir -p "$empty"
xdotool mousemove 300 250
started=$SECONDS
e2e_launch "$empty" "$program"
bare=$E2E_PID
wid=$(e2e_find_window "$bare") || e2e_abort "no window: $(e2e_stderr_of "$bare")"
_wait_all "$wid" "splash without ROMs" "${splash_pixels[0]}"
_error_box() { e2e_window_titles | grep -qx "Error"; }
if _error_box; then e2e_fail "the Error box came with the splash"; fi
e2e_poll _error_box && e2e_log "ok: Error box shown" || e2e_fail "no Error box"
waited=$((SECONDS - started))
[ "$waited" -ge 2 ] && e2e_log "ok: Error box after ${waited} s" || e2e_fail "Error box after only ${waited} s"

box=$(e2e_titled_window Error)
e2e_expect_on_screen "Error box" "$box"
xdotool windowfocus "$box"
xdotool key Return
_box_gone() { ! _error_box; }
e2e_poll _box_gone && e2e_log "ok: Error box closed" || e2e_fail "Error box stayed"
set -- ${splash_pixels[0]}
e2e_expect_eq "splash stays after the box" "$3" "$(e2e_window_pixel "$wid" "$1" "$2")"
set -- ${frame_pixels[0]}
[ "$(e2e_window_pixel "$wid" "$1" "$2")" != "$3" ] && e2e_log "ok: no game frame without ROMs" \
    || e2e_fail "a game frame without ROMs"

xdotool windowfocus "$wid"
xdotool key Escape
e2e_wait_exit "$bare"
e2e_expect_eq "Escape ends with 0 after the box" "0" "$E2E_EXIT"
e2e_finish
