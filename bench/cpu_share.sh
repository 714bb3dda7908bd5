#!/usr/bin/env bash
# How light each program is while it plays its demo in real time in a real X server.
#
#   bench/cpu_share.sh [--seconds N] [--runs R] [--build DIR]... [BOARD...] [-- PROGRAM_OPTIONS]
#
# Default: every listed board, 30 s, one run, build/. Given --build more than once, each
# board is measured with each build in turn (before and after a change, in one run);
# PROGRAM_OPTIONS go to every program (--true-clock, --zoom 8). For each board it starts
# DIR/boards/<board>/zoop-<board> in DIR/demo/<board> under a private Xvfb and reports:
#   launch   milliseconds from the start of the process to its window on the screen
#            (polled with xdotool, so a few milliseconds high);
#   cpu      the process's share of one core over N seconds of play, from 4 s after the
#            start, when the splash is gone: the time its threads ran on a processor
#            (/proc/PID/task/TID/schedstat, nanoseconds), all threads together, then "ui",
#            the main thread, the one that runs the window, and "emu", the emulation
#            thread; "x" is the X server's share over the same time (it serves only this
#            program);
#   rss      the resident memory at the end (VmRSS), and its peak (VmHWM);
#   binary   the size of the program stripped (strip into a temporary file).
# After the boards come three rows measured the same way, the floor of this machine:
# build/bench/wake_floor, a program of the same two threads that does nothing but pace
# 50 frames a second, wake its window thread and put a 56 x 72 picture into its window
# each frame ("floor"), put the picture from the pacing thread itself at the end of its
# pacing, one wake-up a frame ("floor-one-wake", the shape of the X11 host), or never
# ("floor-still", a picture that does not change). What a program uses above its floor
# is its own work; the floor is what a thread's wake-up and a put to the X server cost
# here (it differs a lot from machine to machine). --no-floor leaves them out; the floor
# rows may also be named like boards. The floor comes from the last --build and takes
# no PROGRAM_OPTIONS.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=30
runs=1
floor=yes
builds=()
chosen=()
options=()
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2;;
        --runs) runs="$2"; shift 2;;
        --build) builds+=("$(realpath "$2")"); shift 2;;
        --no-floor) floor=no; shift;;
        -h|--help) sed -n '2,29p' "$0" | sed 's/^# \{0,1\}//'; exit 0;;
        --) shift; options=("$@"); break;;
        -*) echo "cpu_share: unknown option '$1'" >&2; exit 2;;
        *) chosen+=("$1"); shift;;
    esac
done
[ ${#builds[@]} -gt 0 ] || builds=("$top/build")
if [ ${#chosen[@]} -eq 0 ]; then
    chosen=($(grep -v -e "^#" -e "^[[:space:]]*$" "$top/boards/boards.list"))
    [ "$floor" = no ] || chosen+=(floor floor-one-wake floor-still)
fi
for tool in Xvfb xdotool strip; do
    command -v "$tool" >/dev/null || { echo "cpu_share: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/zoop-cpu-share.XXXXXX")"
xvfb=""
program=""
finish() {
    [ -z "$program" ] || kill -TERM "$program" 2>/dev/null || true
    [ -z "$xvfb" ] || kill -TERM "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb=$!
read -r -t 10 number <"$work/displayfd" || { echo "cpu_share: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# Nanoseconds a thread has run (the first field of its schedstat).
ran() { awk '{print $1}' "$1/schedstat" 2>/dev/null || echo 0; }
now_ms() { date +%s%3N; }
percent() { awk -v ns="$1" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * ns / 1e9 / s}'; }

printf '%-9s %-14s %3s %9s %7s %7s %7s %7s %7s %7s %9s\n' \
    board build run launch_ms cpu_% ui_% emu_% x_% rss_MB peak_MB binary_KB
for board in "${chosen[@]}"; do
  for run in $(seq 1 "$runs"); do
    measured=("${builds[@]}")
    case "$board" in floor|floor-still|floor-one-wake) measured=("${builds[-1]}");; esac
    for build in "${measured[@]}"; do
    exe="$build/boards/$board/zoop-$board"
    demo="$build/demo/$board"
    arguments=("${options[@]}")
    case "$board" in
        floor) exe="$build/bench/wake_floor"; demo="$work"; arguments=(--paint-every 1);;
        floor-still) exe="$build/bench/wake_floor"; demo="$work"; arguments=(--paint-every 0);;
        floor-one-wake) exe="$build/bench/wake_floor"; demo="$work"; arguments=(--paint-every 1 --one-wake);;
    esac
    [ -x "$exe" ] && [ -d "$demo" ] || { echo "cpu_share: build $(basename "$exe") (and its demo) in $build first" >&2; exit 1; }
    strip -o "$work/stripped" "$exe"
    binary_kb=$(( $(stat -c %s "$work/stripped") / 1024 ))

    start=$(now_ms)
    (cd "$demo" && exec "$exe" "${arguments[@]}" 2>"$work/stderr") &
    program=$!
    until xdotool search --onlyvisible --pid "$program" >/dev/null 2>&1; do
        kill -0 "$program" 2>/dev/null || { echo "cpu_share: zoop-$board ended: $(cat "$work/stderr")" >&2; exit 1; }
        [ $(( $(now_ms) - start )) -lt 10000 ] || { echo "cpu_share: no window of zoop-$board" >&2; exit 1; }
    done
    launch=$(( $(now_ms) - start ))
    sleep 4

    declare -A before=()
    for task in /proc/$program/task/*; do before[${task##*/}]=$(ran "$task"); done
    x_before=$(ran /proc/$xvfb)
    sleep "$seconds"
    x=$(( $(ran /proc/$xvfb) - x_before ))
    total=0 ui=0 emu=0
    for task in /proc/$program/task/*; do
        tid=${task##*/}
        spent=$(( $(ran "$task") - ${before[$tid]:-0} ))
        total=$(( total + spent ))
        if [ "$tid" = "$program" ]; then ui=$spent; elif [ "$spent" -gt "$emu" ]; then emu=$spent; fi
    done
    unset before
    rss=$(awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' /proc/$program/status)
    peak=$(awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' /proc/$program/status)
    kill -TERM "$program"; wait "$program" 2>/dev/null || true
    program=""
    name="$(basename "$build")"
    # build/ of two checkouts: the checkout's name tells them apart
    [ "$name" != build ] || name="$(basename "$(dirname "$build")")/build"
    printf '%-9s %-14s %3s %9s %7s %7s %7s %7s %7s %7s %9s\n' "$board" "${name:0:14}" "$run" \
        "$launch" "$(percent $total)" "$(percent $ui)" "$(percent $emu)" "$(percent $x)" \
        "$rss" "$peak" "$binary_kb"
    done
  done
done
