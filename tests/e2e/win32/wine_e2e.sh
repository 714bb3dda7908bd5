#!/usr/bin/env bash
# A board's Windows program under Wine in a real X server, from the data in
# tests/e2e/boards/<name>.conf (see ../board_e2e.sh): in its demo folder the window at
# its size, borderless, off the taskbar and centred on the cursor; the splash, then a
# game frame; the key changing the picture; a second copy ending at once while the
# first stays; a drag; Escape with 0; the same demo set kept in one zip archive, playing
# the same game frame. Given READ_BOX and SHEETGEN, also an empty
# folder (named in more than ASCII): the "Error" box about three seconds after start,
# saying string 1 and then the folder and the files missing there, and Escape with 0.
# usage: wine_e2e.sh PROGRAM.exe DEMO_ROM_FOLDER BOARD_CONF BOARD [READ_BOX.exe SHEETGEN]
#
# WINEPREFIX names a prefix made beforehand (wineboot --init); ./zoop windows makes it.
# The test's own wineserver serves this X server only and is ended with the test.
source "$(dirname "$0")/../harness.sh"
program=$(realpath "$1")
roms="$2"
source "$3"
board="$4"
read_box="${5:-}"
sheetgen="${6:-}"
class=$(basename "$program")

source "$(dirname "$0")/wine_harness.sh"
e2e_need zip

# The visible window of the program's class; fails if there is none in time.
_find_window() {
    local wid=""
    _window_of_class() { wid=$(xdotool search --onlyvisible --class "$class" 2>/dev/null | head -n 1); [ -n "$wid" ]; }
    e2e_poll _window_of_class || return 1
    echo "$wid"
}
_windows_of_class() { xdotool search --onlyvisible --class "$class" 2>/dev/null | wc -l; }

e2e_start_xvfb
wine_start_server
xdotool mousemove 200 150
width=${window_size%x*}
height=${window_size#*x}

# --- The demo --------------------------------------------------------------------
e2e_launch "$roms" "$(command -v wine)" "$program"
demo=$E2E_PID
wid=$(_find_window) || e2e_abort "no window: $(e2e_stderr_of "$demo")"
# The splash first: it is shown for three seconds only.
e2e_wait_pixels "$wid" "splash" "${splash_pixels[@]}"
e2e_geometry "$wid"
e2e_expect_eq "window centred on the cursor, at its size" \
    "$((200 - width / 2)),$((150 - height / 2)) $window_size" "$X,$Y ${WIDTH}x$HEIGHT"
e2e_expect_eq "borderless" "0x0" "$(xprop -id "$wid" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')"
xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR &&
    e2e_log "ok: off the taskbar" || e2e_fail "the window has a taskbar entry"

e2e_wait_pixels "$wid" "first game frame" "${frame_pixels[@]}"

# A second copy ends at once, with 0, and leaves the first alone.
(cd "$roms" && exec wine "$program" 2>/dev/null)
e2e_expect_eq "a second copy ends with 0" "0" "$?"
e2e_expect_eq "one window of the program" "1" "$(_windows_of_class)"
e2e_geometry "$wid"
e2e_expect_eq "the first window stays where it is" "$((200 - width / 2)),$((150 - height / 2))" "$X,$Y"

xdotool windowfocus --sync "$wid"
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

# Fast drags: two moves back to back, and whole drags in one call, each ending with the
# grabbed pixel under the cursor.
missed=0
for ((i = 0; i < 6; i++)); do
    e2e_geometry "$wid"
    gx=$(((i * 13 + 3) % width)) gy=$(((i * 7 + 5) % height))
    to_x=$((40 + i * 71)) to_y=$((30 + (i * 53) % 300))
    sx=$((X + gx)) sy=$((Y + gy)) ex=$((to_x + gx)) ey=$((to_y + gy))
    e2e_fast_drag $((i % 3)) "$sx" "$sy" "$ex" "$ey"
    if ! e2e_wait_position "$wid" "$to_x" "$to_y"; then
        missed=$((missed + 1))
        e2e_log "fast drag $i (way $((i % 3))) from $sx,$sy to $ex,$ey: window at $X,$Y, not $to_x,$to_y"
    fi
done
e2e_expect_eq "fast drags with the grabbed pixel under the cursor at the end" 0 "$missed"

xdotool windowfocus --sync "$wid"
xdotool key Escape
e2e_wait_exit "$demo"
e2e_expect_eq "Escape ends with 0" "0" "$E2E_EXIT"

# --- The demo set in a zip archive -----------------------------------------------------
zipped="$E2E_WORK/zipped"
mkdir -p "$zipped"
(cd "$roms" && zip -q -9 "$zipped/${board^^}.ZIP" ./*) || e2e_abort "cannot zip the demo set"
e2e_launch "$zipped" "$(command -v wine)" "$program"
from_zip=$E2E_PID
wid=$(_find_window) || e2e_abort "no window from the zipped set: $(e2e_stderr_of "$from_zip")"
e2e_wait_pixels "$wid" "first game frame from a zip archive" "${frame_pixels[@]}"
xdotool windowfocus --sync "$wid"
xdotool key Escape
e2e_wait_exit "$from_zip"
e2e_expect_eq "Escape ends with 0 (zipped set)" "0" "$E2E_EXIT"

# --- No ROM files: the "Error" box -----------------------------------------------------
if [ -n "$read_box" ]; then
    empty="$E2E_WORK/leer ü"
    mkdir -p "$empty"
    expected="$E2E_WORK/string1.txt"
    "$sheetgen" string1 --board "$board" --out "$expected" || e2e_abort "sheetgen string1 failed"
    xdotool mousemove 300 250
    started=$SECONDS
    e2e_launch "$empty" "$(command -v wine)" "$program"
    bare=$E2E_PID
    wid=$(_find_window) || e2e_abort "no window: $(e2e_stderr_of "$bare")"
    e2e_wait_pixels "$wid" "splash without ROMs" "${splash_pixels[0]}"
    _box_text() { wine "$read_box" Error >"$E2E_WORK/box.txt" 2>/dev/null; }
    e2e_poll _box_text && e2e_log "ok: Error box shown" || e2e_fail "no Error box"
    waited=$((SECONDS - started))
    [ "$waited" -ge 2 ] && e2e_log "ok: Error box after ${waited} s" || e2e_fail "Error box after only ${waited} s"
    grep -c . "$expected" | grep -qx 3 && e2e_log "ok: three paragraphs" || e2e_fail "string 1 is not three paragraphs"
    # The box shows the text with Windows line ends: string 1, then a paragraph naming
    # the folder and, in any order, the files of the set.
    tr -d '\r' <"$E2E_WORK/box.txt" >"$E2E_WORK/box.lf"
    lines=$(awk 'END { print NR }' "$expected")
    e2e_expect_eq "the box says string 1 first" "$(cat "$expected")" "$(head -n "$lines" "$E2E_WORK/box.lf")"
    e2e_expect_eq "then an empty line and the folder" \
        "|These ROM files are missing or too short in $(winepath -w "$empty" 2>/dev/null | sed 's/\\$//'):" \
        "$(sed -n "$((lines + 1))p" "$E2E_WORK/box.lf")|$(sed -n "$((lines + 2))p" "$E2E_WORK/box.lf")"
    e2e_expect_eq "then the files missing there" "$(ls "$roms" | sort)" \
        "$(sed -n "$((lines + 3))p" "$E2E_WORK/box.lf" | tr ' ' '\n' | sort)"

    box=$(e2e_titled_window Error)
    [ -n "$box" ] && xdotool windowfocus --sync "$box" && xdotool key Return
    _box_gone() { ! wine "$read_box" Error >/dev/null 2>&1; }
    e2e_poll _box_gone && e2e_log "ok: Error box closed" || e2e_fail "Error box stayed"
    # The window shows the splash again once it has repainted where the box was.
    e2e_wait_pixels "$wid" "splash stays after the box" "${splash_pixels[0]}"

    xdotool windowfocus --sync "$wid"
    xdotool key Escape
    e2e_wait_exit "$bare"
    e2e_expect_eq "Escape ends with 0 after the box" "0" "$E2E_EXIT"
fi
e2e_finish
