#!/usr/bin/env bash
# Zoop Trovel in a real X server, from the data in tests/e2e/boards/trovel.conf. In its
# demo folder: the window's size and place, the splash, the first game frame, a held
# key changing the picture, a drag, Escape ending with result 0. In an empty folder:
# the "Error" box about three seconds after start, and after it the splash until Escape.
# usage: trovel_e2e.sh PROGRAM DEMO_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/boards/trovel.conf"
program="$1"
roms="$2"

# Checks every "x y rrggbb" of the named array against the window now.
expect_pixels() {  # expect_pixels WHAT WID ARRAY_NAME
    local what="$1" wid="$2" entry x y colour
    local -n pixels="$3"
    for entry in "${pixels[@]}"; do
        read -r x y colour <<<"$entry"
        e2e_expect_eq "$what at ($x, $y)" "$colour" "$(e2e_window_pixel "$wid" "$x" "$y")"
    done
}
# Waits for the first pixel of the named array, then checks them all.
wait_pixels() {  # wait_pixels WHAT WID ARRAY_NAME
    local what="$1" wid="$2" x y colour
    local -n pixels="$3"
    read -r x y colour <<<"${pixels[0]}"
    e2e_wait_pixel "$wid" "$x" "$y" "$colour" && e2e_log "ok: $what" || e2e_fail "$what: ($x, $y) never turned $colour"
    expect_pixels "$what" "$wid" "$3"
}

e2e_start_xvfb
xdotool mousemove 200 150

# --- The demo --------------------------------------------------------------------
e2e_launch "$roms" "$program"
demo=$E2E_PID
wid=$(e2e_find_window "$demo") || e2e_abort "no window: $(e2e_stderr_of "$demo")"
e2e_geometry "$wid"
half_width=$((${window_size%x*} / 2)) half_height=$((${window_size#*x} / 2))
e2e_expect_eq "window centred on the cursor, at its size" \
    "$((200 - half_width)),$((150 - half_height)) $window_size" "$X,$Y ${WIDTH}x$HEIGHT"

wait_pixels "splash" "$wid" splash_pixels
wait_pixels "first game frame" "$wid" frame_pixels
wait_pixels "before the key" "$wid" before_key_pixels
xdotool keydown "$key"
wait_pixels "$key held" "$wid" key_pixels
xdotool keyup "$key"
expect_pixels "after $key" "$wid" after_key_pixels

# A drag moves the window by as much as the pointer.
e2e_geometry "$wid"
before_x=$X before_y=$Y
e2e_drag "$wid" 40 60 -31 17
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
wait_pixels "splash without ROMs" "$wid" splash_pixels
_error_box() { e2e_window_titles | grep -qx "Error"; }
if _error_box; then e2e_fail "the Error box came with the splash"; fi
e2e_poll _error_box && e2e_log "ok: Error box shown" || e2e_fail "no Error box"
waited=$((SECONDS - started))
[ "$waited" -ge 2 ] && e2e_log "ok: Error box after ${waited} s" || e2e_fail "Error box after only ${waited} s"

box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Error".*/\1/p' | head -n 1)
xdotool windowfocus "$box"
xdotool key Return
_box_gone() { ! _error_box; }
e2e_poll _box_gone && e2e_log "ok: Error box closed" || e2e_fail "Error box stayed"
expect_pixels "splash stays after the box" "$wid" splash_pixels
read -r x y colour <<<"${frame_pixels[0]}"
[ "$(e2e_window_pixel "$wid" "$x" "$y")" != "$colour" ] && e2e_log "ok: no game frame without ROMs" \
    || e2e_fail "a game frame without ROMs"

xdotool windowfocus "$wid"
xdotool key Escape
e2e_wait_exit "$bare"
e2e_expect_eq "Escape ends with 0 after the box" "0" "$E2E_EXIT"
e2e_finish
