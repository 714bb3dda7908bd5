#!/usr/bin/env bash
# The Windows zip as a user meets it, under Wine in a real X server: unpacked, it holds
# zoop-<version>-windows/ with README.TXT and, for each program, a folder named as the
# program with the program beside its demo ROM set, as the folder of programs has them,
# and nothing else. Each program, started as a double-click in Explorer starts it (its
# own folder as the working folder), shows its first game frame and ends with 0 on
# Escape.
# usage: zip_e2e.sh ZIP WINDOWS_DIR BOARD_CONF_DIR BOARD...
#
# WINEPREFIX names a prefix made beforehand (wineboot --init); ./zoop windows makes it.
source "$(dirname "$0")/../harness.sh"
zip=$(realpath "$1"); windows_dir=$(realpath "$2"); confs="$3"; shift 3
source "$(dirname "$0")/wine_harness.sh"

unzipped="$E2E_WORK/unzipped"
mkdir "$unzipped"
(cd "$unzipped" && cmake -E tar xf "$zip") || e2e_abort "cannot read $zip"
name=$(basename "$zip" .zip)
top="$unzipped/$name"
[ -d "$top" ] || e2e_abort "the zip holds no folder $name/: $(ls "$unzipped")"

# What the zip must hold, and nothing more.
expected=./README.TXT
for board in "$@"; do
    title="Zoop ${board^}"
    [ -f "$windows_dir/$title/zoop-$board.exe" ] || e2e_abort "the folder of programs holds no $title/zoop-$board.exe"
    expected+=$'\n'$(cd "$windows_dir" && find "./$title" -type f)
done
e2e_expect_eq "the zip holds README.TXT and each program's folder, nothing else" \
    "$(sort <<<"$expected")" "$(cd "$top" && find . -type f | sort)"
while read -r file; do
    cmp -s "$windows_dir/$file" "$top/$file" || e2e_fail "the zip's $file differs from the folder of programs'"
done <<<"$expected"

e2e_start_xvfb
wine_start_server
xdotool mousemove 200 150
for board in "$@"; do
    source "$confs/$board.conf"
    folder="$top/Zoop ${board^}"
    # As Explorer starts a program: in its own folder, by its name there.
    e2e_launch "$folder" "$(command -v wine)" "zoop-$board.exe"
    wid=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --class "zoop-$board.exe" 2>/dev/null | head -n 1)
    if [ -z "$wid" ]; then
        e2e_fail "$board: no window from the unpacked zip: $(e2e_stderr_of "$E2E_PID")"
        continue
    fi
    e2e_wait_pixels "$wid" "$board: the first game frame, started in its folder of the zip" "${frame_pixels[@]}"
    e2e_focus "$wid"
    xdotool key Escape
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "$board: Escape ends the program of the zip with 0" 0 "$E2E_EXIT"
done
e2e_finish
