#!/usr/bin/env bash
# Every listed board's demo ROM set kept in one zip archive, as users keep theirs: the
# run is the same as from the loose files; with one entry missing, with the archive
# damaged, and with an entry far larger than its size field says, the run is refused
# (exit 1) and the missing file and the bad archive are named.
# usage: rom_zip_test.sh ZOOP_RUN DEMO_ROOT BOARD...
source "$(dirname "${BASH_SOURCE[0]}")/../../support/script_checks.sh"
run="$1" demo_root="$2"; shift 2

# The offsets of a 4-byte signature in a file, one a line.
offsets_of() { grep -obUaP "$2" "$1" | cut -d: -f1; }
# put32 FILE OFFSET VALUE: a little-endian 32-bit field written in place.
put32() {
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($3 & 255)) $((($3 >> 8) & 255)) \
        $((($3 >> 16) & 255)) $((($3 >> 24) & 255)))" |
        dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
expect_refusal() {  # expect_refusal WHAT FOLDER BOARD TEXT...
    local what="$1" folder="$2" board="$3"; shift 3
    local said code text
    said=$("$run" "$board" --roms "$folder" --frames 5 2>&1 >/dev/null)
    code=$?
    [ "$code" -eq 1 ] || fail "$board, $what: exit code $code, not 1"
    for text in "$@"; do
        grep -qF -- "$text" <<<"$said" || fail "$board, $what: '$text' not said in: $said"
    done
}

for board in "$@"; do
    demo="$demo_root/$board"
    roms=($(cd "$demo" && ls))
    [ ${#roms[@]} -gt 0 ] || { fail "$board: no demo ROM files in $demo"; continue; }
    "$run" "$board" --frames 30 --keys "10:+RIGHT" --dump "$work/$board.loose.bin" >/dev/null ||
        fail "$board: the loose demo set did not run"

    zipped="$work/$board/zipped"
    mkdir -p "$zipped"
    (cd "$demo" && zip -q -9 "$zipped/${board^^}.ZIP" "${roms[@]}")
    "$run" "$board" --roms "$zipped" --frames 30 --keys "10:+RIGHT" --dump "$work/$board.zip.bin" >/dev/null ||
        fail "$board: the zipped demo set did not run"
    cmp -s "$work/$board.loose.bin" "$work/$board.zip.bin" || fail "$board: zipped, the run differs"

    missing="$work/$board/missing"
    mkdir -p "$missing"
    cp "$zipped/${board^^}.ZIP" "$missing/set.zip"
    zip -q -d "$missing/set.zip" "${roms[0]}"
    expect_refusal "one entry missing" "$missing" "$board" "${roms[0]}"

    damaged="$work/$board/damaged"
    mkdir -p "$damaged"
    head -c 300 "$zipped/${board^^}.ZIP" >"$damaged/set.zip"
    expect_refusal "a damaged archive" "$damaged" "$board" "${roms[0]}" "set.zip is not a readable zip archive"

    # One entry of 1 MB whose headers say it holds the first ROM's size.
    lying="$work/$board/lying"
    mkdir -p "$lying"
    size=$(stat -c %s "$demo/${roms[0]}")
    head -c 1048576 /dev/zero | tr '\0' 'Z' >"$work/${roms[0]}"
    (cd "$work" && zip -q -9 "$lying/set.zip" "${roms[0]}")
    for at in $(offsets_of "$lying/set.zip" 'PK\x03\x04'); do put32 "$lying/set.zip" $((at + 22)) "$size"; done
    for at in $(offsets_of "$lying/set.zip" 'PK\x01\x02'); do put32 "$lying/set.zip" $((at + 24)) "$size"; done
    rm -f "$work/${roms[0]}"
    expect_refusal "an entry larger than its size field" "$lying" "$board" "${roms[0]} in set.zip"
done
finish rom_zip
