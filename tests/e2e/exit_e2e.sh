#!/usr/bin/env bash
# Ending a board's program at any moment in a real X server: Escape during the splash,
# while the ROM files load, while the "Error" box is open and while playing, and
# SIGTERM, SIGHUP (and with the box open SIGQUIT) likewise. Each ends with 0 within half
# a second of the key or signal and leaves no process behind (a box's helper included).
# SIGKILL with the box open: the box's process still ends within a second, and a new
# copy starts. Started with SIGHUP and SIGQUIT ignored (nohup), it leaves them ignored
# and a SIGHUP does not end it. Then the single-instance rule
# under a race: two copies started at the same instant leave exactly one running, the
# other ending with 0; a copy of another program runs beside it.
# usage: exit_e2e.sh PROGRAM DEMO_ROM_FOLDER BOARD_CONF OTHER_PROGRAM OTHER_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
program=$(realpath "$1")
roms="$2"
source "$3"
other=$(realpath "$4")
other_roms="$5"

# The limit from the key or signal to the end of the process, in microseconds.
limit_us=500000

_now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# _end_and_check WHAT PID HOW: ends PID by HOW (a key name for xdotool, or a signal
# such as "SIGTERM"), then checks it ended with 0 within the limit and left no process
# behind.
_end_and_check() {
    local what="$1" pid="$2" how="$3"
    local left
    left=$(e2e_descendants "$pid")
    local sent
    if [ "${how#SIG}" != "$how" ]; then
        sent=$(_now_us)
        kill -"${how#SIG}" "$pid"
    else
        sent=$(_now_us)
        xdotool key "$how"
    fi
    local deadline=$((sent + 5000000))
    while e2e_alive "$pid" && [ "$(_now_us)" -lt "$deadline" ]; do sleep 0.005; done
    local took=$(($(_now_us) - sent))
    if e2e_alive "$pid"; then
        e2e_fail "$what: still running 5 s after $how"
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid"
    local code=$?
    e2e_expect_eq "$what: ends with 0" 0 "$code"
    if [ "$took" -le "$limit_us" ]; then
        e2e_log "ok: $what: ended $((took / 1000)) ms after $how"
    else
        e2e_fail "$what: ended $((took / 1000)) ms after $how, over $((limit_us / 1000)) ms"
    fi
    local p stayed=""
    for p in $left; do e2e_alive "$p" && stayed+=" $p($(ps -o comm= -p "$p"))"; done
    [ -z "$stayed" ] && e2e_log "ok: $what: no process left behind" || e2e_fail "$what: left behind:$stayed"
}

_launch() {  # _launch FOLDER [PROGRAM]: starts it, waits for its window; sets pid and wid
    e2e_launch "$1" "${2:-$program}"
    pid=$E2E_PID
    wid=$(e2e_find_window "$pid") || e2e_abort "no window: $(e2e_stderr_of "$pid")"
    xdotool windowfocus --sync "$wid" 2>/dev/null
}

_threads() { sed -n 's/^Threads:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null; }

e2e_start_xvfb
xdotool mousemove 200 150
set -- ${splash_pixels[0]}
splash_x=$1 splash_y=$2 splash_colour=$3
set -- ${frame_pixels[0]}
frame_x=$1 frame_y=$2 frame_colour=$3

# --- Escape during the splash -----------------------------------------------------
_launch "$roms"
e2e_wait_pixel "$wid" "$splash_x" "$splash_y" "$splash_colour" || e2e_fail "no splash"
_end_and_check "Escape during the splash" "$pid" Escape

# --- Escape while the ROM files load ----------------------------------------------
# Loading takes microseconds; here the files are spelt in the other case in a folder of
# many other names, so that finding each one reads the whole folder and the loading
# lasts long enough for a key to land in it. The key goes as soon as the emulation
# thread exists.
slow="$E2E_WORK/slow"
mkdir -p "$slow"
for rom in "$roms"/*; do
    cp "$rom" "$slow/$(basename "$rom" | tr 'a-zA-Z' 'A-Za-z')"
done
# About 400,000 names read in all, some 0.15 s of loading on a fast disk, whatever
# the number of files.
roms_count=$(ls "$roms" | wc -l)
seq -f "$slow/other.%06g" 1 $((400000 / roms_count)) | xargs touch
_launch "$slow"
e2e_wait_pixel "$wid" "$splash_x" "$splash_y" "$splash_colour" || e2e_fail "no splash"
threads=$(_threads "$pid")
deadline=$((SECONDS + E2E_TIMEOUT))
until [ "$(_threads "$pid")" -gt "$threads" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.002; done
[ "$(_threads "$pid")" -gt "$threads" ] || e2e_fail "no emulation thread after the splash"
_end_and_check "Escape while the ROM files load" "$pid" Escape
[ -z "$(e2e_stderr_of "$pid")" ] || e2e_fail "the program printed: $(e2e_stderr_of "$pid")"

# --- Escape, SIGTERM, SIGHUP and SIGQUIT while the "Error" box is open --------------
# Each the same: status 0, nothing left behind.
empty="$E2E_WORK/empty"
mkdir -p "$empty"
_box_open() { e2e_window_titles | grep -qx Error; }
_box_gone() { ! _box_open; }
for ending in Escape SIGTERM SIGHUP SIGQUIT; do
    _launch "$empty"
    e2e_poll _box_open || e2e_fail "no \"Error\" box"
    xdotool windowfocus --sync "$wid" 2>/dev/null
    _end_and_check "$ending with the box open" "$pid" "$ending"
    e2e_poll _box_gone || e2e_fail "$ending: the box outlived the program"
done

# --- SIGKILL while the "Error" box is open -------------------------------------------
# Nothing of the program can run, yet the box's process ends within a second, and a
# new copy then starts and shows its window.
_launch "$empty"
e2e_poll _box_open || e2e_fail "no \"Error\" box"
left=$(e2e_descendants "$pid")
[ -n "$left" ] || e2e_log "note: the box has no process of its own"
sent=$(_now_us)
kill -KILL "$pid"
wait "$pid" 2>/dev/null
_all_gone() { local p; for p in $left; do e2e_alive "$p" && return 1; done; ! _box_open; }
deadline=$((sent + 5000000))
until _all_gone || [ "$(_now_us)" -ge "$deadline" ]; do sleep 0.005; done
took=$(($(_now_us) - sent))
if ! _all_gone; then
    e2e_fail "SIGKILL with the box open: the box's process or its box stayed"
elif [ "$took" -le 1000000 ]; then
    e2e_log "ok: SIGKILL with the box open: the box went $((took / 1000)) ms after"
else
    e2e_fail "SIGKILL with the box open: the box went $((took / 1000)) ms after, over 1000 ms"
fi
for p in $left; do e2e_alive "$p" && kill -KILL "$p" 2>/dev/null; done
e2e_launch "$roms" "$program"
pid=$E2E_PID
if wid=$(e2e_find_window "$pid"); then
    e2e_log "ok: a new copy shows its window after the SIGKILL"
    xdotool windowfocus --sync "$wid" 2>/dev/null
    _end_and_check "the new copy" "$pid" Escape
else
    e2e_fail "no new copy after the SIGKILL: $(e2e_stderr_of "$pid")"
fi

# --- Escape, SIGTERM and SIGHUP while playing -------------------------------------
for ending in Escape SIGTERM SIGHUP; do
    _launch "$roms"
    e2e_wait_pixel "$wid" "$frame_x" "$frame_y" "$frame_colour" || e2e_fail "no game frame"
    _end_and_check "$ending while playing" "$pid" "$ending"
done

# --- SIGHUP and SIGQUIT ignored from the start (nohup) stay ignored -----------------
# A copy started with both ignored keeps them ignored (SigIgn of /proc/PID/status, bit
# 0x1 for SIGHUP, 0x4 for SIGQUIT), runs on after a SIGHUP, and Escape still ends it.
(cd "$roms" && trap '' HUP QUIT && exec "$program" 2>"$E2E_WORK/nohup.err") &
pid=$!
E2E_PIDS+=("$pid")
wid=$(e2e_find_window "$pid") || e2e_abort "no window under nohup: $(cat "$E2E_WORK/nohup.err")"
e2e_wait_pixel "$wid" "$frame_x" "$frame_y" "$frame_colour" || e2e_fail "no game frame under nohup"
ignored=$((16#$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$pid/status")))
e2e_expect_eq "started under nohup: SIGHUP and SIGQUIT still ignored (SigIgn bits 0x1, 0x4)" 5 $((ignored & 5))
kill -HUP "$pid"
# A SIGHUP that was handled ends the program within milliseconds: it must still run.
sleep 0.5
if e2e_alive "$pid"; then
    e2e_log "ok: started under nohup: a SIGHUP leaves it running"
    xdotool windowfocus --sync "$wid" 2>/dev/null
    _end_and_check "Escape after an ignored SIGHUP" "$pid" Escape
else
    wait "$pid"
    e2e_fail "started under nohup: a SIGHUP ended it (status $?)"
fi

# --- Single instance under a race -------------------------------------------------
# Two copies at the same instant, sharing one lock folder: exactly one stays. Both wait
# at a gate, then start together; the refused copy ends before the other's window shows.
race="$E2E_WORK/race"
mkdir -p "$race"
e2e_gate_open "$race/go"
(cd "$roms" && e2e_at_gate "$race/go"; exec "$program" 2>"$race/a") &
a=$!
(cd "$roms" && e2e_at_gate "$race/go"; exec "$program" 2>"$race/b") &
b=$!
E2E_PIDS+=("$a" "$b")
e2e_gate_release "$race/go" "$a" "$b" || e2e_fail "the two copies did not both reach the gate"
_one_ended() { ! e2e_alive "$a" || ! e2e_alive "$b"; }
e2e_poll _one_ended || e2e_fail "neither copy ended"
for p in "$a" "$b"; do e2e_alive "$p" && e2e_find_window "$p" >/dev/null; done
running=()
for p in "$a" "$b"; do e2e_alive "$p" && running+=("$p"); done
e2e_expect_eq "two copies started at once: copies left running" 1 "${#running[@]}"
for p in "$a" "$b"; do
    if ! e2e_alive "$p"; then
        wait "$p"
        e2e_expect_eq "the refused copy ends with 0" 0 "$?"
    fi
done
if [ "${#running[@]}" -ge 1 ]; then
    pid=${running[0]}
    wid=$(e2e_find_window "$pid") || e2e_fail "the copy left running has no window"
    # A copy of another program runs beside it.
    xdotool mousemove 400 300
    e2e_launch "$other_roms" "$other"
    two=$E2E_PID
    two_wid=$(e2e_find_window "$two") || e2e_fail "another program beside it has no window"
    e2e_alive "$pid" || e2e_fail "the first copy ended when another program started"
    if [ -n "$two_wid" ]; then
        xdotool windowfocus --sync "$two_wid" 2>/dev/null
        _end_and_check "the other program" "$two" Escape
    fi
    for p in "${running[@]}"; do
        w=$(e2e_find_window "$p") && xdotool windowfocus --sync "$w" 2>/dev/null
        _end_and_check "the copy left running" "$p" Escape
    done
fi
e2e_finish
