#!/usr/bin/env bash
# Each board's ROM set is written once, in its ROM table: its demo folder holds the
# table's files and no other, with their sizes; the program's --help and README.TXT
# name every one. A test that fails names the board, the file and what disagrees.
# usage: rom_set_test.sh BUILD_DIR ZOOP_ROMSPLIT BOARD...
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"
build="$1" split="$2"; shift 2
readme="$build/README.TXT"
for board in "$@"; do
    table=$("$split" --list "$board") || { fail "$board: zoop-romsplit --list failed"; continue; }
    help=$("$build/boards/$board/zoop-$board" --help) || fail "$board: --help failed"
    demo="$build/demo/$board"
    while IFS=: read -r name address size; do
        if [ ! -f "$demo/$name" ]; then
            fail "$board: $name of the ROM table is not in the demo folder $demo"
        elif [ "$(stat -c %s "$demo/$name")" != "$size" ]; then
            fail "$board: $name holds $(stat -c %s "$demo/$name") bytes in $demo; the ROM table says $size"
        fi
        grep -qw -- "$(sed 's/\./\\./g' <<<"$name")" <<<"$help" || fail "$board: --help does not name $name"
        grep -qE "^    $(sed 's/\./\\./g' <<<"$name") +$size bytes" "$readme" ||
            fail "$board: README.TXT does not list $name ($size bytes)"
    done <<<"$table"
    for file in "$demo"/*; do
        grep -q "^$(basename "$file"):" <<<"$table" ||
            fail "$board: $(basename "$file") in the demo folder is not in the ROM table"
    done
done
finish rom_set
