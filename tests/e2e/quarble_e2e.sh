#!/usr/bin/env bash
# Zoop Quarble in a real X server. In its demo folder: the splash (title and sprite
# pictures), the first game frame in its place, Right moving the player, a drag
# moving the window, Escape ending with result 0. In an empty folder: the "Error"
# box about three seconds after start, wholly on the screen, and after it is closed
# the splash until Escape.
# usage: quarble_e2e.sh PROGRAM DEMO_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
program="$1"
roms="$2"

e2e_start_xvfb
xdotool mousemove 200 150

# --- The demo --------------------------------------------------------------------
e2e_launch "$roms" "$program"
demo=$E2E_PID
wid=$(e2e_find_window "$demo") || e2e_abort "no window: $(e2e_stderr_of "$demo")"
e2e_geometry "$wid"
e2e_expect_eq "window centred on the cursor, at its size" "172,114 56x72" "$X,$Y ${WIDTH}x$HEIGHT"

# Splash: the title's 'Z' starts at (6, 2); the large player picture (sprite codes 16
# to 19) at (12, 12); the small character (code 32) in colours 1, 3, 5 and 7 from x 24.
e2e_wait_pixel "$wid" 6 2 ffffff && e2e_log "ok: splash title" || e2e_fail "splash title not drawn"
shot="$E2E_WORK/splash.png"
e2e_screenshot "$shot"
e2e_expect_eq "left of the title is black" "000000" "$(e2e_pixel "$shot" $((X + 5)) $((Y + 2)))"
e2e_expect_eq "large player picture" "ffe000" "$(e2e_pixel "$shot" $((X + 14)) $((Y + 14)))"
pictures=""
for x in 25 30 35 40; do pictures+="$(e2e_pixel "$shot" $((X + x)) $((Y + 15))) "; done
e2e_expect_eq "small character in four colours" "ffe000 e82028 ff96c8 00e0e8 " "$pictures"

# The first frame replaces the splash: the maze's top-left corner at (0, 4) in wall
# blue, which the splash leaves black.
e2e_wait_pixel "$wid" 0 4 2848e8 && e2e_log "ok: first game frame" || e2e_fail "no game frame"
e2e_expect_eq "splash title gone (a gap in the score line)" "000000" "$(e2e_window_pixel "$wid" 12 2)"

# The player (sprite slot 1) starts with its left edge at x 26, its third row, y 36,
# all yellow. Held Right carries it to the right wall, left edge x 50.
e2e_wait_pixel "$wid" 27 36 ffe000 && e2e_log "ok: player at its start" || e2e_fail "no player at (26, 34)"
xdotool keydown Right
e2e_wait_pixel "$wid" 51 36 ffe000 && e2e_log "ok: Right moves the player" || e2e_fail "Right did not move the player"
xdotool keyup Right
e2e_expect_eq "player gone from its start" "000000" "$(e2e_window_pixel "$wid" 27 36)"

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
e2e_wait_pixel "$wid" 6 2 ffffff || e2e_fail "splash title not drawn"
_error_box() { e2e_window_titles | grep -qx "Error"; }
if _error_box; then e2e_fail "the Error box came with the splash"; fi
e2e_poll _error_box && e2e_log "ok: Error box shown" || e2e_fail "no Error box"
waited=$((SECONDS - started))
[ "$waited" -ge 2 ] && e2e_log "ok: Error box after ${waited} s" || e2e_fail "Error box after only ${waited} s"

box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Error".*/\1/p' | head -n 1)
e2e_expect_on_screen "Error box" "$box"
xdotool windowfocus "$box"
xdotool key Return
_box_gone() { ! _error_box; }
e2e_poll _box_gone && e2e_log "ok: Error box closed" || e2e_fail "Error box stayed"
e2e_expect_eq "splash stays after the box" "ffffff" "$(e2e_window_pixel "$wid" 6 2)"
e2e_expect_eq "no game frame without ROMs" "000000" "$(e2e_window_pixel "$wid" 0 4)"

xdotool windowfocus "$wid"
xdotool key Escape
e2e_wait_exit "$bare"
e2e_expect_eq "Escape ends with 0 after the box" "0" "$E2E_EXIT"
e2e_finish
