#!/usr/bin/env bash
# Two copies of a Windows program started at the same instant under Wine, TRIES times:
# each time exactly one copy runs (one window, no "Error" box, its game frame), the
# other ends with 0; Escape then ends the one.
# usage: wine_race_e2e.sh PROGRAM.exe DEMO_ROM_FOLDER BOARD_CONF TRIES
#
# WINEPREFIX names a prefix made beforehand (wineboot --init); ./zoop windows makes it.
source "$(dirname "$0")/../harness.sh"
program=$(realpath "$1")
roms="$2"
source "$3"
tries="$4"
class=$(basename "$program")

source "$(dirname "$0")/wine_harness.sh"

_windows_of_class() { xdotool search --onlyvisible --class "$class" 2>/dev/null | wc -l; }

e2e_start_xvfb
wine_start_server
xdotool mousemove 200 150
set -- ${frame_pixels[0]}
frame_x=$1 frame_y=$2 frame_colour=$3

good=0
for ((try = 1; try <= tries; try++)); do
    gate="$E2E_WORK/go.$try"
    e2e_gate_open "$gate"
    (cd "$roms" && e2e_at_gate "$gate"; exec wine "$program" 2>/dev/null) &
    a=$!
    (cd "$roms" && e2e_at_gate "$gate"; exec wine "$program" 2>/dev/null) &
    b=$!
    E2E_PIDS+=("$a" "$b")
    at_gate=1
    e2e_gate_release "$gate" "$a" "$b" || at_gate=0
    # One copy ends at once; the other shows its window and then its game.
    _one_ended() { ! e2e_alive "$a" || ! e2e_alive "$b"; }
    e2e_poll _one_ended
    wid=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --class "$class" 2>/dev/null | head -n 1)
    running=() refused=()
    for p in "$a" "$b"; do if e2e_alive "$p"; then running+=("$p"); else refused+=("$p"); fi; done
    statuses=""
    for p in "${refused[@]}"; do wait "$p"; statuses+="$? "; done
    ok=$at_gate
    [ "${#running[@]}" -eq 1 ] || ok=0
    [ "$statuses" = "0 " ] || ok=0
    [ -n "$wid" ] && e2e_wait_pixel "$wid" "$frame_x" "$frame_y" "$frame_colour" || ok=0
    [ "$(_windows_of_class)" -eq 1 ] || ok=0
    e2e_window_titles | grep -qx Error && ok=0
    if [ "$ok" -eq 1 ]; then
        good=$((good + 1))
    else
        e2e_log "try $try: at the gate $at_gate, running ${#running[@]}, ended with '$statuses', windows $(_windows_of_class), titles: $(e2e_window_titles | tr '\n' ' ')"
    fi
    for p in "${running[@]}"; do
        w=$(xdotool search --onlyvisible --pid "$p" 2>/dev/null | head -n 1)
        [ -n "$w" ] || w="$wid"
        [ -n "$w" ] && xdotool windowfocus --sync "$w" 2>/dev/null && xdotool key Escape
        e2e_wait_exit "$p"
    done
    for p in "$a" "$b"; do e2e_alive "$p" && kill -KILL "$p" 2>/dev/null; done
    # Both gone, so the next try starts from nothing.
    _no_window() { [ "$(_windows_of_class)" -eq 0 ]; }
    e2e_poll _no_window
done
e2e_expect_eq "two copies started together: one runs, in every try of $tries" "$tries" "$good"
e2e_finish
