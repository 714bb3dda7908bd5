#!/usr/bin/env bash
# The single-instance rule where the runtime folder cannot hold the lock: missing,
# unwritable or not named. A second copy still ends at once with 0 and says nothing,
# the first running on; the lock is in a folder of the user's own (the home's
# .cache/zoop, else zoop-<uid> in TMPDIR). Where no folder can hold it (another user's
# folder planted in TMPDIR, no usable home), both copies run and each says so.
# usage: single_instance_e2e.sh PROGRAM DEMO_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
program=$(realpath "$1")
roms="$2"

e2e_start_xvfb
xdotool mousemove 200 150
home="$E2E_WORK/home"
temp="$E2E_WORK/tmp"
mkdir -p "$home" "$temp"
chmod 1777 "$temp"

# _two_copies WHAT EXPECT ENV...: starts a copy with the environment ENV, waits for its
# window, then a second; EXPECT "one": the second ends with 0 and says nothing; "both":
# both run and both say the lock is unavailable.
_two_copies() {
    local what="$1" expect="$2"; shift 2
    local first second wid
    (cd "$roms" && exec env "$@" "$program" 2>"$E2E_WORK/first.err") &
    first=$!
    E2E_PIDS+=("$first")
    wid=$(e2e_find_window "$first") || { e2e_fail "$what: no window: $(cat "$E2E_WORK/first.err")"; return; }
    (cd "$roms" && exec env "$@" "$program" 2>"$E2E_WORK/second.err") &
    second=$!
    E2E_PIDS+=("$second")
    if [ "$expect" = one ]; then
        e2e_wait_exit "$second"
        e2e_expect_eq "$what: the second copy ends with 0" 0 "$E2E_EXIT"
        e2e_expect_eq "$what: and says nothing" "" "$(cat "$E2E_WORK/first.err" "$E2E_WORK/second.err")"
        e2e_alive "$first" && e2e_log "ok: $what: the first runs on" || e2e_fail "$what: the first ended"
    else
        e2e_find_window "$second" >/dev/null && e2e_log "ok: $what: both run" || e2e_fail "$what: the second did not run"
        local copy
        for copy in first second; do
            grep -q "single-instance lock unavailable, running anyway (.*$temp/zoop-" "$E2E_WORK/$copy.err" &&
                e2e_log "ok: $what: the $copy copy says why" ||
                e2e_fail "$what: the $copy copy said: $(cat "$E2E_WORK/$copy.err")"
        done
        kill -TERM "$second"
        e2e_wait_exit "$second"
    fi
    kill -TERM "$first"
    e2e_wait_exit "$first"
    e2e_expect_eq "$what: the first ends with 0" 0 "$E2E_EXIT"
}

_two_copies "runtime folder missing" one XDG_RUNTIME_DIR="$E2E_WORK/missing" HOME="$home" TMPDIR="$temp"
[ -f "$home/.cache/zoop/"*.lock ] && e2e_log "ok: the lock is in the home folder" || e2e_fail "no lock in $home/.cache/zoop"
_two_copies "runtime folder unwritable" one XDG_RUNTIME_DIR=/proc HOME="$home" TMPDIR="$temp"
_two_copies "no runtime folder, no home" one -u XDG_RUNTIME_DIR HOME=/proc TMPDIR="$temp"
[ -d "$temp/zoop-$(id -u)" ] && e2e_log "ok: the lock is in TMPDIR's zoop-$(id -u)" || e2e_fail "no zoop-$(id -u) in $temp"
if [ "$(id -u)" -eq 0 ]; then
    # Another user's folder where the program's own should be: the lock cannot be had.
    rm -rf "$temp/zoop-0"
    mkdir -m 700 "$temp/zoop-0"
    chown 65534:65534 "$temp/zoop-0"
    _two_copies "another user's folder in TMPDIR, no home" both -u XDG_RUNTIME_DIR HOME=/proc TMPDIR="$temp"
fi
e2e_finish
