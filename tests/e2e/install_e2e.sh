#!/usr/bin/env bash
# The programs installed as a user installs them, into a fresh home: cmake --install
# with the rules ./zoop install follows (prefix ~/.local, HOME and the XDG folders in a
# scratch folder). Then, on a desktop with a real window manager (openbox and the tint2
# panel), each program started from its desktop entry (Exec= in its Path=) plays its
# demo, and Escape ends it with 0.
# usage: install_e2e.sh BUILD_DIR BOARD...
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/harness.sh"
source "$here/desktop_entry.sh"
build="$1"; shift

home="$E2E_WORK/home"
mkdir -p "$home"
export HOME="$home"
export XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
unset XDG_DATA_DIRS XDG_CONFIG_DIRS
cmake --install "$build" --prefix "$HOME/.local" >"$E2E_WORK/install.log" 2>&1 ||
    e2e_abort "cmake --install: $(cat "$E2E_WORK/install.log")"

e2e_start_xvfb
# The settings come from the fresh home, not from the harness's own folder.
export XDG_CONFIG_HOME="$home/.config"
mkdir -p "$XDG_CONFIG_HOME"
e2e_start_wm openbox
xdotool mousemove 320 240
for board in "$@"; do
    entry="$XDG_DATA_HOME/applications/zoop-$board.desktop"
    [ -f "$entry" ] || { e2e_fail "$board: no desktop entry $entry"; continue; }
    e2e_expect_eq "$board: Exec= names the program in ~/.local/bin" "$HOME/.local/bin/zoop-$board" \
        "$(e2e_entry_program "$entry")"
    e2e_play_entry "$entry" "$board"
done
e2e_finish
