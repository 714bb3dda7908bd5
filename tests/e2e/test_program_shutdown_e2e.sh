#!/usr/bin/env bash
# Ending the test board's program in a real X server: Escape during the splash;
# a missing ROM shown in a box named "Error" (and on standard error), with Escape
# while the box is open ending everything; SIGTERM while running; two different
# programs side by side; many copies quitting at once, under load, at moments
# from the splash into the frames, each silently and with 0. Then on a server without
# X core fonts, where SDL cannot draw its box: the box of a stand-in dialog program,
# with the caption and the whole text, on the screen, and the same endings.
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

# --- No X core fonts: the desktop's dialog program shows the box ---------------------
# SDL itself turns to zenity when its own box cannot be drawn; without zenity, the
# host runs kdialog (or xmessage) itself.
e2e_start_xvfb -fp built-ins
xdotool mousemove 200 150
expected="One or more of the ROM files could not be found/loaded. Zoop Test is an EMULATOR,\
 and requires these ROM files in order to work properly. Due to copyright reasons, they\
 cannot be supplied with this program. Please see the README.TXT file for information on\
 how to obtain these files."
_open_with_box() {  # DIALOG: starts the program in the empty folder, waits for its box
    rm -f "$E2E_WORK/dialogs/$1".args "$E2E_WORK/dialogs/$1".text
    e2e_launch "$empty" "$program"
    pid=$E2E_PID
    wid=$(e2e_find_window "$pid") || e2e_abort "no window: $(e2e_stderr_of "$pid")"
    if ! e2e_poll _box_open; then
        e2e_fail "no \"Error\" box from $1"
        kill -TERM "$pid"
        e2e_wait_exit "$pid"
        return 1
    fi
    box=$(e2e_titled_window Error)
}
_text_shown() {  # the text in the stand-in's last box, in single spaces
    tr -s ' \n' '  ' <"$E2E_WORK/dialogs/$1.text" | sed 's/ $//'
}

# With zenity: the box, its caption and the whole text in lines that fit, on the
# screen; closed, the program goes on until Escape.
e2e_stand_in_dialog zenity
if _open_with_box zenity; then
    case "$(e2e_dialog_arguments zenity | tr '\n' ' ')" in
        *"--title Error "* | *"--title=Error "*) e2e_log "ok: zenity asked for the caption Error" ;;
        *) e2e_fail "zenity was not given the caption Error: $(e2e_dialog_arguments zenity | tr '\n' ' ')" ;;
    esac
    e2e_expect_eq "the zenity box holds the whole text" "$expected" "$(_text_shown zenity)"
    longest=$(awk '{ if (length > n) n = length } END { print n }' "$E2E_WORK/dialogs/zenity.text")
    [ "$longest" -le 60 ] && e2e_log "ok: no line of the box is long ($longest)" || e2e_fail "a line of $longest characters"
    e2e_expect_on_screen "the zenity box" "$box"
    case "$(e2e_stderr_of "$pid")" in
        *"could not be found"*) e2e_fail "the text went to standard error as well as into the box" ;;
    esac
    xdotool windowfocus "$box" key Return
    e2e_poll _box_gone && e2e_log "ok: the box closes" || e2e_fail "the box stayed"
    kill -0 "$pid" 2>/dev/null && e2e_log "ok: the program goes on after the box" || e2e_fail "the program ended with the box"
    xdotool windowfocus "$wid" key Escape
    e2e_wait_exit "$pid"
    e2e_expect_eq "Escape after the zenity box ends with 0" "0" "$E2E_EXIT"
fi
e2e_remove_dialog zenity

# Without zenity, kdialog, started by the host with exactly these arguments; Escape
# and SIGTERM with its box open end the program and the box.
e2e_stand_in_dialog kdialog
for ending in Escape SIGTERM; do
    _open_with_box kdialog || continue
    e2e_expect_eq "kdialog's caption and kind, then the text alone" "--title Error --error" \
        "$(e2e_dialog_arguments kdialog | head -n 3 | tr '\n' ' ' | sed 's/ $//')"
    e2e_expect_eq "kdialog's text is its last argument" "$(cat "$E2E_WORK/dialogs/kdialog.text")" \
        "$(e2e_dialog_arguments kdialog | sed '1,3d')"
    e2e_expect_eq "the kdialog box holds the whole text" "$expected" "$(_text_shown kdialog)"
    e2e_expect_on_screen "the kdialog box" "$box"
    if [ "$ending" = Escape ]; then xdotool windowfocus "$wid" key Escape; else kill -TERM "$pid"; fi
    e2e_wait_exit "$pid"
    e2e_expect_eq "$ending with the kdialog box open ends with 0" "0" "$E2E_EXIT"
    e2e_poll _box_gone && e2e_log "ok: the box went with the program" || e2e_fail "the box outlived the program ($ending)"
    e2e_expect_eq "$ending with the box open prints only the missing file" \
        "" "$(e2e_stderr_of "$pid" | grep -v '^Zoop Test: these ROM files\|^  zooptest')"
done
e2e_finish
