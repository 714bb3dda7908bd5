#!/usr/bin/env bash
# zoop-romsplit cuts an image that starts at address 0 into ROM files by load address
# and size, gaps included; a wrong image length, overlapping ROMs and a malformed
# entry fail with a message and write nothing, and so do bytes that lie in no ROM (a
# program run past its ROM files into a gap). With --board the files are a board's
# ROM table, in a folder made afresh.
# usage: romsplit_test.sh ZOOP_ROMSPLIT
set -uo pipefail
split="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../../support/script_checks.sh"
# bytes_of FILE: the file's bytes as hex.
bytes_of() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# 0000-0003 "a", 0004-0007 zero-filled gap, 0008-0009 "b", 000A-000B "c".
printf 'AAAA\0\0\0\0BBCC' > "$work/image.bin"
"$split" "$work/image.bin" "$work/a:0:4" "$work/c:0x000A:2" "$work/b:8:2" \
    || fail "a good split failed"
[ "$(bytes_of "$work/a")" == "41414141" ] || fail "a holds $(bytes_of "$work/a")"
[ "$(bytes_of "$work/b")" == "4242" ] || fail "b holds $(bytes_of "$work/b")"
[ "$(bytes_of "$work/c")" == "4343" ] || fail "c holds $(bytes_of "$work/c")"

check_failure() {  # check_failure WHAT EXPECTED_TEXT ARGS...
    local what="$1" text="$2"; shift 2
    rm -f "$work/x" "$work/y"
    local message
    message=$("$split" "$work/image.bin" "$@" 2>&1)
    [ $? -ne 0 ] || fail "$what: exit code 0"
    grep -qF -- "$text" <<<"$message" || fail "$what: '$text' not in: $message"
    [ ! -e "$work/x" ] && [ ! -e "$work/y" ] || fail "$what: a file was written"
}
check_failure "image too long" "holds 12 bytes; its ROM files end at 8, so it must hold exactly that many (the program does not fit them)" "$work/x:0:4" "$work/y:4:4"
check_failure "bytes in a gap" "bytes from 0x0008 to 0x0009 lie in no ROM file" "$work/x:0:4" "$work/y:10:2"
check_failure "bytes before the first ROM" "bytes from 0x0000 to 0x0003 lie in no ROM file" "$work/x:8:4"
check_failure "image too short" "holds 12 bytes; its ROM files end at 16" "$work/x:0:8" "$work/y:8:8"
check_failure "overlap" "overlap" "$work/x:0:8" "$work/y:4:8"
check_failure "no address" "expected FILE:ADDRESS:SIZE" "$work/x:12"
check_failure "size 0" "expected FILE:ADDRESS:SIZE" "$work/x:0:0" "$work/y:0:12"

# A board's ROM table: --list prints it, --board cuts an image of its size into its
# files and leaves no file of an older table in the folder.
table=$("$split" --list quarble) || fail "--list quarble failed"
[ "$(head -n 1 <<<"$table")" == "quarble.6E:0x0000:4096" ] || fail "--list quarble said: $table"
head -c 16384 /dev/zero > "$work/quarble.bin"
mkdir -p "$work/demo" && touch "$work/demo/quarble.6K" "$work/demo/quarble.6E"
"$split" --board quarble "$work/quarble.bin" "$work/demo" || fail "--board quarble failed"
files=$(ls "$work/demo" | sort | tr '\n' ' ')
[ "$files" == "quarble.6E quarble.6F quarble.6H quarble.6J " ] || fail "the folder after --board holds $files"
[ "$(stat -c %s "$work/demo/quarble.6J")" == 4096 ] || fail "quarble.6J is not 4096 bytes"
message=$("$split" --board nosuch "$work/quarble.bin" "$work/demo" 2>&1) && fail "an unknown board was cut"
grep -qF "no board 'nosuch' (boards: quarble" <<<"$message" || fail "unknown board: $message"

finish zoop-romsplit
