#!/usr/bin/env bash
# The programs under i3, a tiling window manager, with the lines the README gives for
# its config: each program's window floats at its own size (not widened to i3's
# floating minimum, not tiled), borderless (its frame no larger than the window),
# centred on the cursor, and Escape ends it with 0.
# usage: i3_e2e.sh README BUILD_DIR CONF_DIR BOARD...
source "$(dirname "$0")/harness.sh"
readme="$1" build="$2" confs="$3"
shift 3
e2e_need i3

# The README's lines for i3: the indented block after the line naming i3's config file.
lines=$(awk '/~\/\.config\/i3\/config/ { found = 1; next }
             found && /^    [^ ]/ { sub(/^    /, ""); print; taken = 1; next }
             found && taken && !/^$/ { exit }' "$readme")
grep -q '^for_window \[class=' <<<"$lines" && grep -q '^floating_minimum_size' <<<"$lines" ||
    e2e_abort "the README gives no i3 lines (floating_minimum_size, for_window [class=...]): '$lines'"
e2e_log "the README's lines for i3: $(tr '\n' ';' <<<"$lines")"

e2e_start_xvfb
home="$E2E_WORK/i3-home"
mkdir -p "$home/.config/i3"
# The X core font of xfonts-base, which the message box needs too.
printf '# i3 config file (v4)\nfont fixed\n%s\n' "$lines" >"$home/.config/i3/config"
(HOME="$home" exec i3 -c "$home/.config/i3/config" >"$E2E_WORK/i3.log" 2>&1) &
E2E_PIDS+=($!)
_i3_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
e2e_poll _i3_runs || e2e_abort "i3 did not start: $(cat "$E2E_WORK/i3.log")"
grep -q ERROR "$E2E_WORK/i3.log" && e2e_abort "i3 refused its config: $(grep ERROR "$E2E_WORK/i3.log")"

for board in "$@"; do
    source "$confs/$board.conf"
    width=${window_size%x*} height=${window_size#*x}
    cursor_x=300 cursor_y=250
    e2e_pointer_to "$cursor_x" "$cursor_y"
    e2e_launch "$build/demo/$board" "$build/boards/$board/zoop-$board"
    pid=$E2E_PID
    wid=$(e2e_find_window "$pid") || e2e_abort "$board: no window: $(e2e_stderr_of "$pid")"
    want="${width}x$height at $((cursor_x - width / 2)),$((cursor_y - height / 2))"
    _placed() { e2e_geometry "$wid"; [ "${WIDTH}x$HEIGHT at $X,$Y" = "$want" ]; }
    e2e_poll _placed && e2e_log "ok: $board: floats at its own size, centred on the cursor ($want)" ||
        e2e_fail "$board: ${WIDTH}x$HEIGHT at $X,$Y, not $want"
    frame=$(xwininfo -id "$wid" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    frame_size=$(xwininfo -id "$frame" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')
    e2e_expect_eq "$board: borderless, its frame no larger than the window" "${width}x$height" "$frame_size"
    e2e_focus "$wid"
    xdotool key Escape
    e2e_wait_exit "$pid"
    e2e_expect_eq "$board: Escape ends with 0" 0 "$E2E_EXIT"
done
e2e_finish
