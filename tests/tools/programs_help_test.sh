#!/usr/bin/env bash
# boards/programs_help.txt, which ./zoop help shows and reads program names from, is what
# zoop-docs makes now of the board table and the boards' help.txt files.
# usage: programs_help_test.sh ZOOP_DOCS SOURCE_DIR
set -u
docs="$1" source_dir="$2"
made=$(mktemp)
trap 'rm -f "$made"' EXIT
"$docs" all "$source_dir/tools/docs/programs_help.in" "$made" "$source_dir/boards" || exit 1
if ! cmp -s "$made" "$source_dir/boards/programs_help.txt"; then
    diff -u "$source_dir/boards/programs_help.txt" "$made"
    echo "boards/programs_help.txt is out of date; remake it with:"
    echo "  build/tools/docs/zoop-docs all tools/docs/programs_help.in boards/programs_help.txt boards"
    exit 1
fi
echo "boards/programs_help.txt is current"
