#!/usr/bin/env bash
# A program started in a folder whose only ROM source is one 1,000,000-entry zip64
# archive: how long the set takes to load in zoop-run (and its peak memory), and how
# soon Escape ends the real program in Xvfb when pressed as its window appears,
# while the set is loading.
#   bench/rom_zip_escape.sh BUILD_DIR [BOARD]      (BUILD_DIR: a release build)
source "$(dirname "$0")/../tests/e2e/harness.sh"
build=$(realpath "$1") board="${2:-quarble}"
folder="$E2E_WORK/roms"
mkdir -p "$folder"
"$build/bench/huge_zip_writer" "$folder/huge.zip" 1000000 "$build/demo/$board"/* ||
    e2e_abort "cannot write the archive"
ls -l "$folder/huge.zip" >&2
/usr/bin/time -f "zoop-run: %e s, peak %M KB" "$build/tools/run/zoop-run" "$board" \
    --roms "$folder" --frames 5 >/dev/null || e2e_fail "zoop-run did not load the set"

e2e_start_xvfb
program=$(find "$build/boards/$board" -maxdepth 1 -name "zoop-$board" -type f | head -n 1)
for try in 1 2 3; do
    e2e_launch "$folder" "$program"
    wid=$(e2e_find_window "$E2E_PID") || e2e_abort "no window: $(e2e_stderr_of "$E2E_PID")"
    xdotool windowfocus --sync "$wid"
    pressed=$(date +%s%N)
    xdotool key Escape
    e2e_wait_exit "$E2E_PID"
    echo "Escape to exit: $((($(date +%s%N) - pressed) / 1000000)) ms (status $E2E_EXIT)"
done
e2e_finish
