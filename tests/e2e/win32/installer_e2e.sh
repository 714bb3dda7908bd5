#!/usr/bin/env bash
# The Windows installer under Wine in a real X server. Run silently (/S), it puts each
# program, README.TXT, and each ROM folder with its demo ROM set under the user's
# programs folder, with a Start menu entry per program and an uninstaller listed in the
# registry; each installed program, started in its ROM folder as its entry starts it,
# plays its demo. The uninstaller (/S) then leaves nothing of the installer's but a ROM
# file the user added and a demo ROM file the user replaced.
# usage: installer_e2e.sh SETUP.exe WINDOWS_DIR BOARD_CONF_DIR BOARD...
#
# WINEPREFIX names a prefix made beforehand (wineboot --init); ./zoop windows makes it.
source "$(dirname "$0")/../harness.sh"
setup=$(realpath "$1"); windows_dir=$(realpath "$2"); confs="$3"; shift 3
source "$(dirname "$0")/wine_harness.sh"
source "$(dirname "$0")/installer_harness.sh"
e2e_need strings

installer_start
installer_run_silently "$setup"
e2e_expect_eq "installed for the user, in their programs folder" "AppData/Local/Programs/Zoop" \
    "$(sed 's|.*/users/[^/]*/||' <<<"$instdir")"
e2e_expect_eq "README.TXT installed" "" "$(cmp "$windows_dir/README.TXT" "$instdir/README.TXT" 2>&1)"
menu=$(winepath -u 'C:\users' 2>/dev/null)
menu=$(find "$menu" -type d -path '*Start Menu/Programs/Zoop' | head -n 1)
[ -n "$menu" ] || e2e_fail "no Start menu folder Zoop"

for board in "$@"; do
    title="Zoop ${board^}"
    e2e_expect_eq "$board: its program installed" "" "$(cmp "$windows_dir/$title/zoop-$board.exe" "$instdir/zoop-$board.exe" 2>&1)"
    e2e_expect_eq "$board: its demo ROM set installed" "" \
        "$(diff -r -x "zoop-$board.exe" "$windows_dir/$title" "$instdir/$board" 2>&1)"
    link="$menu/$title.lnk"
    if [ -f "$link" ]; then
        # The entry names the program and, as its working folder, the ROM folder.
        text=$(strings -el "$link"; strings "$link")
        grep -qiF "zoop-$board.exe" <<<"$text" || e2e_fail "$board: the Start menu entry does not name zoop-$board.exe"
        grep -qiE "Zoop\\\\$board\$" <<<"$text" || e2e_fail "$board: the Start menu entry does not start in its ROM folder"
    else
        e2e_fail "$board: no Start menu entry '$title'"
    fi

    source "$confs/$board.conf"
    e2e_launch "$instdir/$board" "$(command -v wine)" "$instdir/zoop-$board.exe"
    wid=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --class "zoop-$board.exe" 2>/dev/null | head -n 1)
    if [ -n "$wid" ]; then
        e2e_wait_pixels "$wid" "$board: the installed program's first game frame" "${frame_pixels[@]}"
        xdotool windowfocus --sync "$wid"
        xdotool key Escape
        e2e_wait_exit "$E2E_PID"
        e2e_expect_eq "$board: Escape ends the installed program with 0" 0 "$E2E_EXIT"
    else
        e2e_fail "$board: no window from the installed program: $(e2e_stderr_of "$E2E_PID")"
    fi
done

# --- Uninstalling ---------------------------------------------------------------------
# A ROM file the user added and a demo file the user replaced stay.
first="$1"
replaced=$(ls "$instdir/$first" | head -n 1)
echo "the user's own" >"$instdir/$first/added.rom"
echo "the user's own" >"$instdir/$first/$replaced"
touch -d '2001-02-03 04:05:06' "$instdir/$first/$replaced"
installer_uninstall_silently
installer_leaves "./$first/$replaced" "./$first/added.rom"
e2e_finish
