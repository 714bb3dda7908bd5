#!/usr/bin/env bash
# A board's program losing its X display at a given moment: the server killed during
# the splash, while playing or with the "Error" box open, or the window destroyed by
# another program while playing (no window manager). Each time the program ends within
# a few seconds with status 1 and one line that says so, leaves no process behind, and
# a sanitizer build reports nothing.
# usage: display_loss_e2e.sh PROGRAM DEMO_ROM_FOLDER BOARD_CONF MOMENT...
#   MOMENT: splash | playing | box | window-destroyed
source "$(dirname "$0")/harness.sh"
program=$(realpath "$1")
roms="$2"
source "$3"
shift 3

_box_open() { e2e_window_titles | grep -qx Error; }

empty="$E2E_WORK/empty"
mkdir -p "$empty"
set -- ${frame_pixels[0]} "$@"
frame_x=$1 frame_y=$2 frame_colour=$3
shift 3
for moment in "$@"; do
    e2e_start_xvfb
    xdotool mousemove 200 150
    folder="$roms"
    [ "$moment" = box ] && folder="$empty"
    e2e_launch "$folder" "$program"
    pid=$E2E_PID
    wid=$(e2e_find_window "$pid") || e2e_abort "$moment: no window: $(e2e_stderr_of "$pid")"
    case "$moment" in
        splash) ;;
        playing | window-destroyed)
            e2e_wait_pixel "$wid" "$frame_x" "$frame_y" "$frame_colour" || e2e_fail "$moment: no game frame" ;;
        box) e2e_poll _box_open || e2e_fail "$moment: no \"Error\" box" ;;
        *) e2e_abort "unknown moment '$moment'" ;;
    esac
    left=$(e2e_descendants "$pid")
    if [ "$moment" = window-destroyed ]; then
        xdotool windowclose "$wid"
    else
        kill -KILL "$E2E_XVFB_PID"
    fi
    e2e_wait_exit "$pid"
    e2e_expect_eq "$moment: ends with 1" 1 "$E2E_EXIT"
    said=$(e2e_stderr_of "$pid" | grep -v '^Zoop .*: these ROM files\|^  [a-z]')
    case "$moment:$said" in
        window-destroyed:*": the display "*" refused a request ("*) e2e_log "ok: $moment: says so" ;;
        *:*": lost the connection to the display "*) e2e_log "ok: $moment: says so" ;;
        *) e2e_fail "$moment: no line about the display: $said" ;;
    esac
    e2e_expect_eq "$moment: one line and no sanitizer report" 1 "$(printf '%s\n' "$said" | grep -c .)"
    stayed=""
    for p in $left; do e2e_alive "$p" && stayed+=" $p($(ps -o comm= -p "$p"))"; done
    [ -z "$stayed" ] && e2e_log "ok: $moment: no process left behind" || e2e_fail "$moment: left behind:$stayed"
done
e2e_finish
