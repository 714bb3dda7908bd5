#!/usr/bin/env bash
# README.TXT of the Windows build, in the folder of programs (and so in the zip and the
# installed folder): CR LF line ends; Windows words, none of the Linux build's (a home
# folder written ~/, desktop entries, the entry script, /usr); the places a Windows user
# meets (the zip's folders, which exist in the folder of programs, the installed ROM
# folders, the settings file, the uninstaller); for each listed board its program, keys
# and each ROM file with the size of that file in its demo set.
# usage: readme_txt_test.sh BUILD_DIR BOARDS_SOURCE_DIR BOARD...
source "$(dirname "${BASH_SOURCE[0]}")/../../support/script_checks.sh"
build="$1"; boards_dir="$2"; shift 2
readme="$build/windows/README.TXT"
[ -s "$readme" ] || { fail "no $readme"; finish readme_txt; }
cmp -s "$readme" "$build/README.TXT" || fail "README.TXT of the build is not the Windows one"

# Every line ends in CR LF, the last one too; no CR stands alone.
lf=$(tr -cd '\n' <"$readme" | wc -c)
cr=$(tr -cd '\r' <"$readme" | wc -c)
crlf=$(grep -c $'\r$' "$readme")
[ "$lf" -gt 0 ] && [ "$lf" -eq "$cr" ] && [ "$crlf" -eq "$lf" ] && [ "$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ')" == 0d0a ] ||
    fail "README.TXT's lines do not all end in CR LF ($lf LF, $cr CR, $crlf lines ending in CR LF)"
text=$(tr -d '\r' <"$readme")

for word in '~/' '.desktop' './zoop' 'Path=' '/usr/' 'XDG' 'share/'; do
    hits=$(grep -nF -- "$word" <<<"$text")
    [ -z "$hits" ] || fail "README.TXT says '$word', which is the Linux build's: $hits"
done
for place in '%LOCALAPPDATA%\Programs\Zoop' '%APPDATA%\Zoop\zoop.ini' \
             '%LOCALAPPDATA%\Programs\Zoop\uninstall.exe' 'Start menu' 'WHERE TO PUT THE ROM FILES'; do
    grep -qF -- "$place" <<<"$text" || fail "README.TXT does not say $place"
done

version=$(sed -n 's/^ *zoop-\([0-9.]*\)-windows\\.*/\1/p' <<<"$text" | head -n 1)
[ -n "$version" ] || fail "README.TXT names no folder of the zip"
for board in "$@"; do
    title="Zoop ${board^}"
    grep -qx "$title (program zoop-$board.exe)" <<<"$text" || fail "$board: no section"
    keys=$(grep '^keys:' "$boards_dir/$board/help.txt")
    grep -qxF "$keys" <<<"$text" || fail "$board: its keys are not in README.TXT"
    grep -qxF "    zoop-$version-windows\\$title\\zoop-$board.exe" <<<"$text" ||
        fail "$board: README.TXT does not name $title\\zoop-$board.exe of the zip"
    [ -f "$build/windows/$title/zoop-$board.exe" ] || fail "$board: no $title/zoop-$board.exe, which README.TXT names"
    grep -qxF "    %LOCALAPPDATA%\\Programs\\Zoop\\$board" <<<"$text" || fail "$board: its installed ROM folder is not named"
    for rom in "$build/demo/$board"/*; do
        name=$(basename "$rom") size=$(stat -c %s "$rom")
        grep -qE "^    $(sed 's/\./\\./g' <<<"$name") +$size bytes" <<<"$text" ||
            fail "$board: $name ($size bytes) is not listed"
    done
done
finish readme_txt
