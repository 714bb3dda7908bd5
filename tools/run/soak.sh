#!/usr/bin/env bash
# The soak: each board runs its demo unpaced under zoop-run for at least T-STATES
# T-states with random key presses, and its resident memory must stay flat: the peak
# resident size (VmHWM) read 0.3 s after the start and again at the end may differ
# by at most 1 MB. Prints one line per board: T-states, wall seconds, peak resident
# size at the start and at the end. A game that hangs shows a picture that stands
# still whatever the keys do: a board whose picture stood still for more than
# STILL_LIMIT drawn frames in a row (a minute of play) fails too. Ends
# with 1 when a board fails, grows or hangs.
# With --any-memory (the sanitizer builds, whose allocators keep freed memory aside) the
# sizes are printed but not judged.
# usage: soak.sh [--any-memory] ZOOP_RUN T-STATES BOARD...
set -uo pipefail
judge_memory=1
[ "${1:-}" = --any-memory ] && { judge_memory=0; shift; }
run="$1" wanted="$2"; shift 2
slack_kb=1024
still_limit=3000
failures=0

status_kb() { sed -n "s/^$2:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$1/status" 2>/dev/null; }

for board in "$@"; do
    # T-states per drawn frame, from a short run.
    per_frame=$("$run" "$board" --frames 10 | sed -n 's/^T-states run: //p')
    if [ -z "$per_frame" ] || [ "$per_frame" -eq 0 ]; then
        echo "soak: $board: zoop-run did not run" >&2
        failures=$((failures + 1))
        continue
    fi
    per_frame=$((per_frame / 10))
    frames=$(((wanted + per_frame - 1) / per_frame))
    out=$(mktemp "${TMPDIR:-/tmp}/zoop-soak.XXXXXX")
    started=$SECONDS
    "$run" "$board" --frames "$frames" --random-keys "$RANDOM" >"$out" 2>&1 &
    pid=$!
    sleep 0.3
    start_peak=$(status_kb "$pid" VmHWM)
    end_peak=$start_peak
    while kill -0 "$pid" 2>/dev/null; do
        now=$(status_kb "$pid" VmHWM)
        [ -n "$now" ] && end_peak=$now
        sleep 0.2
    done
    wait "$pid"
    code=$?
    seconds=$((SECONDS - started))
    ran=$(sed -n 's/^T-states run: //p' "$out")
    still=$(sed -n 's/^longest still: \([0-9]*\) frames$/\1/p' "$out")
    if [ "$code" -ne 0 ] || [ -z "$ran" ]; then
        echo "soak: $board: zoop-run ended with $code: $(cat "$out")" >&2
        failures=$((failures + 1))
    elif [ -z "$start_peak" ]; then
        echo "soak: $board: ended within 0.3 s; give more T-states to measure memory" >&2
        failures=$((failures + 1))
    else
        echo "soak: $board: $ran T-states in $seconds s, peak resident ${start_peak} kB after 0.3 s, ${end_peak} kB at the end, picture still for $still frames at most"
        if [ -z "$still" ] || [ "$still" -gt "$still_limit" ]; then
            echo "soak: $board: the picture stood still for ${still:-?} frames in a row: the game hung" >&2
            failures=$((failures + 1))
        fi
        if [ "$judge_memory" -eq 1 ] && [ $((end_peak - start_peak)) -gt "$slack_kb" ]; then
            echo "soak: $board: resident memory grew by $((end_peak - start_peak)) kB" >&2
            failures=$((failures + 1))
        fi
    fi
    rm -f "$out"
done
[ "$failures" -eq 0 ]
