#!/usr/bin/env bash
# Every option, key and setting a player is told of is in each of the texts that tell it:
# each program's --help, its manual page, README.TXT and ./zoop help. A name that one of
# them has and another lacks fails the test (they are all made from shell/player_help.*
# and the boards' help.txt by zoop-docs, and this holds them to it).
# usage: help_agreement_test.sh BUILD_DIR SOURCE_DIR BOARD...
set -u
build_dir="$1" source_dir="$2"
shift 2
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
failed=0

# The names a text tells of, one a line: options, settings keys, the keys of every
# program and the settings file.
names_in() {
    {
        grep -oE -- '--[a-z][a-z0-9-]*[a-z0-9]' "$1"
        grep -oE '(^|[[:space:]])[a-z][a-z-]* = ' "$1" | sed -E 's/^[[:space:]]+//'
        tr -s ' \n' ' ' <"$1" |
            grep -oE '\b(Escape|Pause|F12|Ctrl|game pad|d-pad|left stick|Start|Back|zoop\.ini)\b'
        grep -oF '[common]' "$1"
        grep -qE '\bP or Pause\b' "$1" && echo "P or Pause"
    } | sort -u
}

"$source_dir/zoop" help | sed -n '/^Programs (/,$p' >"$work/zoop-help.txt"
cp "$build_dir/README.TXT" "$work/README.TXT"
for board in "$@"; do
    program="$build_dir/boards/$board/zoop-$board"
    HOME="$work" XDG_CONFIG_HOME="$work/config" "$program" --help >"$work/$board-help.txt" ||
        { echo "FAIL: zoop-$board --help ended with $?"; failed=1; continue; }
    MANWIDTH=200 man -l "$build_dir/boards/$board/zoop-$board.6" 2>/dev/null \
        >"$work/$board-man.txt"
    [ -s "$work/$board-man.txt" ] || { echo "FAIL: no manual page for zoop-$board"; failed=1; continue; }
    texts=("$board-help.txt" "$board-man.txt" README.TXT zoop-help.txt)
    for text in "${texts[@]}"; do names_in "$work/$text" >"$work/$text.names"; done
    (cd "$work" && sort -u "${texts[@]/%/.names}") >"$work/all.names"
    for text in "${texts[@]}"; do
        missing=$(comm -23 "$work/all.names" "$work/$text.names")
        if [ -n "$missing" ]; then
            echo "FAIL: $text (zoop-$board) lacks what another of its texts has:" $missing
            failed=1
        fi
    done
    # The program's own keys, as its help.txt has them, in each.
    keys=$(tr -s ' \n' ' ' <"$source_dir/boards/$board/help.txt" | sed 's/^keys: //; s/ $//')
    for text in "${texts[@]}"; do
        if ! tr -s ' \n' ' ' <"$work/$text" | grep -qF -- "$keys"; then
            echo "FAIL: $text lacks the keys of zoop-$board: $keys"
            failed=1
        fi
    done
done
[ "$failed" -eq 0 ] && echo "every text names every option, key and setting"
exit "$failed"
