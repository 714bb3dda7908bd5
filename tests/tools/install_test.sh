#!/usr/bin/env bash
# cmake --install: under the prefix (and under DESTDIR), every listed program, its icons
# at 16, 32, 48, 64 and 128 pixels, a desktop entry that passes desktop-file-validate
# and starts the installed program in its ROM folder, a manual page, and README.TXT.
# usage: install_test.sh BUILD_DIR BOARD...
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"
build="$1"; shift
expect_eq() { [ "$2" == "$3" ] || fail "$1: expected '$2', got '$3'"; }
# png_size FILE: "WIDTH HEIGHT" from the PNG header (big-endian at bytes 16 and 20).
png_size() {
    echo "$((16#$(od -An -tx1 -j 16 -N 4 "$1" | tr -d ' '))) $((16#$(od -An -tx1 -j 20 -N 4 "$1" | tr -d ' ')))"
}
entry_value() { sed -n "s/^$2=//p" "$1"; }

prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install: $(cat "$work/install.log")"
for board in "$@"; do
    program="$prefix/bin/zoop-$board"
    [ -x "$program" ] || fail "$board: no program $program"
    expect_eq "$board: the installed program's --version" 0 "$("$program" --version >/dev/null; echo $?)"
    for size in 16 32 48 64 128; do
        icon="$prefix/share/icons/hicolor/${size}x$size/apps/zoop-$board.png"
        if [ -f "$icon" ]; then expect_eq "$board: icon $size" "$size $size" "$(png_size "$icon")"
        else fail "$board: no icon $icon"; fi
    done
    entry="$prefix/share/applications/zoop-$board.desktop"
    if [ -f "$entry" ]; then
        if command -v desktop-file-validate >/dev/null; then
            said=$(desktop-file-validate "$entry" 2>&1) || fail "$board: desktop-file-validate: $said"
        else
            fail "desktop-file-validate is missing (package desktop-file-utils)"
        fi
        expect_eq "$board: Exec=" "\"$program\"" "$(entry_value "$entry" Exec)"
        expect_eq "$board: Path=" "$prefix/share/zoop/roms/$board" "$(entry_value "$entry" Path)"
        [ -d "$(entry_value "$entry" Path)" ] || fail "$board: its ROM folder was not made"
        expect_eq "$board: Icon=" "zoop-$board" "$(entry_value "$entry" Icon)"
        expect_eq "$board: Name=" "Zoop ${board^}" "$(entry_value "$entry" Name)"
    else
        fail "$board: no desktop entry $entry"
    fi
    page="$prefix/share/man/man6/zoop-$board.6"
    if [ -f "$page" ]; then
        if command -v groff >/dev/null; then
            warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
            [ -z "$warnings" ] || fail "$board: the manual page draws warnings: $warnings"
            text=$(groff -man -Tutf8 "$page" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g')
            for rom in "$build/demo/$board"/*; do
                grep -qF "$(basename "$rom")" <<<"$text" || fail "$board: $(basename "$rom") not in the manual page"
            done
            grep -q -- "--true-clock" <<<"$text" || fail "$board: the manual page has no --true-clock"
        fi
    else
        fail "$board: no manual page $page"
    fi
done
cmp -s "$build/README.TXT" "$prefix/share/doc/zoop/README.TXT" || fail "README.TXT not installed"

# A packager's staged install: everything under DESTDIR, the entries naming the prefix.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/zoop >/dev/null 2>&1 || fail "staged install"
for board in "$@"; do
    entry="$work/stage/opt/zoop/share/applications/zoop-$board.desktop"
    expect_eq "$board: staged Path=" "/opt/zoop/share/zoop/roms/$board" "$(entry_value "$entry" Path)"
    [ -d "$work/stage/opt/zoop/share/zoop/roms/$board" ] || fail "$board: staged ROM folder missing"
done
[ ! -e /opt/zoop/share/applications ] || fail "the staged install wrote outside DESTDIR"
finish install
