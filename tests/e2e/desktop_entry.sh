# Installed programs as a menu starts them: the desktop entry's Exec= command run in
# its Path= folder (without Path=, in the home folder, as a launcher does). Source it
# after harness.sh, with an X server running:
#
#   e2e_entry_value "$entry" Exec            # the value of a key of the entry
#   e2e_play_entry "$entry" quarble          # plays its demo, Escape ends it with 0
#
# e2e_play_entry checks that the window shows and shows the board's first game frame
# (tests/e2e/boards/<board>.conf: frame_pixels, which the splash leaves out), that the
# program says nothing about missing ROM files, and that Escape ends it with 0. With
# E2E_ROM_FOLDER set, it also checks that the program reads its ROM files from there
# (its current folder once it has chosen its ROM folder).

E2E_BOARD_CONFS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/boards"

# e2e_entry_value ENTRY KEY: the value of KEY in the entry's main group.
e2e_entry_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }

# e2e_entry_command ENTRY: E2E_ENTRY_COMMAND, the words of its Exec= (double quotes
# undone; the entries hold no other escapes and no field codes).
e2e_entry_command() {
    local exec_line
    exec_line=$(e2e_entry_value "$1" Exec)
    case "$exec_line" in *[\$\`\\%]*) e2e_fail "$1: Exec= holds characters a test cannot take: $exec_line"; return 1;; esac
    eval "E2E_ENTRY_COMMAND=($exec_line)"
}

# e2e_entry_program ENTRY: the program Exec= starts.
e2e_entry_program() {
    e2e_entry_command "$1" || return
    echo "${E2E_ENTRY_COMMAND[0]}"
}

# e2e_play_entry ENTRY BOARD
e2e_play_entry() {
    local entry="$1" board="$2" program folder wid said
    e2e_entry_command "$entry" || return
    program="${E2E_ENTRY_COMMAND[0]}"
    folder=$(e2e_entry_value "$entry" Path)
    [ -n "$folder" ] || folder="$HOME"
    [ -x "$program" ] || { e2e_fail "$board: Exec= names no program: '$program'"; return; }
    [ -d "$folder" ] || { e2e_fail "$board: Path= names no folder: '$folder'"; return; }
    local window_size splash_pixels frame_pixels key before_key_pixels key_pixels after_key_pixels
    source "$E2E_BOARD_CONFS/$board.conf"
    e2e_launch "$folder" "${E2E_ENTRY_COMMAND[@]}"
    if ! wid=$(e2e_find_window "$E2E_PID"); then
        e2e_fail "$board: no window from $program in $folder: $(e2e_stderr_of "$E2E_PID")"
        kill -TERM "$E2E_PID" 2>/dev/null
        return
    fi
    e2e_log "ok: $board: a window from its desktop entry"
    local fx fy fcolour
    read -r fx fy fcolour <<<"${frame_pixels[0]}"
    if e2e_wait_pixel "$wid" "$fx" "$fy" "$fcolour"; then
        e2e_log "ok: $board: its demo plays (first game frame at $fx,$fy)"
    else
        e2e_fail "$board: no game frame ($fx, $fy) shows $(e2e_window_pixel "$wid" "$fx" "$fy"), not $fcolour: $(e2e_stderr_of "$E2E_PID")"
    fi
    said=$(e2e_stderr_of "$E2E_PID")
    grep -qi missing <<<"$said" && e2e_fail "$board: $said"
    if [ -n "${E2E_ROM_FOLDER:-}" ]; then
        e2e_expect_eq "$board: its ROM files are read from $E2E_ROM_FOLDER" "$E2E_ROM_FOLDER" "$(readlink "/proc/$E2E_PID/cwd")"
    fi
    e2e_alive "$E2E_PID" || e2e_fail "$board: ended by itself: $said"
    e2e_focus "$wid"
    xdotool key Escape
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "$board: Escape ends the installed program with 0" 0 "$E2E_EXIT"
}
