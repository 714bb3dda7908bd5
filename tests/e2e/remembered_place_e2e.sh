#!/usr/bin/env bash
# A remembered place that is no longer on the screen (left on a larger screen, or the
# settings file naming a place far off it, partly off a corner, or under the panel)
# opens the window wholly inside the work area, under a real window manager with the
# tint2 panel; a place inside the work area is kept to the pixel.
# usage: remembered_place_e2e.sh WINDOW_MANAGER PROGRAM DEMO_ROM_FOLDER SECTION
source "$(dirname "$0")/harness.sh"
wm="$1" program="$2" roms="$3" section="$4"
settings_of() { printf '[%s]\nremember-place = yes\n%s' "$section" "${1:+place = $1$'\n'}"; }

# The place left on a larger screen, near its bottom right corner, by a drag.
E2E_SCREEN=1280x1024 e2e_start_xvfb
settings="$XDG_CONFIG_HOME/zoop/zoop.ini"
mkdir -p "$(dirname "$settings")"
settings_of "" >"$settings"
xdotool mousemove 200 150
e2e_launch "$roms" "$program"
WID=$(e2e_find_window "$E2E_PID") || e2e_abort "no window: $(e2e_stderr_of "$E2E_PID")"
e2e_geometry "$WID"
e2e_drag "$WID" 10 10 $((1100 - X)) $((900 - Y))
e2e_wait_position "$WID" 1100 900 || e2e_abort "the drag did not carry the window to 1100,900"
xdotool key Escape
e2e_wait_exit "$E2E_PID"
e2e_expect_eq "the place left on the larger screen is kept in the file" "1100 900" \
    "$(sed -n 's/^place = //p' "$settings")"

e2e_start_xvfb
e2e_start_wm "$wm"
read -r area_x area_y area_w area_h <<<"$E2E_AREA"
screen_w=${E2E_SCREEN%x*} screen_h=${E2E_SCREEN#*x}

# open [PLACE]: starts the program with "place = PLACE" remembered (or the file as it
# is), the cursor elsewhere, and sets WID and the geometry X, Y, WIDTH, HEIGHT.
open() {
    [ -z "${1:-}" ] || settings_of "$1" >"$settings"
    xdotool mousemove $((screen_w / 2)) $((screen_h / 2))
    e2e_launch "$roms" "$program"
    PID=$E2E_PID
    WID=$(e2e_find_window "$PID") || e2e_abort "no window: $(e2e_stderr_of "$PID")"
    # The window manager may move a window once it has mapped it: the place it settles at.
    local before=""
    _settled() {
        sleep 0.2
        e2e_geometry "$WID"
        [ "$before" = "$X,$Y" ] && return 0
        before="$X,$Y"
        return 1
    }
    e2e_poll _settled || e2e_fail "${1:-the place left}: the window does not settle"
}
# expect_in_area WHAT: the window of open lies wholly inside the work area.
expect_in_area() {
    if [ "$X" -ge "$area_x" ] && [ "$Y" -ge "$area_y" ] &&
       [ $((X + WIDTH)) -le $((area_x + area_w)) ] && [ $((Y + HEIGHT)) -le $((area_y + area_h)) ]; then
        e2e_log "ok: $1: ${WIDTH}x$HEIGHT at $X,$Y inside the work area"
    else
        e2e_fail "$1: ${WIDTH}x$HEIGHT at $X,$Y is not inside the work area $E2E_AREA"
    fi
}
close() {
    e2e_focus "$WID"
    xdotool key Escape
    e2e_wait_exit "$PID"
    e2e_expect_eq "$1: Escape ends with 0" 0 "$E2E_EXIT"
}

# The place left on the larger screen, now on a smaller one.
open
expect_in_area "the place left on a larger screen"
close "the place left on a larger screen"

# A place inside the work area is where the window opens.
inside_x=$((area_x + 37)) inside_y=$((area_y + 29))
open "$inside_x $inside_y"
e2e_expect_eq "a remembered place inside the work area is kept" "$inside_x,$inside_y" "$X,$Y"
close "inside"

# Places off the screen: far right (a larger screen's), far left and above, across the
# bottom right corner, and over the panel along the bottom.
for place in "5000 40" "-3000 -2000" "$((screen_w - 20)) $((screen_h - 20))" \
             "$((area_x + 100)) $((screen_h - 4))" "40 5000"; do
    open "$place"
    expect_in_area "place = $place"
    close "place = $place"
done
e2e_finish "remembered place ($wm)"
