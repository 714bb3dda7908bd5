#!/usr/bin/env bash
# Programs that remember their place and end together keep every one's place: with
# remember-place = yes in [common] of one settings file, every listed program is
# started, and once all their windows show, all are sent SIGTERM at once; then every
# program's section holds its place and the player's own lines are as they were.
# TRIES times (default 100), each from the player's file alone.
# usage: settings_race_e2e.sh TRIES BUILD_DIR BOARD...
source "$(dirname "$0")/harness.sh"
tries="$1" build="$2"; shift 2
boards=("$@")

e2e_start_xvfb
xdotool mousemove 200 150
settings="$XDG_CONFIG_HOME/zoop/zoop.ini"
mkdir -p "$(dirname "$settings")"
players=$'# the player\'s own notes\n[common]\nremember-place = yes\nzoom = 1   ; kept\n'

lost=0 rig=0
for ((try = 1; try <= tries; try++)); do
    printf '%s' "$players" >"$settings"
    pids=()
    for board in "${boards[@]}"; do
        e2e_launch "$build/demo/$board" "$build/boards/$board/zoop-$board"
        pids+=("$E2E_PID")
    done
    for i in "${!pids[@]}"; do
        e2e_find_window "${pids[i]}" >/dev/null ||
            { e2e_log "try $try: ${boards[i]} shows no window: $(e2e_stderr_of "${pids[i]}")"; rig=$((rig + 1)); }
    done
    kill -TERM "${pids[@]}"
    for i in "${!pids[@]}"; do
        e2e_wait_exit "${pids[i]}"
        [ "$E2E_EXIT" = 0 ] || e2e_fail "try $try: ${boards[i]} ended with $E2E_EXIT: $(e2e_stderr_of "${pids[i]}")"
    done
    missing=()
    for board in "${boards[@]}"; do
        # The section, and a place line in it.
        awk -v s="[$board]" '$0 == s {inside = 1; next} /^\[/ {inside = 0} inside && /^place = -?[0-9]+ -?[0-9]+$/ {found = 1} END {exit !found}' \
            "$settings" || missing+=("$board")
    done
    cmp -s -n ${#players} <(printf '%s' "$players") "$settings" || e2e_fail "try $try: the player's lines changed: $(cat "$settings")"
    if [ ${#missing[@]} -gt 0 ]; then
        lost=$((lost + ${#missing[@]}))
        e2e_log "try $try: no place of ${missing[*]}"
    fi
    E2E_PIDS=()
done
[ "$rig" -eq 0 ] || e2e_rig_fault "$rig windows did not show"
e2e_expect_eq "sections lost in $tries tries of ${#boards[@]} programs ended together" 0 "$lost"
e2e_finish
