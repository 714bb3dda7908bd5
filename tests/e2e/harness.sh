# End-to-end harness: a real X server (Xvfb) without a window manager, the programs
# started in a folder, their window found and read with xdotool and ImageMagick.
# Source it from a test script:
#
#   source harness.sh
#   e2e_start_xvfb                          # DISPLAY set, torn down at exit
#   xdotool mousemove 200 150
#   e2e_launch "$roms" "$program"           # E2E_PID
#   wid=$(e2e_find_window "$E2E_PID") || e2e_abort "no window"
#   e2e_geometry "$wid"                     # X Y WIDTH HEIGHT
#   e2e_screenshot shot.png; e2e_pixel shot.png $((X + 3)) $((Y + 4))   # -> 00ff00
#   e2e_wait_pixels "$wid" "splash" "3 4 00ff00" "5 4 000000"   # both in one screenshot
#   e2e_drag "$wid" 50 10 80 30             # grab client (50,10), let go 80 right, 30 down
#   xdotool key Escape; e2e_wait_exit "$E2E_PID"   # E2E_EXIT: its exit code
#
# Every wait polls for its condition and gives up after E2E_TIMEOUT seconds.

set -uo pipefail

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_SCREEN=${E2E_SCREEN:-640x480}  # e2e_start_xvfb's screen
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/zoop-e2e.XXXXXX")
E2E_XVFB_PID=""
E2E_PIDS=()
E2E_FAILURES=0
# An address-sanitizer build of a program reports only its own leaks.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    [ -n "$E2E_XVFB_PID" ] && kill -TERM "$E2E_XVFB_PID" 2>/dev/null
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

e2e_log() { printf 'e2e: %s\n' "$*" >&2; }
e2e_fail() { e2e_log "FAILED: $*"; E2E_FAILURES=$((E2E_FAILURES + 1)); }
e2e_abort() { e2e_log "ABORTED: $*"; exit 1; }
# A precondition of the rig itself did not hold (the pointer not where it was put, a
# window manager or compositor not running, the focus not given): said as such, so that
# it is not taken for a fault of the program, and the test ends.
e2e_rig_fault() { e2e_log "RIG FAULT (the test rig, not the program): $*"; exit 1; }
# e2e_expect_eq WHAT EXPECTED ACTUAL
e2e_expect_eq() {
    if [ "$2" == "$3" ]; then e2e_log "ok: $1"; else e2e_fail "$1: expected '$2', got '$3'"; fi
}
e2e_finish() {
    if [ "$E2E_FAILURES" -ne 0 ]; then e2e_log "$E2E_FAILURES check(s) failed"; exit 1; fi
    e2e_log "all checks passed"; exit 0
}

# Runs "$@" until it succeeds or E2E_TIMEOUT seconds have passed.
e2e_poll() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

e2e_need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || e2e_abort "$tool is missing (the README's test command installs it)"
    done
}

# e2e_versions PACKAGE...: "PACKAGE VERSION, ..." as Debian's package database has them.
e2e_versions() {
    local package versions=()
    for package in "$@"; do
        versions+=("$package $(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || echo '?')")
    done
    local IFS=,
    echo "${versions[*]}" | sed 's/,/, /g'
}

# A private X server on a free display; no window manager, so placement is exact.
# Arguments go to Xvfb (-fp built-ins: no X core fonts but the built-in ones, as on a
# desktop without them). A second call replaces the server.
e2e_start_xvfb() {
    e2e_need Xvfb xdotool import convert xprop xwininfo
    if [ -n "$E2E_XVFB_PID" ]; then
        kill -TERM "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
    fi
    local fifo="$E2E_WORK/displayfd"
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset "$@" 3>"$fifo" 2>"$E2E_WORK/xvfb.log" &
    E2E_XVFB_PID=$!
    local number
    read -r -t "$E2E_TIMEOUT" number <"$fifo" || e2e_abort "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
    export DISPLAY=":$number"
    # With no window manager nothing has named the atom of the decoration hints yet,
    # and a client sets them only when it exists: name it, so borderless shows.
    xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0 && xprop -root -remove _MOTIF_WM_HINTS
    unset WAYLAND_DISPLAY
    # Each test has a display of its own, so that copies elsewhere do not count, its own
    # runtime folder, and its own (empty) settings folder, so that the user's settings
    # file does not count either.
    export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    export XDG_CONFIG_HOME="$E2E_WORK/config"
    mkdir -p "$XDG_CONFIG_HOME"
    e2e_log "Xvfb on $DISPLAY"
}

# e2e_launch FOLDER PROGRAM [ARGS...]: starts the program in FOLDER; sets E2E_PID.
# Its standard error goes to $E2E_WORK/stderr.<pid>.
# e2e_start_wm NAME: a real window manager (openbox, fluxbox) and the tint2 panel on
# the server of e2e_start_xvfb, each with a home of its own; waits until the manager
# runs and the panel's strut is out of the work area, and sets E2E_AREA to the work
# area: "X Y WIDTH HEIGHT".
e2e_start_wm() {
    e2e_need "$1" tint2
    local home="$E2E_WORK/wm-home"
    mkdir -p "$home"
    (HOME="$home" exec "$1" >"$E2E_WORK/wm.log" 2>&1) &
    E2E_PIDS+=($!)
    _e2e_wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
    e2e_poll _e2e_wm_runs || e2e_abort "$1 did not start: $(cat "$E2E_WORK/wm.log")"
    (HOME="$home" exec tint2 >"$E2E_WORK/tint2.log" 2>&1) &
    E2E_PIDS+=($!)
    local screen_height=${E2E_SCREEN#*x}
    _e2e_area() {
        E2E_AREA=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
        [ -n "$E2E_AREA" ] && [ "$(cut -d' ' -f4 <<<"$E2E_AREA")" -lt "$screen_height" ]
    }
    e2e_poll _e2e_area || e2e_abort "the work area of $1 does not leave out the panel: '$E2E_AREA' ($(cat "$E2E_WORK/tint2.log"))"
    # The manager may leave out its own toolbar first and the panel a moment later.
    local settled=""
    _e2e_area_settled() {
        sleep 0.5
        local before="$E2E_AREA"
        _e2e_area && [ "$E2E_AREA" = "$before" ] && [ "$settled" = "$E2E_AREA" ] && return 0
        settled="$E2E_AREA"
        return 1
    }
    e2e_poll _e2e_area_settled || e2e_abort "the work area of $1 does not settle: '$E2E_AREA'"
    e2e_log "$1 with tint2 on $DISPLAY; work area $E2E_AREA"
}

e2e_launch() {
    local folder="$1" program; shift
    program=$(realpath "$1"); shift
    (cd "$folder" && exec "$program" "$@" 2>"$E2E_WORK/stderr.$BASHPID") &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
}
e2e_stderr_of() { cat "$E2E_WORK/stderr.$1" 2>/dev/null; }

# Prints the id of the visible window of a process; fails if there is none in time.
# Polled often, not with xdotool's --sync (half a second a look), so that a picture
# shown only for a while (the splash) is still there when the window is found.
# xdotool ends on an X error when a window goes away while it looks: it looks again.
e2e_find_window() {
    local pid="$1" wid=""
    _e2e_window_of() { wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$wid" ]; }
    e2e_poll _e2e_window_of || return 1
    echo "$wid"
}

# Sets X, Y, WIDTH and HEIGHT of a window.
e2e_geometry() {
    local WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# e2e_wait_position WID X Y: waits until the window's corner is at (X, Y), since the
# server applies the program's last move after it has handled the last motion event;
# leaves X and Y as last read.
e2e_wait_position() {
    local wid="$1" want_x="$2" want_y="$3"
    _e2e_at() { e2e_geometry "$wid"; [ "$X,$Y" = "$want_x,$want_y" ]; }
    e2e_poll _e2e_at
}

# e2e_pointer_to X Y: moves the X pointer to (X, Y) and checks that it is there before
# anything is pressed (a window manager that holds the pointer for a moment keeps it
# elsewhere); a pointer that cannot be put there is a fault of the rig.
e2e_pointer_to() {
    _e2e_pointer_there() {
        xdotool mousemove "$1" "$2" 2>/dev/null
        [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)" = "x:$1 y:$2" ]
    }
    e2e_poll _e2e_pointer_there "$1" "$2" ||
        e2e_rig_fault "the pointer is at $(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2), not at $1,$2 where it was put"
}

# e2e_focus WID: gives the window the keyboard focus where it has not got it, and checks
# that it has, before keys are sent to it; a focus that cannot be given is a fault of
# the rig.
e2e_focus() {
    _e2e_focused() {
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null
        return 1
    }
    e2e_poll _e2e_focused "$1" ||
        e2e_rig_fault "the window $1 does not take the keyboard focus, which is on $(xdotool getwindowfocus 2>/dev/null)"
}

# e2e_fast_drag WAY SX SY EX EY: drags from (SX, SY) to (EX, EY) as fast as xdotool can,
# in one of three ways: 0 the press, two motion events back to back in one call (through
# a point off the straight line), then the release; 1 a whole drag in one call; 2 a whole
# drag in one call through that point.
e2e_fast_drag() {
    local way="$1" sx="$2" sy="$3" ex="$4" ey="$5"
    local mx=$(((sx + ex) / 2 + 3)) my=$(((sy + ey) / 2 - 2))
    # The pointer is put where the drag starts and checked first; the drag then starts
    # with a move to where the pointer already is, so that it is still one call.
    e2e_pointer_to "$sx" "$sy"
    case "$way" in
        0) xdotool mousemove "$sx" "$sy" mousedown 1
           xdotool mousemove "$mx" "$my" mousemove "$ex" "$ey"
           xdotool mouseup 1 ;;
        1) xdotool mousemove "$sx" "$sy" mousedown 1 mousemove "$ex" "$ey" mouseup 1 ;;
        2) xdotool mousemove "$sx" "$sy" mousedown 1 mousemove "$mx" "$my" mousemove "$ex" "$ey" mouseup 1 ;;
    esac
}

e2e_screenshot() { import -window root "$1"; }

# e2e_pixel FILE X Y: the pixel's colour as rrggbb (lower case).
e2e_pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1 | tr 'A-F' 'a-f'
}

# e2e_window_shot WID: a fresh screenshot of the window's client area, which
# e2e_shot_pixel then reads; one picture, so every pixel read from it is of one frame.
e2e_window_shot() {
    local X Y WIDTH HEIGHT
    rm -f "$E2E_WORK/shot.txt"
    e2e_geometry "$1" 2>/dev/null && [ -n "${WIDTH:-}" ] || return 1
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage -depth 8 txt:"$E2E_WORK/shot.txt"
}

# e2e_shot_pixel X Y: the pixel at client (X, Y) of the last e2e_window_shot, as rrggbb.
e2e_shot_pixel() {
    sed -n "s/^$1,$2: .*#\([0-9A-Fa-f]\{6\}\).*/\1/p" "$E2E_WORK/shot.txt" | head -n 1 | tr 'A-F' 'a-f'
}

# e2e_window_pixel WID X Y: a fresh screenshot's pixel at client (X, Y) of the window.
e2e_window_pixel() {
    e2e_window_shot "$1"
    e2e_shot_pixel "$2" "$3"
}

# e2e_wait_pixel WID X Y COLOUR: waits until the window shows COLOUR at client (X, Y).
e2e_wait_pixel() {
    e2e_wait_shot "$1" "$2 $3 $4"
}

# e2e_wait_shot WID "X Y COLOUR"...: waits until one screenshot of the window shows
# every one of the pixels; the last shot stays for e2e_shot_pixel.
e2e_wait_shot() {
    local wid="$1"; shift
    _e2e_shot_shows() {
        e2e_window_shot "$wid" || return 1
        local pixel
        for pixel in "$@"; do
            set -- $pixel
            [ "$(e2e_shot_pixel "$1" "$2")" == "$3" ] || return 1
        done
    }
    e2e_poll _e2e_shot_shows "$@"
}

# e2e_wait_pixels WID WHAT "X Y COLOUR"...: waits until one screenshot shows all the
# pixels (a picture shown only for a while, such as the splash, is seen as a whole),
# and logs each, with what the last shot showed where it differs.
e2e_wait_pixels() {
    local wid="$1" what="$2"; shift 2
    e2e_wait_shot "$wid" "$@"
    local pixel shown
    for pixel in "$@"; do
        set -- $pixel
        shown=$(e2e_shot_pixel "$1" "$2")
        if [ "$shown" == "$3" ]; then e2e_log "ok: $what ($pixel)"
        else e2e_fail "$what: ($pixel) not shown (last shot: '$shown')"; fi
    done
}

# e2e_drag WID GRAB_X GRAB_Y DX DY: presses the left button on client (GRAB_X, GRAB_Y),
# moves by (DX, DY) in unequal steps and lets go.
e2e_drag() {
    local X Y WIDTH HEIGHT
    e2e_geometry "$1"
    local sx=$((X + $2)) sy=$((Y + $3))
    e2e_pointer_to "$sx" "$sy"
    xdotool mousedown 1
    xdotool mousemove $((sx + $4 / 4)) $((sy + $5 / 4))
    xdotool mousemove $((sx + $4 * 2 / 3)) $((sy + $5 * 2 / 3))
    xdotool mousemove $((sx + $4)) $((sy + $5))
    xdotool mouseup 1
}

# e2e_wait_exit PID: waits for a process started by e2e_launch and sets E2E_EXIT to
# its exit code ("timeout" if it has not ended in time, after which it is killed).
e2e_wait_exit() {
    local pid="$1"
    # One look at its state: two could see it running, then sleeping, and take it for gone.
    _e2e_gone() {
        local state
        state=$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)
        [ "$state" != S ] && [ "$state" != R ] && [ "$state" != D ]
    }
    if ! e2e_poll _e2e_gone; then
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        E2E_EXIT=timeout
        return
    fi
    wait "$pid"
    E2E_EXIT=$?
}

# A starting gate for processes that are to start at the same instant:
#   e2e_gate_open "$E2E_WORK/go"
#   (e2e_at_gate "$E2E_WORK/go"; exec "$program") &    # a=$!, and likewise b
#   e2e_gate_release "$E2E_WORK/go" "$a" "$b" || e2e_fail "..."
# The test holds the FIFO open (until the next gate), so a process that comes late
# still finds its line rather than waiting for ever; e2e_gate_release waits until every process waits at
# the gate (its standard input is the FIFO), then lets them all go with one write, and
# fails, after letting them go, if one did not come in time.
E2E_GATE_FD=""
e2e_gate_open() {
    [ -z "$E2E_GATE_FD" ] || exec {E2E_GATE_FD}>&-
    mkfifo "$1" && exec {E2E_GATE_FD}<>"$1"
}
e2e_at_gate() { exec {E2E_GATE_FD}>&-; read -r _ <"$1"; }
e2e_gate_release() {
    local gate status=0
    gate=$(realpath "$1"); shift
    _e2e_all_at_gate() {
        local pid
        for pid in "$@"; do [ "$(readlink "/proc/$pid/fd/0" 2>/dev/null)" = "$gate" ] || return 1; done
    }
    e2e_poll _e2e_all_at_gate "$@" || status=1
    printf '\n%.0s' "$@" >&"$E2E_GATE_FD"
    return "$status"
}

# e2e_alive PID: the process runs (it exists and is no zombie).
e2e_alive() { [ -e "/proc/$1" ] && [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" != Z ]; }

# e2e_descendants PID: the process ids below PID, one a line.
e2e_descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        echo "$child"
        e2e_descendants "$child"
    done
}

# The titles of all windows on the screen, one a line (message boxes included).
e2e_window_titles() { xwininfo -root -tree | sed -n 's/^ *0x[0-9a-f]* "\([^"]*\)".*/\1/p'; }

# The id of the first window titled TITLE (message boxes included), or nothing.
e2e_titled_window() { xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1\".*/\1/p" | head -n 1; }

# e2e_expect_on_screen WHAT WID: the window lies wholly on the 640 x 480 screen.
e2e_expect_on_screen() {
    local geometry
    geometry=$(xwininfo -id "$2" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    local x y w h
    read -r x y w h <<<"$geometry"
    if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 640 ] && [ $((y + h)) -le 480 ]; then
        e2e_log "ok: $1 on the screen (${w}x$h at $x,$y)"
    else
        e2e_fail "$1 is not wholly on the 640x480 screen: ${w}x$h at $x,$y"
    fi
}

# e2e_stand_in_dialog NAME: puts a stand-in dialog program NAME (zenity or kdialog)
# first on PATH. It records its arguments (NUL-ended, in $E2E_WORK/dialogs/NAME.args)
# and shows the caption and text it was given (the text also in NAME.text) in a real
# box of xmessage, closed by Return. e2e_remove_dialog NAME takes it away again.
e2e_stand_in_dialog() {
    local folder="$E2E_WORK/dialogs"
    mkdir -p "$folder"
    cat >"$folder/$1" <<STANDIN
#!/usr/bin/env bash
printf '%s\\0' "\$@" >"$folder/$1.args"
title="" text=""
while [ \$# -gt 0 ]; do
    case "$1:\$1" in
        *:--title=*) title="\${1#--title=}" ;;
        *:--text=*) text="\${1#--text=}" ;;
        *:--title) title="\$2"; shift ;;
        zenity:--text | kdialog:--error) text="\$2"; shift ;;
    esac
    shift
done
printf '%s' "\$text" >"$folder/$1.text"
exec xmessage -title "\$title" -buttons OK:0 -default OK -center "\$text"
STANDIN
    chmod +x "$folder/$1"
    case ":$PATH:" in *":$folder:"*) ;; *) export PATH="$folder:$PATH" ;; esac
}
e2e_remove_dialog() { rm -f "$E2E_WORK/dialogs/$1" "$E2E_WORK/dialogs/$1".*; }

# e2e_dialog_arguments NAME: what the stand-in NAME was last given, one a line.
e2e_dialog_arguments() { tr '\0' '\n' <"$E2E_WORK/dialogs/$1.args" 2>/dev/null; }

# e2e_busy_start: keeps every core busy (stopped by e2e_busy_stop, or at exit).
E2E_BUSY_PIDS=()
e2e_busy_start() {
    local i
    for ((i = 0; i < $(nproc); i++)); do
        (while :; do :; done) &
        E2E_BUSY_PIDS+=($!)
        E2E_PIDS+=($!)
    done
}
e2e_busy_stop() {
    local pid
    for pid in "${E2E_BUSY_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
    E2E_BUSY_PIDS=()
}

# e2e_quit_storm FOLDER PROGRAM COPIES: starts COPIES copies of the test program at once
# in FOLDER (each a class name of its own, ZOOP_TEST_COPY, so that all of them run) and
# sends each its Escape at its own moment,
# spread evenly from 0.1 s to 5 s after the start. Sets E2E_STORM_BAD to the number
# of copies that did not end with 0 or printed anything, and logs them.
# Without a window manager a window takes the focus when it appears, so an Escape sent
# while later copies are still opening can land on another copy; a copy still running
# a second after its Escape gets it again.
e2e_quit_storm() {
    local folder="$1" program copies="$3" i
    program=$(realpath "$2")
    local storm="$E2E_WORK/storm.$RANDOM"
    local pids=() wids=() moments=()
    local start=${EPOCHREALTIME/[.,]/}
    for ((i = 0; i < copies; i++)); do
        mkdir -p -m 700 "$storm/$i"
        (cd "$folder" && ZOOP_TEST_COPY="$i" exec "$program" 2>"$storm/$i/stderr") &
        pids+=($!)
        E2E_PIDS+=($!)
        moments+=($((100 + i * 4900 / (copies > 1 ? copies - 1 : 1))))
    done
    _e2e_escape() {  # index
        [ -n "${wids[$1]:-}" ] || wids[$1]=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --pid "${pids[$1]}" 2>/dev/null | head -n 1)
        [ -n "${wids[$1]}" ] && xdotool windowfocus --sync "${wids[$1]}" key Escape 2>/dev/null
    }
    for ((i = 0; i < copies; i++)); do
        local at=$((start + moments[i] * 1000)) now=${EPOCHREALTIME/[.,]/}
        [ "$now" -lt "$at" ] && sleep "$(printf '%d.%06d' $(((at - now) / 1000000)) $(((at - now) % 1000000)))"
        _e2e_escape "$i"
    done
    local round
    for round in 1 2 3 4 5; do
        local running=0
        sleep 1
        for ((i = 0; i < copies; i++)); do
            kill -0 "${pids[i]}" 2>/dev/null && [ "$(ps -o stat= -p "${pids[i]}" | cut -c1)" != Z ] || continue
            running=1
            _e2e_escape "$i"
        done
        [ "$running" -eq 1 ] || break
    done
    E2E_STORM_BAD=0
    for ((i = 0; i < copies; i++)); do
        local status
        if kill -0 "${pids[i]}" 2>/dev/null && [ "$(ps -o stat= -p "${pids[i]}" | cut -c1)" != Z ]; then
            kill -KILL "${pids[i]}" 2>/dev/null
            wait "${pids[i]}" 2>/dev/null
            status="still running"
        else
            wait "${pids[i]}"
            status=$?
        fi
        local said
        said=$(cat "$storm/$i/stderr")
        if [ "$status" != 0 ] || [ -n "$said" ]; then
            E2E_STORM_BAD=$((E2E_STORM_BAD + 1))
            e2e_log "copy $i (Escape at ${moments[i]} ms): status $status: $said"
        fi
    done
}
