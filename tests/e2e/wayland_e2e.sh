#!/usr/bin/env bash
# The programs on a Wayland compositor: weston, its X11 backend inside Xvfb, the
# programs with DISPLAY unset. For each board's program: the window is shown (its
# buffer attached, its app id the program's command, the compositor's picture shows the splash), a drag moves it (the
# compositor moves a client's window), Escape ends it with 0, and nothing of window
# decorations was said. Then, where no window
# can be shown (no compositor and no X display; a window without a surface), the
# program says so and ends, and holds no lock: the next start shows its window.
# usage: wayland_e2e.sh BUILD_DIR CONF_DIR BOARD...
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/weston.sh"
build=$(realpath "$1") confs="$2"
shift 2
boards=("$@")

e2e_start_xvfb
weston_start
socket=$WESTON_SOCKET

# wayland_launch BOARD [ENV...]: the board's program as a Wayland client (E2E_PID);
# WAYLAND_DEBUG shows its requests in its standard error. It runs in a folder without
# ROM files, so that the splash stays; with no dialog program on PATH the missing-ROM
# report goes to standard error.
empty="$E2E_WORK/no-roms"
mkdir -p "$empty"
wayland_launch() {
    local board="$1"
    shift
    (cd "$empty" && unset DISPLAY &&
        exec env WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland WAYLAND_DEBUG=client \
            PATH="$E2E_WORK/no-programs" "$@" "$build/boards/$board/zoop-$board" \
            2>"$E2E_WORK/stderr.$BASHPID") &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
}

# splash_box COLOUR: "X Y" of the top-left corner of the part of the compositor's
# picture in COLOUR (the splash's title), or nothing.
splash_box() {
    local shot="$E2E_WORK/weston.png"
    e2e_screenshot "$shot"
    convert "$shot" -fill black +opaque "#$1" -trim -format '%X %Y %w' info: 2>/dev/null |
        awk '$3 > 1 {sub(/^\+/, "", $1); sub(/^\+/, "", $2); print $1, $2}'
}

# splash_colour BOARD: the colour of the first splash pixel of the board's data that
# is neither black nor white (the compositor draws a white pointer).
splash_colour() {
    source "$confs/$1.conf"
    local pixel
    for pixel in "${splash_pixels[@]}"; do
        case "${pixel##* }" in 000000 | ffffff) ;; *) echo "${pixel##* }"; return ;; esac
    done
}

for board in "${boards[@]}"; do
    colour=$(splash_colour "$board")
    xdotool mousemove 320 240
    wayland_launch "$board"
    program=$E2E_PID
    _attached() { grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$E2E_WORK/stderr.$program" 2>/dev/null; }
    e2e_poll _attached && e2e_log "ok: $board: its buffer attached" ||
        e2e_fail "$board: no buffer attached: $(grep -v '^\[' "$E2E_WORK/stderr.$program" | head -n 5)"
    # The app id a compositor's rules know it by (sway: for_window [app_id="^zoop-"]).
    grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"zoop-$board\")" "$E2E_WORK/stderr.$program" &&
        e2e_log "ok: $board: its app id is zoop-$board" ||
        e2e_fail "$board: no app id zoop-$board: $(grep -o 'set_app_id([^)]*)' "$E2E_WORK/stderr.$program")"
    # The compositor draws the pointer over the windows: out of the way first.
    _splash_seen() { xdotool mousemove 639 479; box=$(splash_box "$colour"); [ -n "$box" ]; }
    if ! e2e_poll _splash_seen; then
        e2e_fail "$board: the compositor shows no splash (#$colour)"
        kill -TERM "$program"
        e2e_wait_exit "$program"
        continue
    fi
    e2e_log "ok: $board: the splash is shown, its title at $box"
    read -r sx sy <<<"$box"

    # A drag from the splash's title. The pointer is put there first, and the client
    # must see it there: else the press would land elsewhere, and nothing the program
    # does would be tested.
    stderr="$E2E_WORK/stderr.$program"
    weston_place_pointer "$program" "$stderr" $((sx + 1)) $((sy + 1)) || e2e_rig_fault "$board: $WESTON_SAID"
    e2e_log "ok: $board: $WESTON_SAID"
    read -r ox oy <<<"$(weston_origin "$program")"
    # The press asks the compositor to move the window, which then follows the pointer
    # by as much as it moves.
    xdotool mousedown 1
    _asked_to_move() { grep -q 'xdg_toplevel@[0-9]*\.move(' "$stderr"; }
    if e2e_poll _asked_to_move; then
        e2e_log "ok: $board: the press on its window asked the compositor to move it"
        sleep 0.3  # for the compositor to take the request
        xdotool mousemove $((sx + 30)) $((sy + 20))
        sleep 0.1
        xdotool mousemove $((sx + 71)) $((sy + 43))
        sleep 0.1
        xdotool mouseup 1
        _moved() { [ "$(weston_origin "$program")" = "$((ox + 70)) $((oy + 42))" ]; }
        e2e_poll _moved && e2e_log "ok: $board: the drag by 70,42 moved the window from $ox,$oy by as much" ||
            e2e_fail "$board: a drag by 70,42 from $ox,$oy left the window at $(weston_origin "$program")"
        _dragged() { _splash_seen && [ "$box" = "$((sx + 70)) $((sy + 42))" ]; }
        e2e_poll _dragged && e2e_log "ok: $board: the splash's title is shown at its new place" ||
            e2e_fail "$board: after a drag by 70,42 the splash's title is at '$box', was at $sx $sy"
    else
        xdotool mouseup 1
        grep -q 'wl_pointer@[0-9]*\.button(' "$stderr" ||
            e2e_rig_fault "$board: the press did not reach the program: it saw no button of the pointer that was on its window"
        e2e_fail "$board: the drag does not start: a press on its window (at $((sx + 1 - ox)),$((sy + 1 - oy)) of it) did not ask the compositor to move it"
    fi

    weston_wait_keyboard "$stderr" || e2e_rig_fault "$board: weston did not give its window the keyboard focus"
    xdotool key Escape
    e2e_wait_exit "$program"
    e2e_expect_eq "$board: Escape ends with 0" 0 "$E2E_EXIT"
    # A window without decorations does not load the decoration library, whose plugins
    # would be looked for and talked of at each start.
    e2e_expect_eq "$board: nothing of window decorations said" "" \
        "$(grep -v '^\[' "$stderr" | grep -i -e 'plugin' -e 'decoration' -e 'libdecor')"
done

# --- Where no window can be shown ---------------------------------------------------
board="${boards[0]}"
colour=$(splash_colour "$board")
for failing in "no compositor and no X display" "a window without a surface"; do
    if [ "$failing" = "no compositor and no X display" ]; then
        (cd "$empty" && unset DISPLAY &&
            exec env WAYLAND_DISPLAY=no-such-compositor "$build/boards/$board/zoop-$board" \
                2>"$E2E_WORK/stderr.$BASHPID") &
    else
        # SDL's surface of a window is made by a renderer on Wayland; this hint forbids it.
        wayland_launch "$board" SDL_FRAMEBUFFER_ACCELERATION=0
    fi
    started=$!
    e2e_wait_exit "$started"
    said=$(grep -v -e '^\[' "$E2E_WORK/stderr.$started")
    [ "$E2E_EXIT" != timeout ] && e2e_log "ok: $failing: ended (status $E2E_EXIT)" ||
        e2e_fail "$failing: still running"
    grep -q -e "cannot open display" -e "cannot show a window" <<<"$said" &&
        e2e_log "ok: $failing: says '$said'" || e2e_fail "$failing: said '$said'"
    # No lock is left behind: the next start shows its window.
    wayland_launch "$board"
    next=$E2E_PID
    e2e_poll _splash_seen && e2e_log "ok: after $failing the next start shows its window" ||
        e2e_fail "after $failing the next start shows nothing: $(grep -v '^\[' "$E2E_WORK/stderr.$next" | head -n 3)"
    weston_wait_keyboard "$E2E_WORK/stderr.$next" ||
        e2e_rig_fault "after $failing: weston did not give the next start's window the keyboard focus"
    xdotool key Escape
    e2e_wait_exit "$next"
    e2e_expect_eq "after $failing: Escape ends with 0" 0 "$E2E_EXIT"
done
e2e_finish
