#!/usr/bin/env bash
# The programs on a desktop: a real window manager (openbox or fluxbox) with the tint2
# panel, on a 640 x 480 screen. For each board's program:
# - opened at each corner of the screen and at --zoom 8, the window lies inside the
#   work area (the screen less the panel), with the keyboard focus without a click;
# - a burst of 300 motion events with the button held ends with the grabbed pixel
#   under the cursor;
# - 50 fast drags (motion events back to back, whole drags in one xdotool call) each
#   end with the grabbed pixel under the cursor, to the pixel;
# - a flick past the screen's edges leaves the window where it can be grabbed again;
# - Escape and SIGTERM end the program at once in the middle of a storm of motion;
# - and once, with --on-top, the window stays above a window raised over it.
# usage: desktop_e2e.sh WINDOW_MANAGER BUILD_DIR CONF_DIR BOARD...
source "$(dirname "$0")/harness.sh"
wm="$1" build="$2" confs="$3"
shift 3
# Time allowed from Escape or SIGTERM to the end of the program, in the middle of a
# storm of motion; it takes well under 100 ms, it took many seconds when each queued
# motion event made a move of its own.
quit_limit_ms=3000

e2e_start_xvfb
e2e_start_wm "$wm"
read -r area_x area_y area_w area_h <<<"$E2E_AREA"
screen_w=${E2E_SCREEN%x*} screen_h=${E2E_SCREEN#*x}

now_ms() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }

# open BOARD CURSOR_X CURSOR_Y [ARGS...]: starts the board's program with the cursor
# there; sets PID and WID and the geometry X, Y, WIDTH, HEIGHT.
open() {
    local board="$1" x="$2" y="$3"
    shift 3
    xdotool mousemove "$x" "$y"
    e2e_launch "$build/demo/$board" "$build/boards/$board/zoop-$board" "$@"
    PID=$E2E_PID
    WID=$(e2e_find_window "$PID") ||
        e2e_abort "$board: no window ($(ps -o stat= -p "$PID" || echo ended)): $(e2e_stderr_of "$PID")"
    e2e_geometry "$WID"
}

# close WHAT: Escape to the program of open (focused first, if it has lost the focus),
# which ends with 0.
close() {
    e2e_focus "$WID"
    xdotool key Escape
    e2e_wait_exit "$PID"
    e2e_expect_eq "$1: Escape ends with 0" 0 "$E2E_EXIT"
}

# expect_in_area WHAT: the window of open lies wholly inside the work area.
expect_in_area() {
    e2e_geometry "$WID"
    if [ "$X" -ge "$area_x" ] && [ "$Y" -ge "$area_y" ] &&
       [ $((X + WIDTH)) -le $((area_x + area_w)) ] && [ $((Y + HEIGHT)) -le $((area_y + area_h)) ]; then
        e2e_log "ok: $1: ${WIDTH}x$HEIGHT at $X,$Y inside the work area"
    else
        e2e_fail "$1: ${WIDTH}x$HEIGHT at $X,$Y is not inside the work area $E2E_AREA"
    fi
}

# expect_focus WHAT: the window of open has the keyboard focus (nobody clicked it).
expect_focus() {
    _has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WID" ]; }
    e2e_poll _has_focus && e2e_log "ok: $1: the keyboard focus without a click" ||
        e2e_fail "$1: no keyboard focus (it is on $(xdotool getwindowfocus 2>/dev/null))"
}

# expect_grabbable WHAT: at least a strip of 24 pixels (or the whole window, when
# smaller) of the window of open lies inside the work area each way, and a drag from
# a pixel there brings the window back to the middle of the screen.
expect_grabbable() {
    e2e_geometry "$WID"
    local left=$((X > area_x ? X : area_x)) top=$((Y > area_y ? Y : area_y))
    local right=$((X + WIDTH < area_x + area_w ? X + WIDTH : area_x + area_w))
    local bottom=$((Y + HEIGHT < area_y + area_h ? Y + HEIGHT : area_y + area_h))
    local strip_w=$((WIDTH < 24 ? WIDTH : 24)) strip_h=$((HEIGHT < 24 ? HEIGHT : 24))
    if [ $((right - left)) -lt "$strip_w" ] || [ $((bottom - top)) -lt "$strip_h" ]; then
        e2e_fail "$1: too little left in the work area: ${WIDTH}x$HEIGHT at $X,$Y"
        return
    fi
    local gx=$(((left + right) / 2 - X)) gy=$(((top + bottom) / 2 - Y))
    local to_x=$((screen_w / 2 - gx)) to_y=$((screen_h / 2 - gy))
    e2e_pointer_to $((X + gx)) $((Y + gy))
    xdotool mousedown 1
    xdotool mousemove $((screen_w / 2 + 7)) $((screen_h / 2 - 5)) mousemove $((screen_w / 2)) $((screen_h / 2))
    xdotool mouseup 1
    e2e_wait_position "$WID" "$to_x" "$to_y" && e2e_log "ok: $1: grabbed again at $gx,$gy and dragged back" ||
        e2e_fail "$1: dragged from $gx,$gy to $to_x,$to_y, it is at $X,$Y"
}

# kept START LENGTH AREA_START AREA_LENGTH: where the window's span lies after a drag
# left it at START: moved in just far enough to keep 24 pixels (or all of a shorter
# span) inside the work area.
kept() {
    local start="$1" length="$2" kept=$(($2 < 24 ? $2 : 24))
    local lowest=$(($3 + kept - length)) highest=$(($3 + $4 - kept))
    echo $((start < lowest ? lowest : start > highest ? highest : start))
}

# storm_then BOARD HOW: with the button held on the window, a storm of motion runs
# while HOW (Escape or SIGTERM) asks the program to end; it must end with 0 at once.
storm_then() {
    local board="$1" how="$2"
    open "$board" $((screen_w / 2)) $((screen_h / 2))
    e2e_pointer_to $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    xdotool mousedown 1
    local i moves="$E2E_WORK/storm.xdo"
    for ((i = 1; i <= 3000; i++)); do echo "mousemove $((100 + (i * 3) % 400)) $((100 + (i * 7) % 300))"; done >"$moves"
    xdotool - <"$moves" &
    local storm=$!
    E2E_PIDS+=("$storm")
    sleep 0.3
    local asked
    asked=$(now_ms)
    if [ "$how" = Escape ]; then xdotool key Escape; else kill -TERM "$PID"; fi
    e2e_wait_exit "$PID"
    local took=$(($(now_ms) - asked))
    kill "$storm" 2>/dev/null
    wait "$storm" 2>/dev/null
    xdotool mouseup 1
    # The rest of the storm and the release went to the desktop: fluxbox takes the
    # pointer for a moment then, and maps no new window until it lets go.
    _pointer_free() { xdotool mousemove 7 7; [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:7 y:7" ]; }
    e2e_poll _pointer_free || e2e_log "$board: the pointer stays held after the storm"
    e2e_expect_eq "$board: $how in a storm of motion ends with 0" 0 "$E2E_EXIT"
    [ "$took" -le "$quit_limit_ms" ] && e2e_log "ok: $board: $how ended it in a storm of motion after $took ms" ||
        e2e_fail "$board: $how in a storm of motion took $took ms"
}

# --on-top: the window stays above another window that is raised over it (the first
# board's program).
source "$confs/$1.conf"
read -r fx fy fcolour <<<"${frame_pixels[0]}"
open "$1" $((screen_w / 2)) $((screen_h / 2)) --on-top
on_top=$WID
e2e_wait_pixel "$on_top" "$fx" "$fy" "$fcolour" || e2e_fail "--on-top: no first game frame"
xmessage -geometry 200x150+$((X - 50))+$((Y - 40)) -title zoop-cover "a window over the program" &
cover=$!
E2E_PIDS+=("$cover")
_cover() { cover_wid=$(xdotool search --onlyvisible --name '^zoop-cover$' 2>/dev/null | head -n 1); [ -n "$cover_wid" ]; }
e2e_poll _cover || e2e_abort "no covering window"
xdotool windowactivate --sync "$cover_wid" 2>/dev/null || xdotool windowraise "$cover_wid"
# The first game frame's pixel still shows where the other window lies over it.
if e2e_wait_pixel "$on_top" "$fx" "$fy" "$fcolour"; then
    e2e_log "ok: --on-top: the window shows its picture over the window raised over it"
else
    e2e_fail "--on-top: ($fx, $fy) shows $(e2e_window_pixel "$on_top" "$fx" "$fy"), not the frame's $fcolour, under the other window ($(xprop -id "$on_top" _NET_WM_STATE))"
fi
kill "$cover"
close "--on-top"

for board in "$@"; do
    source "$confs/$board.conf"
    width=${window_size%x*} height=${window_size#*x}

    # --- Where it opens ------------------------------------------------------------
    for corner in "0 0" "$((screen_w - 1)) 0" "0 $((screen_h - 1))" "$((screen_w - 1)) $((screen_h - 1))"; do
        open "$board" $corner
        expect_in_area "$board opened at ($corner)"
        [ "$wm" = openbox ] && expect_focus "$board opened at ($corner)"
        close "$board opened at ($corner)"
    done
    open "$board" $((screen_w / 2)) $((screen_h / 2)) --zoom 8
    expect_in_area "$board at --zoom 8"
    if [ $((width * 8)) -gt "$area_w" ] || [ $((height * 8)) -gt "$area_h" ]; then
        grep -q "does not fit" <<<"$(e2e_stderr_of "$PID")" && e2e_log "ok: $board at --zoom 8 says it is smaller" ||
            e2e_fail "$board at --zoom 8 did not say that the zoom does not fit: $(e2e_stderr_of "$PID")"
    else
        e2e_expect_eq "$board at --zoom 8: the whole size, nothing said" "$((width * 8))x$((height * 8)) " \
            "${WIDTH}x$HEIGHT $(e2e_stderr_of "$PID")"
    fi
    close "$board at --zoom 8"

    # --- Drags -----------------------------------------------------------------------
    open "$board" $((screen_w / 2)) $((screen_h / 2))
    expect_focus "$board"
    # A burst of 300 moves ending at (500, 400), grabbed in the middle.
    e2e_pointer_to $((X + width / 2)) $((Y + height / 2))
    xdotool mousedown 1
    for ((i = 1; i <= 300; i++)); do echo "mousemove $((400 + (i * 3) % 400)) $((300 + (i * 7) % 400))"; done | xdotool -
    e2e_wait_position "$WID" $((500 - width / 2)) $((400 - height / 2))
    xdotool mouseup 1
    e2e_expect_eq "$board: after a burst of 300 moves the grabbed pixel is under the cursor" \
        "$((500 - width / 2)),$((400 - height / 2))" "$X,$Y"

    # 50 fast drags, each grabbed somewhere else and ending somewhere else inside the
    # work area, in three ways: two moves back to back, and the whole drag in one
    # call with one move or with two.
    missed=0
    for ((i = 0; i < 50; i++)); do
        e2e_geometry "$WID"
        gx=$(((i * 13 + 3) % width)) gy=$(((i * 7 + 5) % height))
        to_x=$((area_x + 5 + (i * 97) % (area_w - width - 10)))
        to_y=$((area_y + 5 + (i * 61) % (area_h - height - 10)))
        sx=$((X + gx)) sy=$((Y + gy)) ex=$((to_x + gx)) ey=$((to_y + gy))
        e2e_fast_drag $((i % 3)) "$sx" "$sy" "$ex" "$ey"
        if ! e2e_wait_position "$WID" "$to_x" "$to_y"; then
            missed=$((missed + 1))
            e2e_log "$board: drag $i (way $((i % 3))) grabbed at $gx,$gy from $sx,$sy to $ex,$ey: window at $X,$Y, not $to_x,$to_y"
        fi
    done
    e2e_expect_eq "$board: 50 fast drags with the grabbed pixel under the cursor at the end" 0 "$missed"

    # Flicks past the screen's edges, the whole drag in one call: the cursor stops at
    # the edge, the window with it, then moves in as far as keeps a strip of 24 pixels
    # in the work area.
    for flick in "-5000 -5000" "$((screen_w / 2)) 5000" "5000 $((screen_h / 2))"; do
        read -r fx fy <<<"$flick"
        cx=$((fx < 0 ? 0 : fx >= screen_w ? screen_w - 1 : fx))
        cy=$((fy < 0 ? 0 : fy >= screen_h ? screen_h - 1 : fy))
        want_x=$(kept $((cx - width / 2)) "$width" "$area_x" "$area_w")
        want_y=$(kept $((cy - height / 2)) "$height" "$area_y" "$area_h")
        e2e_geometry "$WID"
        e2e_pointer_to $((X + width / 2)) $((Y + height / 2))
        xdotool mousemove $((X + width / 2)) $((Y + height / 2)) mousedown 1 mousemove -- "$fx" "$fy" mouseup 1
        e2e_wait_position "$WID" "$want_x" "$want_y"
        e2e_expect_eq "$board flicked to ($flick): kept grabbable" "$want_x,$want_y" "$X,$Y"
        expect_grabbable "$board flicked to ($flick)"
    done
    close "$board"

    # --- Ending it in a storm of motion -------------------------------------------
    storm_then "$board" Escape
    storm_then "$board" SIGTERM
done
e2e_finish
