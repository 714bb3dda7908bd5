#!/usr/bin/env bash
# zoop-run on the test board: frames counted exactly, keys applied between frames
# through the program's window procedure, identical output on every run, and clear
# failures for an unknown board, a bad key script and a missing ROM.
# usage: zoop_run_test.sh ZOOP_RUN_TEST ZOOP_RUN
# (ZOOP_RUN_TEST: zoop-run with the test board added; ZOOP_RUN: zoop-run itself)
set -uo pipefail
run="$1" users_run="$2"
work=$(mktemp -d "${TMPDIR:-/tmp}/zoop-run-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
expect_eq() { [ "$2" == "$3" ] || fail "$1: expected '$2', got '$3'"; }
# byte_at FILE OFFSET: one byte of a memory dump, as two hex digits.
byte_at() { od -An -tx1 -j "$2" -N 1 "$1" | tr -d ' '; }

out=$("$run" test --frames 37 --keys "5:+RIGHT 15:-RIGHT" --png "$work/a.png" --scale 3 --dump "$work/a.bin")
expect_eq "exit code" 0 $?
expect_eq "frames drawn" "frames drawn: 37" "$(grep '^frames drawn' <<<"$out")"
# The test board draws on every second slice of 20000 T-states.
expect_eq "T-states" "T-states run: 1480000" "$(grep '^T-states' <<<"$out")"
# The marker moves while Right is held, frames 6 to 15; the 22 after stand still.
expect_eq "longest still" "longest still: 22 frames" "$(grep '^longest still' <<<"$out")"
grep -q '^emulated MHz: ' <<<"$out" || fail "no emulated MHz in: $out"
grep -q '^host CPU seconds: ' <<<"$out" || fail "no CPU seconds in: $out"
expect_eq "dump size" 65536 "$(stat -c %s "$work/a.bin")"
# The PNG header's width and height, big-endian at bytes 16 and 20.
expect_eq "PNG signature" "89504e47" "$(od -An -tx1 -N 4 "$work/a.png" | tr -d ' ')"
expect_eq "PNG size" "168 216" "$((16#$(od -An -tx1 -j 16 -N 4 "$work/a.png" | tr -d ' '))) $((16#$(od -An -tx1 -j 20 -N 4 "$work/a.png" | tr -d ' ')))"

"$run" test --frames 37 --keys "5:+RIGHT 15:-RIGHT" --png "$work/b.png" --scale 3 --dump "$work/b.bin" >/dev/null
cmp -s "$work/a.bin" "$work/b.bin" || fail "two runs left different memory images"
cmp -s "$work/a.png" "$work/b.png" || fail "two runs drew different pictures"

# Keys go through the window procedure: '3' alone does nothing, '1' applies '3' too.
# The demo program copies the latch byte read at F100 to 8000.
"$run" test --frames 3 --keys "0:+3" --dump "$work/three.bin" >/dev/null
expect_eq "'3' alone" ff "$(byte_at "$work/three.bin" $((0x8000)))"
"$run" test --frames 3 --keys "1:+1" --dump "$work/one.bin" >/dev/null
expect_eq "'1' also presses the '3' bit" df "$(byte_at "$work/one.bin" $((0x8000)))"
expect_eq "'1' presses its own bit" df "$(byte_at "$work/one.bin" $((0xF101)))"

# Paused after frame 10, a board's machine stands still for a hundred paced slices: the
# memory as at frame 10, the picture (dimmed) as one slice into the pause. P resumes.
"$run" quarble --frames 10 --dump "$work/q10.bin" >/dev/null
"$run" quarble --frames 11 --keys "10:+PAUSE 10:-PAUSE" --dump "$work/q11.bin" --png "$work/q11.png" >/dev/null
"$run" quarble --frames 110 --keys "10:+PAUSE 10:-PAUSE" --dump "$work/q110.bin" --png "$work/q110.png" >/dev/null
cmp -s "$work/q10.bin" "$work/q110.bin" || fail "the memory changed while paused"
cmp -s "$work/q11.bin" "$work/q110.bin" || fail "the memory changed while paused"
cmp -s "$work/q11.png" "$work/q110.png" || fail "the picture changed while paused"
"$run" quarble --frames 60 --keys "10:+P 10:-P 40:+P 40:-P" --dump "$work/resumed.bin" >/dev/null
cmp -s "$work/q10.bin" "$work/resumed.bin" && fail "P did not resume the machine"

# --splash ends on the splash: no frame, no T-state, the splash's picture in the PNG.
out=$("$run" test --splash --png "$work/splash.png")
expect_eq "splash: exit code" 0 $?
expect_eq "splash: frames drawn" "frames drawn: 0" "$(grep '^frames drawn' <<<"$out")"
expect_eq "splash: PNG size" "56 72" "$((16#$(od -An -tx1 -j 16 -N 4 "$work/splash.png" | tr -d ' '))) $((16#$(od -An -tx1 -j 20 -N 4 "$work/splash.png" | tr -d ' ')))"
cmp -s "$work/splash.png" "$work/a.png" && fail "splash: the PNG is a game frame"

# --true-clock holds every slice to 20 ms of real time: the test board's 1.0 MHz machine
# (20000 T-states a slice) can run no faster than its clock; the first of the 20 slices
# does not wait, so the bound is 20/19 of it. (Sleeps end late, never early: this bound
# does not depend on the speed of the host.)
out=$("$run" test --frames 10 --paced --true-clock)
expect_eq "true clock: exit code" 0 $?
mhz=$(sed -n 's/^emulated MHz: //p' <<<"$out")
awk -v m="$mhz" 'BEGIN { exit !(m > 0 && m <= 1.06) }' || fail "true clock: $mhz emulated MHz, above 1.06"

# Failures: a message naming the fault and a non-zero exit.
check_failure() {  # check_failure WHAT EXPECTED_TEXT ARGS...
    local what="$1" text="$2"; shift 2
    local message
    message=$("$run" "$@" 2>&1 >/dev/null)
    local code=$?
    [ "$code" -ne 0 ] || fail "$what: exit code 0"
    grep -qF -- "$text" <<<"$message" || fail "$what: '$text' not in: $message"
}
check_failure "unknown board" "unknown board 'nosuch'" nosuch
check_failure "bad key name" "unknown key 'RIGH'" test --keys "5:+RIGH"
check_failure "no sign" "bad key script entry '5:UP'" test --keys "5:UP"
check_failure "no frame" "bad key script entry 'x:+UP'" test --keys "x:+UP"
check_failure "lower case" "unknown key 'up'" test --keys "5:+up"
check_failure "frames 0" "--frames needs a whole number above 0" test --frames 0
check_failure "keys out of frame order" "key script out of frame order: '10:-1'" \
    test --keys "50:+1 10:-1"
check_failure "keys out of order across --keys" "out of frame order" test --keys "50:+1" --keys "10:-1"
mkdir "$work/empty"
check_failure "missing ROM" "zooptest.rom" test --roms "$work/empty"
check_failure "no such ROM folder" "cannot use the ROM folder" test --roms "$work/none"

# The missing ROM files are named once, by the program's own report.
message=$("$run" test --roms "$work/empty" 2>&1 >/dev/null)
expect_eq "missing ROM named once" 1 "$(grep -c 'zooptest.rom' <<<"$message")"

# An output that cannot be written fails before the run, with the reason, and an
# output the run would have made is not left behind.
check_failure "PNG into no folder" "cannot write $work/none/a.png: No such file or directory" \
    test --png "$work/none/a.png"
check_failure "dump onto a folder" "cannot write $work: it is a folder" test --dump "$work"
message=$("$run" test --frames 1 --png "$work/none/a.png" 2>&1)
grep -q '^frames drawn' <<<"$message" && fail "a frame ran before the unwritable PNG was reported"
check_failure "dump beside a missing ROM" "zooptest.rom" test --roms "$work/empty" --dump "$work/c.bin"
[ -e "$work/c.bin" ] && fail "a failed run left its dump behind"
mkdir "$work/locked" && chmod 555 "$work/locked"
if ! touch "$work/locked/probe" 2>/dev/null; then
    check_failure "PNG into a read-only folder" "Permission denied" test --png "$work/locked/a.png"
fi

# The test board runs in the tests' runner; the users' zoop-run does not offer it.
listing=$("$users_run" --help; "$users_run" nosuch 2>&1)
grep -q 'quarble' <<<"$listing" || fail "quarble not listed in: $listing"
grep -qw 'test' <<<"$(grep -E '^boards:|unknown board' <<<"$listing")" && fail "the test board is listed: $listing"

[ "$failures" -eq 0 ] || exit 1
echo "zoop-run: all checks passed"
