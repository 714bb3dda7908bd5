#!/usr/bin/env bash
# A board's program in a real X server, from the data in tests/e2e/boards/<name>.conf.
# In its demo folder: the window's size and place, the splash, the first game frame,
# the key changing the picture, a drag, Escape with 0; the same at --zoom 3, each
# pixel a sharp 3 x 3 block. In an empty folder: the "Error" box about three seconds
# after start, wholly on the screen, the splash after it is closed, and Escape.
# --help and --version print and end with 0; an unknown argument ends with 2.
# usage: board_e2e.sh PROGRAM DEMO_ROM_FOLDER BOARD_CONF
#
# A .conf sets (pixels are window coordinates "x y rrggbb"):
#   window_size=56x72
#   splash_pixels=(...)      shown by the splash; the first must differ from the frame's
#   frame_pixels=(...)       shown by the first game frame; the first is never shown
#                            without ROM files
#   key=Right                an xdotool key name, held down
#   before_key_pixels=(...)  waited for before the key goes down
#   key_pixels=(...)         waited for while the key is held
#   after_key_pixels=(...)   checked once the key is released
source "$(dirname "$0")/harness.sh"
program="$1"
roms="$2"
source "$3"

e2e_start_xvfb
xdotool mousemove 200 150
width=${window_size%x*}
height=${window_size#*x}

# --- The demo --------------------------------------------------------------------
e2e_launch "$roms" "$program"
demo=$E2E_PID
wid=$(e2e_find_window "$demo") || e2e_abort "no window: $(e2e_stderr_of "$demo")"
e2e_geometry "$wid"
e2e_expect_eq "window centred on the cursor, at its size" \
    "$((200 - width / 2)),$((150 - height / 2)) $window_size" "$X,$Y ${WIDTH}x$HEIGHT"

e2e_wait_pixels "$wid" "splash" "${splash_pixels[@]}"
e2e_wait_pixels "$wid" "first game frame" "${frame_pixels[@]}"
e2e_wait_pixels "$wid" "before the key" "${before_key_pixels[@]}"
xdotool keydown "$key"
e2e_wait_pixels "$wid" "$key held" "${key_pixels[@]}"
xdotool keyup "$key"
for pixel in "${after_key_pixels[@]}"; do
    set -- $pixel
    e2e_expect_eq "after $key at ($1, $2)" "$3" "$(e2e_window_pixel "$wid" "$1" "$2")"
done

# A drag moves the window by as much as the pointer.
e2e_geometry "$wid"
before_x=$X before_y=$Y
e2e_drag "$wid" $((width * 2 / 3)) $((height * 2 / 3)) -31 17
e2e_wait_position "$wid" $((before_x - 31)) $((before_y + 17))
e2e_expect_eq "drag moved the window" "$((before_x - 31)),$((before_y + 17))" "$X,$Y"

xdotool key Escape
e2e_wait_exit "$demo"
e2e_expect_eq "Escape ends with 0" "0" "$E2E_EXIT"

# --- Zoomed: --zoom 3 ------------------------------------------------------------------
zoom=3
xdotool mousemove 320 240
e2e_launch "$roms" "$program" --zoom $zoom
zoomed=$E2E_PID
wid=$(e2e_find_window "$zoomed") || e2e_abort "no zoomed window: $(e2e_stderr_of "$zoomed")"
e2e_geometry "$wid"
e2e_expect_eq "zoomed window centred on the cursor, 3 times larger" \
    "$((320 - width * zoom / 2)),$((240 - height * zoom / 2)) $((width * zoom))x$((height * zoom))" \
    "$X,$Y ${WIDTH}x$HEIGHT"
# _wait_zoomed WHAT "x y rrggbb"...: each pixel shown as a whole 3 x 3 block.
_wait_zoomed() {
    local what="$1"; shift
    local pixel
    for pixel in "$@"; do
        set -- $pixel
        local x=$(($1 * zoom)) y=$(($2 * zoom)) colour=$3
        if e2e_wait_pixel "$wid" "$x" "$y" "$colour"; then
            local corner
            # The whole block, in the same shot.
            for corner in "0 0" "2 0" "0 2" "2 2" "1 1"; do
                set -- $corner
                e2e_expect_eq "$what: ($pixel) block pixel +$1,+$2" "$colour" \
                    "$(e2e_shot_pixel $((x + $1)) $((y + $2)))"
            done
        else
            e2e_fail "$what: ($pixel) not shown at ($x, $y)"
        fi
    done
}
_wait_zoomed "zoomed splash" "${splash_pixels[0]}" "${splash_pixels[1]}"
_wait_zoomed "zoomed first game frame" "${frame_pixels[0]}"
xdotool keydown "$key"
set -- ${key_pixels[0]}
e2e_wait_pixel "$wid" $(($1 * zoom + 1)) $(($2 * zoom + 1)) "$3" && e2e_log "ok: zoomed, $key held" \
    || e2e_fail "zoomed: $key held did not show (${key_pixels[0]})"
xdotool keyup "$key"
e2e_geometry "$wid"
before_x=$X before_y=$Y
e2e_drag "$wid" $((width * zoom - 2)) $((height * zoom / 2)) -29 13
e2e_wait_position "$wid" $((before_x - 29)) $((before_y + 13))
e2e_expect_eq "zoomed drag moved the window by as much as the pointer" \
    "$((before_x - 29)),$((before_y + 13))" "$X,$Y"
xdotool key Escape
e2e_wait_exit "$zoomed"
e2e_expect_eq "zoomed: Escape ends with 0" "0" "$E2E_EXIT"

# --- The command line ------------------------------------------------------------------
out=$("$program" --version 2>&1); code=$?
e2e_expect_eq "--version ends with 0" 0 "$code"
[[ "$out" == "Zoop "*" "[0-9]* ]] && e2e_log "ok: --version says '$out'" || e2e_fail "--version said '$out'"
out=$("$program" --help 2>/dev/null); code=$?
e2e_expect_eq "--help ends with 0" 0 "$code"
grep -q -- "--true-clock" <<<"$out" && grep -q "ROM files" <<<"$out" && e2e_log "ok: --help" \
    || e2e_fail "--help said: $out"
out=$("$program" --no-such-option 2>&1 >/dev/null); code=$?
e2e_expect_eq "an unknown argument ends with 2" 2 "$code"
grep -q "unknown argument '--no-such-option'" <<<"$out" && e2e_log "ok: unknown argument named" \
    || e2e_fail "unknown argument: $out"

# --- No ROM files --------------------------------------------------------------------
empty="$E2E_WORK/empty"
mkdir -p "$empty"
xdotool mousemove 300 250
started=$SECONDS
e2e_launch "$empty" "$program"
bare=$E2E_PID
wid=$(e2e_find_window "$bare") || e2e_abort "no window: $(e2e_stderr_of "$bare")"
e2e_wait_pixels "$wid" "splash without ROMs" "${splash_pixels[0]}"
_error_box() { e2e_window_titles | grep -qx "Error"; }
if _error_box; then e2e_fail "the Error box came with the splash"; fi
e2e_poll _error_box && e2e_log "ok: Error box shown" || e2e_fail "no Error box"
waited=$((SECONDS - started))
[ "$waited" -ge 2 ] && e2e_log "ok: Error box after ${waited} s" || e2e_fail "Error box after only ${waited} s"

box=$(e2e_titled_window Error)
e2e_expect_on_screen "Error box" "$box"
xdotool windowfocus "$box"
xdotool key Return
_box_gone() { ! _error_box; }
e2e_poll _box_gone && e2e_log "ok: Error box closed" || e2e_fail "Error box stayed"
# The window shows the splash again once it has repainted where the box was.
e2e_wait_pixels "$wid" "splash stays after the box" "${splash_pixels[0]}"
set -- ${frame_pixels[0]}
[ "$(e2e_window_pixel "$wid" "$1" "$2")" != "$3" ] && e2e_log "ok: no game frame without ROMs" \
    || e2e_fail "a game frame without ROMs"

xdotool windowfocus "$wid"
xdotool key Escape
e2e_wait_exit "$bare"
e2e_expect_eq "Escape ends with 0 after the box" "0" "$E2E_EXIT"
e2e_finish
