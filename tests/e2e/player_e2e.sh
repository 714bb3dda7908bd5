#!/usr/bin/env bash
# What a player keeps and uses, on the test board's program in a real X server: the
# settings file (zoom from the file, the command line winning both ways, a bad line
# named and left out, the rest taken, the place remembered), pause, F12's screenshot (equal to the window, and a
# folder that cannot be written), and a (virtual) game pad plugged in while playing.
# usage: player_e2e.sh PROGRAM DEMO_ROM_FOLDER VIRTUAL_PAD_LIBRARY
source "$(dirname "$0")/harness.sh"
program="$1"
roms="$2"
pad_library="$3"

e2e_start_xvfb
settings="$XDG_CONFIG_HOME/zoop/zoop.ini"
mkdir -p "$(dirname "$settings")"
export HOME="$E2E_WORK/home"
mkdir -p "$HOME"

# start [ARGS...]: launches the program with the cursor at (200, 150) and finds its
# window (WID). With PAD set, the virtual pad is loaded into it, driven through $PAD.
start() {
    xdotool mousemove 200 150
    if [ -n "${PAD:-}" ]; then
        e2e_launch "$roms" /usr/bin/env ZOOP_TEST_PAD_FIFO="$PAD" LD_PRELOAD="$pad_library" \
            "$(realpath "$program")" "$@"
    else
        e2e_launch "$roms" "$program" "$@"
    fi
    pid=$E2E_PID
    wid=$(e2e_find_window "$pid") || e2e_abort "no window: $(e2e_stderr_of "$pid")"
}
first_frame() {
    e2e_wait_pixel "$wid" 0 0 000080 || e2e_fail "no first frame"
}
quit() {
    xdotool key Escape
    e2e_wait_exit "$pid"
    e2e_expect_eq "$1: Escape ends with 0" "0" "$E2E_EXIT"
}

# --- Settings: the file's zoom, and the command line's over it.
printf '[common]\nzoom = 2\n[test-program]\nzoom = 3\n' >"$settings"
start
e2e_geometry "$wid"
e2e_expect_eq "zoom = 3 in the file: a 3x window" "168x216" "${WIDTH}x$HEIGHT"
quit "zoom from the file"
start --zoom 2
e2e_geometry "$wid"
e2e_expect_eq "--zoom 2 wins over the file" "112x144" "${WIDTH}x$HEIGHT"
quit "zoom from the command line"

# --- A bad line is named, and the program starts with the file's other lines.
printf '\357\273\277[common]\nzoom = 2\nzoom = 30\non-top = yes\n' >"$settings"
start --no-on-top
e2e_geometry "$wid"
e2e_expect_eq "a bad line is left out, the one before it taken" "112x144" "${WIDTH}x$HEIGHT"
quit "a bad line"
e2e_expect_eq "a bad line is named" \
    "Zoop Test: $settings:3: zoom needs a whole number from 1 to 8; the line is ignored" \
    "$(e2e_stderr_of "$pid")"

# --- remember-place: the window reopens where it was left, not at the cursor.
printf '# mine\n[test-program]\nremember-place = yes\n' >"$settings"
start
first_frame
e2e_geometry "$wid"
e2e_expect_eq "the first time at the cursor" "172,114" "$X,$Y"
e2e_drag "$wid" 20 20 101 -53
e2e_wait_position "$wid" 273 61
quit "remember-place"
e2e_expect_eq "the place kept in the file, the rest as it was" \
    "$(printf '# mine\n[test-program]\nremember-place = yes\nplace = 273 61')" "$(cat "$settings")"
start
e2e_geometry "$wid"
e2e_expect_eq "reopens where it was left" "273,61" "$X,$Y"
quit "reopened"
rm -f "$settings"

# --- Pause: the picture dims and stands still; the same key resumes; Escape quits.
start
first_frame
xdotool key p
e2e_wait_pixel "$wid" 0 0 000040 && e2e_log "ok: P dims the picture" || e2e_fail "P did not dim the picture"
xdotool keydown Right
sleep 0.5
e2e_expect_eq "paused, the marker stands still" "7f7f00" "$(e2e_window_pixel "$wid" 26 34)"
xdotool keyup Right
xdotool key Pause
e2e_wait_pixel "$wid" 0 0 000080 && e2e_log "ok: Pause resumes" || e2e_fail "Pause did not resume"
e2e_expect_eq "resumed, the marker where it was" "ffff00" "$(e2e_window_pixel "$wid" 26 34)"
xdotool key p
e2e_wait_pixel "$wid" 0 0 000040 || e2e_fail "P did not pause again"
quit "paused"

# --- F12: a PNG equal to the window's picture, in the pictures folder.
pictures="$HOME/Shots"
printf 'XDG_PICTURES_DIR="$HOME/Shots"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
printf '[common]\nzoom = 2\n' >"$settings"
start
first_frame
xdotool key F12
shot_path() { ls "$pictures"/zoop-test-*.png 2>/dev/null | head -n 1; }
_shot() { [ -n "$(shot_path)" ]; }
e2e_poll _shot || e2e_fail "F12 wrote no file in $pictures"
shot=$(shot_path)
e2e_geometry "$wid"
# Once the frame's flash is over (150 ms), the window shows the picture saved.
_as_saved() {
    e2e_screenshot "$E2E_WORK/screen.png"
    convert "$E2E_WORK/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$E2E_WORK/window.png"
    [ "$(compare -metric AE "$shot" "$E2E_WORK/window.png" null: 2>&1)" = 0 ]
}
e2e_poll _as_saved && e2e_log "ok: the screenshot is the window's picture" ||
    e2e_fail "the screenshot is not the window's picture: $(compare -metric AE "$shot" "$E2E_WORK/window.png" null: 2>&1) pixels differ"
e2e_expect_eq "the screenshot at the window's size" "112x144" "$(identify -format '%wx%h' "$shot")"
xdotool key F12
_two() { [ "$(ls "$pictures" | wc -l)" -eq 2 ]; }
e2e_poll _two && e2e_log "ok: a second shot, a second file" || e2e_fail "the second F12 wrote no new file"
quit "screenshots"
e2e_expect_eq "it says where" "Zoop Test: screenshot saved to $shot" "$(e2e_stderr_of "$pid" | head -n 1)"

# A folder that cannot be written: said, and play goes on.
printf 'XDG_PICTURES_DIR="$HOME/a-file/Shots"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
touch "$HOME/a-file"
rm -f "$settings"
start
first_frame
xdotool key F12
_said() { e2e_stderr_of "$pid" | grep -q "screenshot not saved"; }
e2e_poll _said && e2e_log "ok: an unwritable folder is reported" || e2e_fail "no report of the unwritable folder: $(e2e_stderr_of "$pid")"
xdotool keydown Right
e2e_wait_pixel "$wid" 26 34 000080 && e2e_log "ok: play goes on" || e2e_fail "play stopped after the failed screenshot"
xdotool keyup Right
quit "unwritable pictures folder"

# --- A game pad plugged in while playing: its d-pad moves the marker as the arrows do.
pad="$E2E_WORK/pad"
mkfifo "$pad"
PAD="$pad"
start
first_frame
e2e_expect_eq "the marker where it starts" "ffff00" "$(e2e_window_pixel "$wid" 26 34)"
exec 7>"$pad"
echo plug >&7
sleep 0.3
echo press down >&7
e2e_wait_pixel "$wid" 26 34 000080 && e2e_log "ok: the pad's d-pad moves the marker" || e2e_fail "the d-pad did not move the marker"
echo release down >&7
echo unplug >&7
sleep 0.3
window_picture() {
    local X Y WIDTH HEIGHT
    e2e_geometry "$wid"
    e2e_screenshot "$E2E_WORK/screen.png"
    convert "$E2E_WORK/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$1"
}
window_picture "$E2E_WORK/before.png"
echo plug >&7
sleep 0.3
echo press right >&7
_moved() { window_picture "$E2E_WORK/now.png"; [ "$(compare -metric AE "$E2E_WORK/before.png" "$E2E_WORK/now.png" null: 2>&1)" != 0 ]; }
e2e_poll _moved && e2e_log "ok: plugged in again, it plays" || e2e_fail "the pad plugged in again did not play"
echo release right >&7
exec 7>&-
quit "game pad"
PAD=""

e2e_finish
