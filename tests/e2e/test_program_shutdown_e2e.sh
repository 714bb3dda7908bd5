#!/usr/bin/env bash
# Ending the test board's program in a real X server: Escape during the splash;
# a missing ROM shown in a box named "Error" (and on standard error), with Escape
# while the box is open ending everything; SIGTERM while running; two different
# programs side by side; many copies quitting at once, under load, at moments
# from the splash into the frames, each silently and with 0.
# usage: test_program_shutdown_e2e.sh PROGRAM DEMO_ROM_FOLDER OTHER_PROGRAM
source "$(dirname "$0")/harness.sh"
program="$1"
roms="$2"
other="$3"

e2e_start_xvfb
xdotool mousemove 200 150

# Escape during the splash.
e2e_launch "$roms" "$program"
pid=$E2E_PID
wid=$(e2e_find_window "$pid") || e2e_abort "no window: $(e2e_stderr_of "$pid")"
xdotool key Escape
e2e_wait_exit "$pid"
e2e_expect_eq "Escape during the splash ends with 0" "0" "$E2E_EXIT"

# A missing ROM: the box, the names on standard error, Escape with the box open.
empty="$E2E_WORK/empty"
mkdir -p "$empty"
e2e_launch "$empty" "$program"
pid=$E2E_PID
wid=$(e2e_find_window "$pid") || e2e_abort "no window: $(e2e_stderr_of "$pid")"
_box_open() { e2e_window_titles | grep -qx Error; }
e2e_poll _box_open && e2e_log "ok: message box \"Error\"" || e2e_fail "no message box"
case "$(e2e_stderr_of "$pid")" in
    *zooptest.rom*) e2e_log "ok: missing file named on standard error" ;;
    *) e2e_fail "standard error does not name the file: $(e2e_stderr_of "$pid")" ;;
esac
xdotool windowfocus "$wid"
xdotool key Escape
e2e_wait_exit "$pid"
e2e_expect_eq "Escape with the box open ends with 0" "0" "$E2E_EXIT"
_box_gone() { ! _box_open; }
e2e_poll _box_gone && e2e_log "ok: the box went with the program" || e2e_fail "the box outlived the program"

# SIGTERM while the frames run.
e2e_launch "$roms" "$program"
pid=$E2E_PID
wid=$(e2e_find_window "$pid") || e2e_abort "no window: $(e2e_stderr_of "$pid")"
e2e_wait_pixel "$wid" 0 0 000080 || e2e_fail "no frame after the splash"
kill -TERM "$pid"
e2e_wait_exit "$pid"
e2e_expect_eq "SIGTERM ends with 0" "0" "$E2E_EXIT"

# Two different programs run side by side; each ends on its own Escape.
e2e_launch "$roms" "$program"
one=$E2E_PID
one_wid=$(e2e_find_window "$one") || e2e_abort "no window: $(e2e_stderr_of "$one")"
xdotool mousemove 400 300
e2e_launch "$roms" "$other"
two=$E2E_PID
two_wid=$(e2e_find_window "$two") || e2e_fail "the other program did not open its window"
e2e_geometry "$two_wid"
e2e_expect_eq "other program centred on the cursor" "372,264" "$X,$Y"
xdotool windowfocus "$two_wid" key Escape
e2e_wait_exit "$two"
e2e_expect_eq "other program ends with 0" "0" "$E2E_EXIT"
xdotool windowfocus "$one_wid" key Escape
e2e_wait_exit "$one"
e2e_expect_eq "first program ends with 0" "0" "$E2E_EXIT"

# 24 copies on one server with every core busy, each sent Escape at its own moment
# from 0.1 s to 5 s (the splash lasts 3 s): every one prints nothing and ends with 0.
# Three rounds, since a fault of timing shows in a few copies of a round.
e2e_busy_start
bad=0
for round in 1 2 3; do
    e2e_quit_storm "$roms" "$program" 24
    bad=$((bad + E2E_STORM_BAD))
done
e2e_busy_stop
e2e_expect_eq "72 quits under load: copies that printed or did not end with 0" "0" "$bad"
e2e_finish
