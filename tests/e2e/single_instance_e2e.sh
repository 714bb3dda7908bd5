#!/usr/bin/env bash
# The single-instance rule, one copy per user and display, whatever the environment of
# each copy: a second copy ends at once with 0 and says nothing, the first running on,
# when the two differ in XDG_RUNTIME_DIR (set or not, or another folder), HOME and
# TMPDIR, or spell the display differently (:N, :N.0, unix:N); and when a link, a FIFO
# or a folder (another user's, where the program is root) is planted wherever a lock
# file could be looked for. A copy on another display runs beside it.
# usage: single_instance_e2e.sh PROGRAM DEMO_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
program=$(realpath "$1")
roms="$2"

e2e_start_xvfb
xdotool mousemove 200 150
number=${DISPLAY#:}
mkdir -p "$E2E_WORK/home-a" "$E2E_WORK/home-b" "$E2E_WORK/tmp-a" "$E2E_WORK/tmp-b" "$E2E_WORK/run-b"
chmod 1777 "$E2E_WORK/tmp-a" "$E2E_WORK/tmp-b"
chmod 700 "$E2E_WORK/run-b"

# _two_copies WHAT EXPECT "FIRST_ENV..." "SECOND_ENV...": starts a copy with the first
# environment, waits for its window, then a copy with the second; EXPECT "one": the
# second ends with 0 and says nothing; "both": both show their windows.
_two_copies() {
    local what="$1" expect="$2" first_env second_env first second
    read -r -a first_env <<<"$3"
    read -r -a second_env <<<"$4"
    (cd "$roms" && exec env "${first_env[@]}" "$program" 2>"$E2E_WORK/first.err") &
    first=$!
    E2E_PIDS+=("$first")
    e2e_find_window "$first" >/dev/null || { e2e_fail "$what: no window: $(cat "$E2E_WORK/first.err")"; return; }
    (cd "$roms" && exec env "${second_env[@]}" "$program" 2>"$E2E_WORK/second.err") &
    second=$!
    E2E_PIDS+=("$second")
    if [ "$expect" = one ]; then
        e2e_wait_exit "$second"
        e2e_expect_eq "$what: the second copy ends with 0" 0 "$E2E_EXIT"
        e2e_expect_eq "$what: and says nothing" "" "$(cat "$E2E_WORK/first.err" "$E2E_WORK/second.err")"
        e2e_alive "$first" && e2e_log "ok: $what: the first runs on" || e2e_fail "$what: the first ended"
    else
        e2e_find_window "$second" >/dev/null && e2e_log "ok: $what: both run" ||
            e2e_fail "$what: the second did not run: $(cat "$E2E_WORK/second.err")"
        kill -TERM "$second"
        e2e_wait_exit "$second"
    fi
    kill -TERM "$first"
    e2e_wait_exit "$first"
    e2e_expect_eq "$what: the first ends with 0" 0 "$E2E_EXIT"
}

a="XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR HOME=$E2E_WORK/home-a TMPDIR=$E2E_WORK/tmp-a"
_two_copies "one with a runtime folder, one without" one "$a" \
    "-u XDG_RUNTIME_DIR HOME=$E2E_WORK/home-b TMPDIR=$E2E_WORK/tmp-b"
_two_copies "two runtime folders" one "$a" \
    "XDG_RUNTIME_DIR=$E2E_WORK/run-b HOME=$E2E_WORK/home-b TMPDIR=$E2E_WORK/tmp-b"
_two_copies "no runtime folder, no home, another TMPDIR" one "-u XDG_RUNTIME_DIR -u HOME TMPDIR=$E2E_WORK/tmp-a" \
    "-u XDG_RUNTIME_DIR HOME=/proc TMPDIR=$E2E_WORK/tmp-b"
_two_copies "the display spelt :$number.0 and unix:$number" one "DISPLAY=:$number.0" "DISPLAY=unix:$number"

# Something planted wherever a lock file could be looked for (the runtime folder, the
# home's cache, TMPDIR): a link, a FIFO, a folder; as root, of another user.
elsewhere="$E2E_WORK/elsewhere"
mkdir -p "$elsewhere"
for kind in link fifo folder; do
    for at in "$XDG_RUNTIME_DIR/zoop-ZOOPTEST_1.lock" "$E2E_WORK/home-a/.cache/zoop/ZOOPTEST_1.lock" \
              "$E2E_WORK/tmp-a/zoop-$(id -u)"; do
        rm -rf "$at"
        mkdir -p "$(dirname "$at")"
        case "$kind" in
            link) ln -s "$elsewhere" "$at" ;;
            fifo) mkfifo "$at" ;;
            folder) mkdir "$at" ;;
        esac
        [ "$(id -u)" -ne 0 ] || chown -h 65534:65534 "$at"
    done
    _two_copies "a $kind planted at every lock file's place" one "$a" "$a"
done

# Another X server: a copy there runs beside the first.
mkfifo "$E2E_WORK/second-display"
Xvfb -displayfd 3 -screen 0 320x240x24 -nolisten tcp -noreset 3>"$E2E_WORK/second-display" 2>"$E2E_WORK/xvfb2.log" &
E2E_PIDS+=($!)
read -r -t "$E2E_TIMEOUT" other <"$E2E_WORK/second-display" || e2e_rig_fault "a second Xvfb did not start: $(cat "$E2E_WORK/xvfb2.log")"
_other_display() {
    (cd "$roms" && exec env DISPLAY=":$other" "$program" 2>"$E2E_WORK/other.err") &
    local pid=$!
    E2E_PIDS+=("$pid")
    if DISPLAY=":$other" e2e_find_window "$pid" >/dev/null; then
        e2e_log "ok: a copy on another display runs beside the first"
    else
        e2e_fail "the copy on another display did not run: $(cat "$E2E_WORK/other.err")"
    fi
    kill -TERM "$pid"
    e2e_wait_exit "$pid"
    e2e_expect_eq "the copy on another display ends with 0" 0 "$E2E_EXIT"
}
(cd "$roms" && exec "$program" 2>"$E2E_WORK/first.err") &
first=$!
E2E_PIDS+=("$first")
e2e_find_window "$first" >/dev/null || e2e_fail "no window on the first display: $(cat "$E2E_WORK/first.err")"
_other_display
kill -TERM "$first"
e2e_wait_exit "$first"
e2e_finish
