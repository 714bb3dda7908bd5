#!/usr/bin/env bash
# A demo program that does not fit its board's ROM files fails the build, as the
# project builds a demo (cmake/ZoopDemo.cmake, pasmo and zoop-romsplit), and writes no
# ROM file; one that fits is cut into the files of the ROM table.
# usage: demo_fit_test.sh CMAKE GENERATOR ZOOP_ROMSPLIT
set -uo pipefail
cmake="$1" generator="$2" romsplit="$(realpath "$3")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../support/script_checks.sh"

# build CASE BOARD: configures and builds the fixture project with demo/CASE.asm into
# $work/CASE; its output in $work/CASE.log.
build() {
    "$cmake" -G "$generator" -S "$here/project" -B "$work/$1" -DBOARD="$2" -DPROGRAM="$1.asm" \
        -DZOOP_CMAKE_DIR="$here/../../../cmake" -DZOOP_ROMSPLIT="$romsplit" >"$work/$1.log" 2>&1 &&
        "$cmake" --build "$work/$1" >>"$work/$1.log" 2>&1
}

build fits quarble || fail "a program that fits did not build: $(cat "$work/fits.log")"
for rom in quarble.6E quarble.6F quarble.6H quarble.6J; do
    [ "$(stat -c %s "$work/fits/demo/quarble/$rom" 2>/dev/null)" == 4096 ] ||
        fail "fits: $rom is not a file of 4096 bytes"
done

while IFS='|' read -r case board text; do
    if build "$case" "$board"; then
        fail "$case: the build passed"
    else
        grep -qF -- "$text" "$work/$case.log" || fail "$case: '$text' not in: $(cat "$work/$case.log")"
    fi
    [ ! -e "$work/$case/demo/$board" ] || fail "$case: ROM files were written"
done <<'CASES'
runs_past_the_end|quarble|holds 16385 bytes; its ROM files end at 16384, so it must hold exactly that many (the program does not fit them)
pads_past_its_code|quarble|pads_past_its_code.asm: pasmo warned, so the program does not fit where it is put
runs_into_a_gap|hobarth|bytes from 0x4000 to 0x4002 lie in no ROM file (the program does not fit them; the gap before hobarth.3n must hold zeros)
CASES

finish demo_fit
