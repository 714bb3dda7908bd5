#!/usr/bin/env bash
# The shell in a real X server, on the test board's program: the window centred on the
# cursor, borderless and off the taskbar; the splash; a second copy refused; the
# first frame; a key that moves the marker; a drag; Escape ending with result 0.
# Without a display (none named, or one that does not exist) it says which and ends
# at once with a non-zero status, holding no lock.
# usage: test_program_e2e.sh PROGRAM DEMO_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
program="$1"
roms="$2"

e2e_start_xvfb
xdotool mousemove 200 150
e2e_launch "$roms" "$program"
first=$E2E_PID
wid=$(e2e_find_window "$first") || e2e_abort "no window: $(e2e_stderr_of "$first")"

e2e_geometry "$wid"
e2e_expect_eq "window centred on the cursor, at its size" "172,114 56x72" "$X,$Y ${WIDTH}x$HEIGHT"
e2e_expect_eq "borderless" "0x2, 0x0, 0x0" "$(xprop -id "$wid" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f1-3)"
case "$(xprop -id "$wid" _NET_WM_STATE)" in
    *_NET_WM_STATE_SKIP_TASKBAR*) e2e_log "ok: no taskbar entry" ;;
    *) e2e_fail "the window asks for a taskbar entry" ;;
esac

# The splash: "ZOOP TEST" is 31 wide, so its 'Z' starts at x = 12; the marker picture at (26, 14).
e2e_wait_pixel "$wid" 12 2 ffffff && e2e_log "ok: splash title" || e2e_fail "splash title not drawn"
e2e_expect_eq "left of the title is black" "000000" "$(e2e_window_pixel "$wid" 11 2)"
e2e_expect_eq "splash picture from the sprite sheet" "ffff00" "$(e2e_window_pixel "$wid" 27 15)"

# A second copy ends at once with result 0 and leaves the first alone.
e2e_launch "$roms" "$program"
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "second copy ends with 0" "0" "$E2E_EXIT"
e2e_geometry "$wid"
e2e_expect_eq "first window stays" "172,114" "$X,$Y"

# After the start delay the frames replace the splash: background, marker at (26, 34).
e2e_wait_pixel "$wid" 0 0 000080 && e2e_log "ok: first frame" || e2e_fail "no frame after the splash"
e2e_expect_eq "marker where it starts" "ffff00" "$(e2e_window_pixel "$wid" 26 34)"

# Holding Right moves the marker.
xdotool keydown Right
e2e_wait_pixel "$wid" 26 34 000080 && e2e_log "ok: Right moves the marker" || e2e_fail "Right did not move the marker"
xdotool keyup Right

# A drag by a pixel near the right edge moves the window by the drag.
e2e_geometry "$wid"
before_x=$X before_y=$Y
e2e_drag "$wid" 54 10 37 23
e2e_wait_position "$wid" $((before_x + 37)) $((before_y + 23))
e2e_expect_eq "drag moved the window" "$((before_x + 37)),$((before_y + 23))" "$X,$Y"

xdotool key Escape
e2e_wait_exit "$first"
e2e_expect_eq "Escape ends with 0" "0" "$E2E_EXIT"

free=900
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
for display in "" ":$free"; do
    locks="$E2E_WORK/locks$display"
    mkdir -p -m 700 "$locks"
    if [ -z "$display" ]; then
        what="no DISPLAY" expected="cannot open display: DISPLAY is not set"
        said=$(cd "$roms" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$locks" timeout 10 "$program" 2>&1)
    else
        what="DISPLAY=$display" expected="cannot open display \"$display\""
        said=$(cd "$roms" && env -u WAYLAND_DISPLAY DISPLAY="$display" XDG_RUNTIME_DIR="$locks" timeout 10 "$program" 2>&1)
    fi
    status=$?
    case "$status" in
        0|124) e2e_fail "$what: ended with $status (124: still running after 10 s)" ;;
        *) e2e_log "ok: $what ends at once with $status" ;;
    esac
    case "$said" in
        "$expected"*) e2e_log "ok: $what says: $said" ;;
        *) e2e_fail "$what: expected '$expected ...', got '$said'" ;;
    esac
    e2e_expect_eq "$what leaves no lock" "" "$(ls -A "$locks")"
done
e2e_finish
