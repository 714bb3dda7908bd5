#!/usr/bin/env bash
# Ending the test board's program in a real X server: Escape during the splash;
# a missing ROM shown in a box named "Error" (and on standard error), with Escape
# while the box is open ending everything; SIGTERM while running.
# usage: test_program_shutdown_e2e.sh PROGRAM DEMO_ROM_FOLDER
source "$(dirname "$0")/harness.sh"
program="$1"
roms="$2"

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
e2e_finish
