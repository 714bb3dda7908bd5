#!/usr/bin/env bash
# A window the player can always get back, under a real window manager with a panel:
# - with --on-top and no ROM files, the box "Error" lies above the splash (read back
#   from the screen: where the two overlap, the box's own colour);
# - minimised (the window has no taskbar button to restore it from), a second start
#   shows it again and ends with 0;
# - covered whole by another window, a second start raises it, and ends with 0;
# - in sight, partly covered, a second start leaves it where it is, under the window
#   over it, and ends with 0.
# usage: window_back_e2e.sh WINDOW_MANAGER PROGRAM DEMO_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
wm="$1" program="$2" roms="$3"
e2e_need xlogo

e2e_start_xvfb
e2e_start_wm "$wm"
screen_w=${E2E_SCREEN%x*} screen_h=${E2E_SCREEN#*x}

# Absolute X, Y, WIDTH, HEIGHT of any window, as xwininfo reads them.
box_geometry() {
    read -r BX BY BW BH < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
}
map_state() { xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p'; }

# --- The box "Error" above a splash kept on top.
empty="$E2E_WORK/empty"
mkdir -p "$empty"
e2e_pointer_to $((screen_w / 2)) $((screen_h / 2))
e2e_launch "$empty" "$program" --on-top --zoom 4
pid=$E2E_PID
wid=$(e2e_find_window "$pid") || e2e_abort "no window: $(e2e_stderr_of "$pid")"
_box() { box=$(e2e_titled_window Error); [ -n "$box" ] && [ "$(map_state "$box")" = IsViewable ]; }
e2e_poll _box || e2e_abort "no box \"Error\": $(e2e_stderr_of "$pid")"
sleep 0.5  # the window manager has stacked what it was given
e2e_geometry "$wid"
box_geometry "$box"
# A point of the box's top margin that the window also covers.
px=$((X > BX ? X + 4 : BX + 4)) py=$((BY + 3))
if [ "$px" -ge $((X + WIDTH)) ] || [ "$px" -ge $((BX + BW)) ] || [ "$py" -lt "$Y" ] ||
   [ "$py" -ge $((Y + HEIGHT)) ]; then
    e2e_rig_fault "the box (${BW}x$BH at $BX,$BY) and the window (${WIDTH}x$HEIGHT at $X,$Y) do not overlap at its top margin"
fi
e2e_screenshot "$E2E_WORK/box.png"
ground=$(e2e_pixel "$E2E_WORK/box.png" $((BX + 3)) $((BY + 3)))
[ "$ground" != 000000 ] || e2e_rig_fault "the box's margin is black, like the splash"
e2e_expect_eq "the box \"Error\" lies above the window kept on top" "$ground" \
    "$(e2e_pixel "$E2E_WORK/box.png" "$px" "$py")"
xdotool windowfocus "$box" 2>/dev/null
xdotool key Return
e2e_focus "$wid"
xdotool key Escape
e2e_wait_exit "$pid"
e2e_expect_eq "Escape after the box ends with 0" 0 "$E2E_EXIT"

# --- The demo running: minimised, covered whole, partly covered.
e2e_pointer_to 200 200
e2e_launch "$roms" "$program"
first=$E2E_PID
wid=$(e2e_find_window "$first") || e2e_abort "no window: $(e2e_stderr_of "$first")"
e2e_wait_pixel "$wid" 0 0 000080 || e2e_abort "no first frame"
e2e_geometry "$wid"
read -r x0 y0 w0 h0 <<<"$X $Y $WIDTH $HEIGHT"

# second_start WHAT: another copy, which ends with 0 and says nothing.
second_start() {
    e2e_launch "$roms" "$program"
    local second=$E2E_PID
    e2e_wait_exit "$second"
    e2e_expect_eq "$1: the second start ends with 0" 0 "$E2E_EXIT"
    e2e_expect_eq "$1: and says nothing" "" "$(e2e_stderr_of "$second")"
}

xdotool windowminimize "$wid"
_minimised() { [ "$(map_state "$wid")" != IsViewable ]; }
e2e_poll _minimised || e2e_rig_fault "$wm did not minimise the window"
second_start "minimised"
_shown() { [ "$(map_state "$wid")" = IsViewable ]; }
e2e_poll _shown && e2e_log "ok: minimised: shown again" || e2e_fail "minimised: not shown again"
e2e_wait_pixel "$wid" 0 0 000080 && e2e_log "ok: minimised: its picture is on the screen" ||
    e2e_fail "minimised: its picture is not on the screen again"

# Another window over the whole of it.
(exec xlogo -geometry $((w0 + 120))x$((h0 + 120))+$((x0 - 60))+$((y0 - 60)) 2>/dev/null) &
E2E_PIDS+=($!)
logo=$!
_logo() { cover=$(xdotool search --onlyvisible --class xlogo 2>/dev/null | head -n 1); [ -n "$cover" ]; }
e2e_poll _logo || e2e_rig_fault "xlogo shows no window"
_covered() { [ "$(e2e_window_pixel "$wid" 0 0)" != 000080 ]; }
e2e_poll _covered || e2e_rig_fault "xlogo does not cover the window"
second_start "covered"
e2e_wait_pixel "$wid" 0 0 000080 && e2e_log "ok: covered: raised above the window over it" ||
    e2e_fail "covered: still under the window over it"

# The other window over its corner alone: the window is in sight and is left as it is.
xdotool windowsize "$cover" 40 40
# A manager may put the frame where the window was asked to go: the window is moved
# again by what it was off.
xdotool windowmove --sync "$cover" $((x0 - 20)) $((y0 - 20))
e2e_geometry "$cover"
xdotool windowmove --sync "$cover" $((2 * (x0 - 20) - X)) $((2 * (y0 - 20) - Y))
xdotool windowraise "$cover"
xdotool windowactivate "$cover" 2>/dev/null
_corner() {
    [ "$(e2e_window_pixel "$wid" 0 0)" != 000080 ] || return 1
    local X Y WIDTH HEIGHT
    e2e_geometry "$cover"
    [ $((X + WIDTH)) -lt $((x0 + w0 - 8)) ] && [ $((Y + HEIGHT)) -lt $((y0 + h0 - 8)) ]
}
e2e_poll _corner || e2e_rig_fault "xlogo ($(xdotool getwindowgeometry "$cover" | tr "\n" " ")) does not cover the window's corner alone (${w0}x$h0 at $x0,$y0; its corner $(e2e_window_pixel "$wid" 0 0))"
second_start "in sight"
sleep 1  # time for a raise, were there one
e2e_expect_eq "in sight: still under the window over its corner" "yes" \
    "$([ "$(e2e_window_pixel "$wid" 0 0)" != 000080 ] && echo yes || echo no)"
e2e_geometry "$wid"
e2e_expect_eq "in sight: where it was" "$x0,$y0" "$X,$Y"
kill -TERM "$logo"
e2e_focus "$wid"
xdotool key Escape
e2e_wait_exit "$first"
e2e_expect_eq "the first copy: Escape ends with 0" 0 "$E2E_EXIT"
e2e_finish
