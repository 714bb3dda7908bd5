#!/usr/bin/env bash
# README.TXT beside every program: for each listed board, the program, its keys and
# each of its ROM files with the size of that file in the board's demo set (which the
# board loads whole), and where to put them.
# usage: readme_txt_test.sh BUILD_DIR BOARD...
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"
build="$1"; shift
readme="$build/README.TXT"
[ -s "$readme" ] || { fail "no $readme"; finish readme_txt; }
grep -q "WHERE TO PUT THE ROM FILES" "$readme" || fail "README.TXT does not say where to put the files"
for board in "$@"; do
    cmp -s "$readme" "$build/boards/$board/README.TXT" || fail "$board: no README.TXT beside the program"
    grep -q "^Zoop ${board^} (program zoop-$board)\$" "$readme" || fail "$board: no section"
    keys=$(grep '^keys:' "$(dirname "$0")/../../boards/$board/help.txt")
    grep -qxF "$keys" "$readme" || fail "$board: its keys are not in README.TXT"
    for rom in "$build/demo/$board"/*; do
        name=$(basename "$rom") size=$(stat -c %s "$rom")
        grep -qE "^    $(sed 's/\./\\./g' <<<"$name") +$size bytes" "$readme" ||
            fail "$board: $name ($size bytes) is not listed"
    done
done
finish readme_txt
