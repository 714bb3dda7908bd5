#!/usr/bin/env bash
# An upgrade under Wine in a real X server, as a user runs it: this version installed
# silently; the user changes and adds ROM files; then the installer of the next version
# (made here from the folder of programs with the last byte of the first board's last
# demo file changed, and a project page) runs with its pages. Its first page names both
# versions and the folder it installs over; it skips the folder page; its last page
# names the Start menu folder and offers to start the first program, which, left
# checked, starts in its ROM folder and plays. Afterwards the changed demo file is the
# new one, every untouched demo file is the next version's, and what the user changed,
# added or took away is as the user left it; the uninstall entry reads back the next
# version, its icon, size, publisher and page. The uninstaller then leaves only the
# user's files.
# usage: upgrade_e2e.sh SETUP.exe WINDOWS_DIR PACKAGES_SCRIPT NSI MAKENSIS ICON
#                       READ_BOX.exe BOARD_CONF_DIR BOARD...
#
# WINEPREFIX names a prefix made beforehand (wineboot --init); ./zoop windows makes it.
source "$(dirname "$0")/../harness.sh"
setup=$(realpath "$1"); windows_dir=$(realpath "$2"); packages_script="$3"; nsi="$4"
makensis="$5"; icon="$6"; read_box="$7"; confs="$8"; shift 8
source "$(dirname "$0")/wine_harness.sh"
source "$(dirname "$0")/installer_harness.sh"
e2e_need od dd
boards=("$@")
[ "${#boards[@]}" -ge 4 ] || e2e_abort "the test needs four boards, not ${#boards[@]}"
title_of() { echo "Zoop ${1^}"; }

# --- The next version's installer ------------------------------------------------------
version=$(basename "$setup" | sed -n 's/^zoop-\(.*\)-windows-setup\.exe$/\1/p')
[ -n "$version" ] || e2e_abort "no version in the installer's name $(basename "$setup")"
last=${version##*.}
next="${version%"$last"}$((last + 1))"
page="https://zoop.example.org/"
next_dir="$E2E_WORK/next"
mkdir -p "$next_dir/windows"
cp -p "$windows_dir/README.TXT" "$next_dir/windows/"
for board in "${boards[@]}"; do cp -rp "$windows_dir/$(title_of "$board")" "$next_dir/windows/"; done
# A demo file of a board's folder (not its program), by name: the first, or the given
# line of the list ($ the last).
demo_file() { (cd "$1" && ls | grep -v '^zoop-.*\.exe$' | sort | sed -n "${2:-1}p"); }
first="${boards[0]}" second="${boards[1]}" third="${boards[2]}" fourth="${boards[3]}"
# The last byte of the first board's last file (past the demo's code, which must still
# play from the last page).
changed=$(demo_file "$next_dir/windows/$(title_of "$first")" '$')
changed_path="$next_dir/windows/$(title_of "$first")/$changed"
at=$(($(stat -c %s "$changed_path") - 1))
byte=$(od -An -tu1 -j "$at" -N 1 "$changed_path" | tr -d ' ')
printf "\\x$(printf %02x $((byte ^ 0xFF)))" | dd of="$changed_path" bs=1 seek="$at" conv=notrunc status=none
cmake -DWINDOWS_DIR="$next_dir/windows" -DOUT_DIR="$next_dir" -DVERSION="$next" \
    -DBOARDS="$(IFS=,; echo "${boards[*]}")" -DMAKENSIS="$makensis" -DNSI="$nsi" -DICON="$icon" \
    -DURL="$page" -P "$packages_script" >"$E2E_WORK/next.log" 2>&1 ||
    e2e_abort "cannot make the installer of $next: $(tail -n 5 "$E2E_WORK/next.log")"
next_setup="$next_dir/zoop-$next-windows-setup.exe"

# --- This version, installed, and the user's files -------------------------------------
installer_start
installer_run_silently "$setup"
e2e_expect_eq "this version installed" "$version" "$(reg_value DisplayVersion)"

# The second board: a demo file the user changed (a new time too) and a file added.
users_own=$(demo_file "$instdir/$second" 2)
echo "the user's own" >"$instdir/$second/$users_own"
touch -d '2001-02-03 04:05:06' "$instdir/$second/$users_own"
echo "the user's own" >"$instdir/$second/added.rom"
# The third: the demo files taken away, the user's set in a zip archive.
rm -f "$instdir/$third"/*
echo "the user's archive" >"$instdir/$third/$third.zip"
# The fourth: a demo file changed with its time kept, so that only its content tells.
kept_time=$(demo_file "$instdir/$fourth")
cp -p "$instdir/$fourth/$kept_time" "$E2E_WORK/time"
echo "the user's own, at the demo's time" >"$instdir/$fourth/$kept_time"
touch -r "$E2E_WORK/time" "$instdir/$fourth/$kept_time"
declare -A users_files=(["./$second/$users_own"]=1 ["./$second/added.rom"]=1
                        ["./$third/$third.zip"]=1 ["./$fourth/$kept_time"]=1)
(cd "$instdir" && for file in "${!users_files[@]}"; do cp -p "$file" "$E2E_WORK/users.$(tr / _ <<<"$file")"; done)

# --- The next version's installer, page by page ----------------------------------------
installer_title="Zoop $next Setup"
pages="$E2E_WORK/pages.txt"
_page_says() {
    wine "$read_box" --all "$installer_title" 2>/dev/null | tr -d '\r' >"$pages" && grep -qF "$1" "$pages"
}
e2e_launch "$E2E_WORK" "$(command -v wine)" "$next_setup"
upgrade=$E2E_PID
e2e_poll _page_says "Click Next" || e2e_abort "no first page of '$installer_title': $(cat "$pages")"
grep -qF "Zoop $next replaces Zoop $version, installed in $location." "$pages" &&
    e2e_log "ok: the first page says which version it replaces, and where" ||
    e2e_fail "the first page does not name Zoop $version in $location: $(tr '\n' '|' <"$pages")"
grep -qxF "Zoop $next" "$pages" && e2e_log "ok: the first page shows the version" ||
    e2e_fail "the first page does not show Zoop $next: $(tr '\n' '|' <"$pages")"
window=$(e2e_titled_window "$installer_title")
[ -n "$window" ] || e2e_rig_fault "no X window titled '$installer_title'"
window=$((window))  # as xdotool writes it
e2e_focus "$window"
xdotool key Return
# Over an earlier installation there is no folder to choose: the files go in, then the
# last page.
e2e_poll _page_says "Zoop $next is installed" ||
    e2e_fail "no last page after the first: $(tr '\n' '|' <"$pages")"
grep -qF "in the Start menu, in the folder Zoop" "$pages" && e2e_log "ok: the last page names the Start menu folder" ||
    e2e_fail "the last page does not name the Start menu folder: $(tr '\n' '|' <"$pages")"
grep -qxF "Start $(title_of "$first")" "$pages" && e2e_log "ok: the last page offers to start $(title_of "$first")" ||
    e2e_fail "the last page does not offer to start $(title_of "$first"): $(tr '\n' '|' <"$pages")"
e2e_focus "$window"
xdotool key Return
e2e_wait_exit "$upgrade"
e2e_expect_eq "the next version's installer ends with 0" 0 "$E2E_EXIT"

# The program it started: in its ROM folder, playing.
source "$confs/$first.conf"
started=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --class "zoop-$first.exe" 2>/dev/null | head -n 1)
if [ -n "$started" ]; then
    pid=$(xdotool getwindowpid "$started" 2>/dev/null)
    e2e_expect_eq "the program started from the last page runs in its ROM folder" \
        "$(realpath "$instdir/$first")" "$(realpath "/proc/$pid/cwd" 2>/dev/null)"
    e2e_wait_pixels "$started" "the started program's first game frame" "${frame_pixels[@]}"
    e2e_focus "$started"
    xdotool key Escape
    _ended() { ! xdotool search --onlyvisible --class "zoop-$first.exe" >/dev/null 2>&1; }
    e2e_poll _ended && e2e_log "ok: Escape ends it" || e2e_fail "the started program did not end on Escape"
else
    e2e_fail "the last page started no $(title_of "$first")"
fi

# --- What the upgrade left --------------------------------------------------------------
for board in "${boards[@]}"; do
    title=$(title_of "$board")
    e2e_expect_eq "$board: the next version's program" "" \
        "$(cmp "$next_dir/windows/$title/zoop-$board.exe" "$instdir/zoop-$board.exe" 2>&1)"
    while read -r demo; do
        file="./$board/$demo"
        [ -n "${users_files[$file]:-}" ] && continue
        [ "$board" == "$third" ] && continue
        cmp -s "$next_dir/windows/$title/$demo" "$instdir/$file" ||
            e2e_fail "$board: $demo is not the next version's demo file"
    done < <(cd "$next_dir/windows/$title" && ls | grep -v '^zoop-.*\.exe$')
done
cmp -s "$next_dir/windows/$(title_of "$first")/$changed" "$instdir/$first/$changed" &&
    e2e_log "ok: the demo file the next version changed is the new one" ||
    e2e_fail "the demo file the next version changed ($first/$changed) is not the new one"
for file in "${!users_files[@]}"; do
    cmp -s "$E2E_WORK/users.$(tr / _ <<<"$file")" "$instdir/$file" && e2e_log "ok: the user's $file stays" ||
        e2e_fail "the user's $file did not stay as it was"
done
e2e_expect_eq "a folder whose demo files the user took away gets none back" "$third.zip" \
    "$(ls "$instdir/$third")"
e2e_expect_eq "README.TXT is the next version's" "" "$(cmp "$next_dir/windows/README.TXT" "$instdir/README.TXT" 2>&1)"

# The uninstall entry, read back from the registry.
e2e_expect_eq "DisplayName" "Zoop" "$(reg_value DisplayName)"
e2e_expect_eq "DisplayVersion" "$next" "$(reg_value DisplayVersion)"
e2e_expect_eq "Publisher" "the Zoop developers" "$(reg_value Publisher)"
e2e_expect_eq "URLInfoAbout" "$page" "$(reg_value URLInfoAbout)"
e2e_expect_eq "InstallLocation" "$location" "$(reg_value InstallLocation)"
e2e_expect_eq "UninstallString" "\"$location\\uninstall.exe\"" "$(reg_value UninstallString)"
e2e_expect_eq "QuietUninstallString" "\"$location\\uninstall.exe\" /S" "$(reg_value QuietUninstallString)"
e2e_expect_eq "NoModify, NoRepair" "0x1 0x1" "$(reg_value NoModify) $(reg_value NoRepair)"
icon_entry=$(reg_value DisplayIcon)
e2e_expect_eq "DisplayIcon: the first program's icon" "$location\\zoop-$first.exe,0" "$icon_entry"
[ -f "$(winepath -u "${icon_entry%,0}" 2>/dev/null)" ] && e2e_log "ok: DisplayIcon names a file there" ||
    e2e_fail "DisplayIcon names no file: $icon_entry"
size=$(reg_value EstimatedSize)
files_kb=$(($(find "$instdir" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }') / 1024))
if [[ "$size" =~ ^0x[0-9a-f]+$ ]] && [ $((size)) -ge $((files_kb * 98 / 100)) ] &&
    [ $((size)) -le $((files_kb * 102 / 100 + 4)) ]; then
    e2e_log "ok: EstimatedSize $((size)) KB, the files there $files_kb KB"
else
    e2e_fail "EstimatedSize '$size' is not the $files_kb KB of the files there"
fi

# --- Uninstalling ------------------------------------------------------------------------
installer_uninstall_silently
installer_leaves "${!users_files[@]}"
e2e_finish
