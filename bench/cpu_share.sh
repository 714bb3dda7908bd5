#!/usr/bin/env bash
# How light each program is while it plays its demo in real time in a real X server.
#
#   bench/cpu_share.sh [--seconds N] [--build DIR] [BOARD...]   (default: every listed board, 30 s)
#
# For each board it starts build/boards/<board>/zoop-<board> in the board's demo folder
# under a private Xvfb and reports:
#   launch   milliseconds from the start of the process to its window on the screen
#            (polled with xdotool, so a few milliseconds high);
#   cpu      the process's share of one core over N seconds of play (user + system ticks
#            from /proc/PID/stat, from 4 s after the start, when the splash is gone), and
#            the share of each thread (/proc/PID/task/TID/stat): "ui" is the main thread,
#            the one that runs the window; "emu" is the emulation thread;
#   rss      the resident memory at the end (VmRSS), and its peak (VmHWM);
#   binary   the size of the program stripped (strip into a temporary file).
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=30
build="$top/build"
chosen=()
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2;;
        --build) build="$(realpath "$2")"; shift 2;;
        -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0;;
        -*) echo "cpu_share: unknown option '$1'" >&2; exit 2;;
        *) chosen+=("$1"); shift;;
    esac
done
[ ${#chosen[@]} -gt 0 ] || chosen=($(grep -v -e "^#" -e "^[[:space:]]*$" "$top/boards/boards.list"))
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

hz="$(getconf CLK_TCK)"
# Ticks (user + system) of a /proc stat file; the command name may hold spaces.
ticks() { sed 's/^.*) //' "$1" | awk '{print $12 + $13}'; }
now_ms() { date +%s%3N; }
percent() { awk -v t="$1" -v hz="$hz" -v s="$2" 'BEGIN {printf "%.2f", 100 * t / hz / s}'; }

printf '%-9s %9s %8s %8s %8s %9s %9s %10s\n' board launch_ms cpu_% ui_% emu_% rss_MB peak_MB binary_KB
for board in "${chosen[@]}"; do
    exe="$build/boards/$board/zoop-$board"
    demo="$build/demo/$board"
    [ -x "$exe" ] && [ -d "$demo" ] || { echo "cpu_share: build zoop-$board and its demo first" >&2; exit 1; }
    strip -o "$work/stripped" "$exe"
    binary_kb=$(( $(stat -c %s "$work/stripped") / 1024 ))

    start=$(now_ms)
    (cd "$demo" && exec "$exe" 2>"$work/stderr") &
    program=$!
    until xdotool search --onlyvisible --pid "$program" >/dev/null 2>&1; do
        kill -0 "$program" 2>/dev/null || { echo "cpu_share: zoop-$board ended: $(cat "$work/stderr")" >&2; exit 1; }
        [ $(( $(now_ms) - start )) -lt 10000 ] || { echo "cpu_share: no window of zoop-$board" >&2; exit 1; }
    done
    launch=$(( $(now_ms) - start ))
    sleep 4

    declare -A before=()
    for task in /proc/$program/task/*; do before[${task##*/}]=$(ticks "$task/stat"); done
    total_before=$(ticks /proc/$program/stat)
    sleep "$seconds"
    total=$(( $(ticks /proc/$program/stat) - total_before ))
    ui=0 emu=0
    for task in /proc/$program/task/*; do
        tid=${task##*/}
        spent=$(( $(ticks "$task/stat") - ${before[$tid]:-0} ))
        if [ "$tid" = "$program" ]; then ui=$spent; elif [ "$spent" -gt "$emu" ]; then emu=$spent; fi
    done
    unset before
    rss=$(awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' /proc/$program/status)
    peak=$(awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' /proc/$program/status)
    kill -TERM "$program"; wait "$program" 2>/dev/null || true
    program=""
    printf '%-9s %9s %8s %8s %8s %9s %9s %10s\n' "$board" "$launch" "$(percent $total "$seconds")" \
        "$(percent $ui "$seconds")" "$(percent $emu "$seconds")" "$rss" "$peak" "$binary_kb"
done
