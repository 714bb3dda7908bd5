#!/usr/bin/env bash
# cmake --install: under the prefix (and under DESTDIR), every listed program, its icons
# at 16, 32, 48, 64 and 128 pixels, a desktop entry that passes desktop-file-validate
# and starts the installed program in its ROM folder, a manual page, and README.TXT.
# Each ROM folder gets the demo ROM set while it holds no files; an edited Path= and a
# user's ROM files survive installing again; a prefix no desktop entry can name is refused
# before anything is copied; the install's record names every file it wrote with its
# checksum; ./zoop uninstall removes what install put there, as it put it, and nothing
# else: not a file of ours the user changed, not a prefix with no record, not a prefix
# whose files a Debian package owns.
# usage: install_test.sh BUILD_DIR ZOOP_SCRIPT BOARD...
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"
build="$1"; zoop="$2"; shift 2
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
        if [ -f "$icon" ]; then
            expect_eq "$board: icon $size" "$size $size" "$(png_size "$icon")"
            # Colour type 6, RGBA: the figure stands on a transparent ground, not a square.
            expect_eq "$board: icon $size has transparency" 6 "$(od -An -tu1 -j 25 -N 1 "$icon" | tr -d ' ')"
        else
            fail "$board: no icon $icon"
        fi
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
        for rom in "$build/demo/$board"/*; do
            cmp -s "$rom" "$(entry_value "$entry" Path)/$(basename "$rom")" ||
                fail "$board: demo ROM $(basename "$rom") not installed in its ROM folder"
        done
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

# Comments differ from program to program.
comments=$(for board in "$@"; do entry_value "$prefix/share/applications/zoop-$board.desktop" Comment; done)
expect_eq "one Comment per program" "$#" "$(sort -u <<<"$comments" | wc -l)"

# Installing again: a user's ROM file, a changed demo file and an edited Path= are kept,
# and a ROM folder the user filled gets no demo files.
first="$1"
entry="$prefix/share/applications/zoop-$first.desktop"
sed -i "s|^Path=.*|Path=$work/my roms|" "$entry"
folder="$prefix/share/zoop/roms/$first"
demo_file=$(ls "$build/demo/$first" | head -n 1)
echo mine >"$folder/$demo_file"
echo mine >"$folder/extra.bin"
fresh="$work/filled"
mkdir -p "$fresh/share/zoop/roms/$first"
echo mine >"$fresh/share/zoop/roms/$first/game.rom"
cmake --install "$build" --prefix "$prefix" >/dev/null 2>&1 || fail "second install"
cmake --install "$build" --prefix "$fresh" >/dev/null 2>&1 || fail "install over a filled ROM folder"
expect_eq "edited Path= after a second install" "$work/my roms" "$(entry_value "$entry" Path)"
expect_eq "a user's changed file after a second install" mine "$(cat "$folder/$demo_file")"
expect_eq "a filled ROM folder" "game.rom" "$(ls "$fresh/share/zoop/roms/$first")"

# A prefix no desktop entry can name: refused, nothing made.
bad="$work/x/p%c\$x"
cmake --install "$build" --prefix "$bad" >"$work/bad.log" 2>&1 && fail "the prefix $bad was accepted"
grep -q "cannot name the prefix" "$work/bad.log" || fail "refused prefix: $(cat "$work/bad.log")"
[ ! -e "$work/x" ] || fail "a refused prefix left $(find "$work/x")"

# The record: every file installed, with its checksum as written, the demo files among
# them; the user's files not.
record="$prefix/share/zoop/install-record.txt"
[ -f "$record" ] || fail "no install record $record"
grep -q " bin/zoop-$first\$" "$record" || fail "the record has no bin/zoop-$first"
grep -q " share/zoop/roms/$first/$demo_file\$" "$record" || fail "the record has no demo file $demo_file"
grep -q "extra.bin" "$record" && fail "the record names the user's extra.bin"
(cd "$prefix" && grep '^file ' "$record" | grep -v "roms/$first/$demo_file\$" | awk '{ print $2 "  " substr($0, index($0, $3)) }' |
    sha256sum -c --quiet) >"$work/sums.log" 2>&1 || fail "the record's checksums: $(cat "$work/sums.log")"

# Uninstalling: the user's files stay, and a file of ours the user changed, nothing else
# of ours.
echo "the user's own build" >"$prefix/bin/zoop-$first"
"$zoop" uninstall --prefix "$prefix" >"$work/uninstall.log" 2>&1 || fail "uninstall: $(cat "$work/uninstall.log")"
grep -q "kept $prefix/bin/zoop-$first: it changed since it was installed" "$work/uninstall.log" ||
    fail "uninstall does not say it kept the changed program: $(cat "$work/uninstall.log")"
left=$(cd "$prefix" && find . -mindepth 1 | sort)
expected=$(printf '%s\n' ./bin "./bin/zoop-$first" ./share ./share/zoop ./share/zoop/roms "./share/zoop/roms/$first" \
           "./share/zoop/roms/$first/$demo_file" "./share/zoop/roms/$first/extra.bin" | sort)
expect_eq "left after uninstalling" "$expected" "$left"

# A prefix holding files of our names that no install wrote (no record): all left.
own="$work/own"
mkdir -p "$own/bin" "$own/share/doc/zoop"
echo "mine" >"$own/bin/zoop-$first"
echo "my notes" >"$own/share/doc/zoop/README.TXT"
"$zoop" uninstall --prefix "$own" >"$work/own.log" 2>&1 || fail "uninstall of a prefix with no record: $(cat "$work/own.log")"
grep -q "nothing was removed" "$work/own.log" || fail "uninstall of a prefix with no record said: $(cat "$work/own.log")"
expect_eq "the user's own files of our names" "mine my notes" "$(cat "$own/bin/zoop-$first") $(cat "$own/share/doc/zoop/README.TXT")"

# A prefix whose files a Debian package owns (dpkg-query as a stand-in here;
# tests/tools/deb_test.sh does it with the package installed): refused, nothing removed.
cmake --install "$build" --prefix "$work/packaged" >/dev/null 2>&1 || fail "install into $work/packaged"
mkdir -p "$work/stand-ins"
cat >"$work/stand-ins/dpkg-query" <<STANDIN
#!/usr/bin/env bash
for path in "\${@:2}"; do
    case "\$path" in "$work/packaged/bin/"*) echo "zoop: \$path";; esac
done
STANDIN
chmod +x "$work/stand-ins/dpkg-query"
before=$(cd "$work/packaged" && find . | sort)
PATH="$work/stand-ins:$PATH" "$zoop" uninstall --prefix "$work/packaged" >"$work/packaged.log" 2>&1 &&
    fail "uninstall of a package's files was not refused: $(cat "$work/packaged.log")"
grep -q "belong to the Debian package zoop" "$work/packaged.log" || fail "the refusal said: $(cat "$work/packaged.log")"
expect_eq "files left after a refused uninstall" "$before" "$(cd "$work/packaged" && find . | sort)"
"$zoop" uninstall --prefix "$fresh" >/dev/null 2>&1 || fail "uninstall of the filled prefix"
expect_eq "left of the filled prefix" "game.rom" "$(ls "$fresh/share/zoop/roms/$first")"
[ -z "$(find "$fresh" -type f ! -name game.rom)" ] || fail "uninstall left $(find "$fresh" -type f)"
finish install
