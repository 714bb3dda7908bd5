#!/usr/bin/env bash
# zoop-run's random keys on every listed board: a run of a few thousand frames with
# keys going down and up at random ends well (in the sanitizer builds: with no report),
# the keys reach the machine (the memory image differs from a run without them), and one
# seed gives one run.
# usage: random_keys_test.sh ZOOP_RUN BOARDS_LIST
set -uo pipefail
run="$1" board_list="$2"
. "$(dirname "${BASH_SOURCE[0]}")/../../support/script_checks.sh"

for board in $(grep -v -e '^#' -e '^[[:space:]]*$' "$board_list"); do
    for name in a b; do
        "$run" "$board" --frames 3000 --random-keys 11 --dump "$work/$board.$name.bin" >/dev/null ||
            fail "$board: the run with random keys ended with $?"
    done
    "$run" "$board" --frames 3000 --dump "$work/$board.still.bin" >/dev/null ||
        fail "$board: the run without keys ended with $?"
    cmp -s "$work/$board.a.bin" "$work/$board.b.bin" || fail "$board: one seed gave two different runs"
    cmp -s "$work/$board.a.bin" "$work/$board.still.bin" && fail "$board: the random keys changed nothing"
done
"$run" test --random-keys x >/dev/null 2>&1 && fail "a seed that is no number was taken"
finish "random keys"
