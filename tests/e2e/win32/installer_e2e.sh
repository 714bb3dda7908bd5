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
e2e_need winepath strings
# Wine would otherwise copy the Start menu entries into the host's own menus.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# (not "key": a board's .conf names the key it presses so)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zoop'

# --- Installing -----------------------------------------------------------------------
e2e_start_xvfb
wine_start_server
# reg_value NAME: the uninstall key's value NAME, or nothing.
reg_value() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
[ -z "$(reg_value InstallLocation)" ] || e2e_abort "Zoop is installed in this prefix already"
prefix_files() { (cd "$WINEPREFIX/drive_c" && find . -ipath '*zoop*' | sort); }
[ -z "$(prefix_files)" ] || e2e_abort "the prefix holds files of Zoop already: $(prefix_files | head -n 3)"

wine "$setup" /S >"$E2E_WORK/setup.log" 2>&1 </dev/null
e2e_expect_eq "the installer ends with 0" 0 "$?"
location=$(reg_value InstallLocation)
[ -n "$location" ] || e2e_abort "the installer listed no uninstaller in $uninstall_key"
instdir=$(winepath -u "$location" 2>/dev/null)
instdir=${instdir%/}
# A test that stops half way still leaves the prefix as it found it.
_remove_installation() {
    [ -n "$(reg_value InstallLocation)" ] && [ -x "$instdir/uninstall.exe" ] &&
        wine "$instdir/uninstall.exe" /S >/dev/null 2>&1 </dev/null && e2e_poll _uninstalled
    [ -n "$instdir" ] && rm -rf "$instdir"
    _end_wine
}
_uninstalled() { [ -z "$(reg_value InstallLocation)" ] && [ ! -e "$instdir/uninstall.exe" ]; }
trap _remove_installation EXIT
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
# The uninstaller runs on from a copy of itself in the temporary folder and ends when
# the uninstall key is gone.
wine "$instdir/uninstall.exe" /S >"$E2E_WORK/uninstall.log" 2>&1 </dev/null
e2e_expect_eq "the uninstaller ends with 0" 0 "$?"
e2e_poll _uninstalled && e2e_log "ok: the uninstaller ran" || e2e_fail "the uninstaller did not finish"
e2e_expect_eq "the user's files stay, nothing else of Zoop" \
    "$(printf '%s\n' "./$first/$replaced" ./$first/added.rom | sort)" \
    "$(cd "$instdir" 2>/dev/null && find . -mindepth 1 ! -type d | sort)"
rm -rf "$instdir"
e2e_expect_eq "nothing of Zoop left in the prefix" "" "$(prefix_files)"
e2e_finish installer
