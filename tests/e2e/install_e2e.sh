#!/usr/bin/env bash
# ./zoop install as a new user runs it: in a copy of the source as a fresh clone has it,
# which has built nothing, into a fresh home (HOME and the XDG folders in a scratch
# folder). It ends with 0; then, on a desktop with a real window manager (openbox and
# the tint2 panel), each program started from its desktop entry (Exec= in its Path=)
# plays its demo, and Escape ends it with 0. An install that fails half way (a file
# where a folder of ours is to go) leaves the prefix as it was: into a fresh home, and
# over the first install, whose edited desktop entry comes back as the user left it.
# An install over a program of the user's own at one of our names is refused; the
# uninstall removes what the install wrote, not the entry the user edited.
# usage: install_e2e.sh SOURCE_DIR BOARD...
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/harness.sh"
source "$here/desktop_entry.sh"
source_dir="$1"; shift

# The source as a fresh clone has it: the files git tracks or would track (not those it
# ignores), as they are in the work tree, so that changes not yet committed are tested;
# a source that is no git work tree is copied without its build folders.
clone="$E2E_WORK/zoop"
mkdir -p "$clone"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [ -e "$source_dir/$file" ] || [ -L "$source_dir/$file" ] && printf '%s\0' "$file"
        done | tar -C "$source_dir" --null -T - -cf - | tar -C "$clone" -xf -
else
    tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$clone" -xf -
fi
[ -x "$clone/zoop" ] || e2e_rig_fault "the copy of the source in $clone has no ./zoop"
[ ! -e "$clone/build" ] || e2e_rig_fault "the copy of the source holds a build folder"

# zoop_install HOME [ARGS...]: ./zoop install of the copy, with HOME and the XDG folders
# under HOME; sets INSTALL_STATUS and INSTALL_SAID (all it printed).
zoop_install() {
    local home="$1"; shift
    mkdir -p "$home"
    INSTALL_SAID=$(cd "$clone" && HOME="$home" XDG_DATA_HOME="$home/.local/share" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_DIRS= XDG_CONFIG_DIRS= \
        ./zoop install "$@" 2>&1)
    INSTALL_STATUS=$?
}

# listing FOLDER: every path under FOLDER with its kind, and every file's checksum.
listing() {
    (cd "$1" && find . -mindepth 1 -printf '%y %p\n' | sort && find . -type f -exec sha256sum {} + | sort -k 2)
}

home="$E2E_WORK/home"
zoop_install "$home"
if [ "$INSTALL_STATUS" -eq 0 ]; then
    e2e_log "ok: ./zoop install in a copy that had built nothing ends with 0"
else
    e2e_fail "./zoop install in a copy that had built nothing ended with $INSTALL_STATUS: $INSTALL_SAID"
fi

e2e_start_xvfb
export HOME="$home"
export XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
unset XDG_DATA_DIRS XDG_CONFIG_DIRS
mkdir -p "$XDG_CONFIG_HOME"
e2e_start_wm openbox
e2e_pointer_to 320 240
for board in "$@"; do
    entry="$XDG_DATA_HOME/applications/zoop-$board.desktop"
    [ -f "$entry" ] || { e2e_fail "$board: no desktop entry $entry"; continue; }
    e2e_expect_eq "$board: Exec= names the program in ~/.local/bin" "$HOME/.local/bin/zoop-$board" \
        "$(e2e_entry_program "$entry")"
    e2e_play_entry "$entry" "$board"
done

# failing_install WHAT HOME: ./zoop install into HOME, where a file stands at the path
# of the folder of README.TXT, the last file installed, must fail and leave HOME as it
# was.
failing_install() {
    local what="$1" home="$2"
    local folder="$home/.local/share/doc/zoop"
    rm -rf "$folder"
    mkdir -p "$(dirname "$folder")"
    echo "not a folder" >"$folder"
    local before
    before=$(listing "$home")
    zoop_install "$home"
    [ "$INSTALL_STATUS" -ne 0 ] && grep -q "installing failed half way" <<<"$INSTALL_SAID" &&
        e2e_log "ok: $what: the install fails and says so" ||
        e2e_fail "$what: the install ended with $INSTALL_STATUS: $INSTALL_SAID"
    local after
    after=$(listing "$home")
    [ "$before" = "$after" ] && e2e_log "ok: $what: everything is as it was before" ||
        e2e_fail "$what: the failed install changed: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | head -n 8)"
}

mkdir -p "$E2E_WORK/other/.local/bin"
echo "a user's own program" >"$E2E_WORK/other/.local/bin/mine"
failing_install "a failed install into a fresh home" "$E2E_WORK/other"

entry="$home/.local/share/applications/zoop-$1.desktop"
echo "X-Edited-By=the user" >>"$entry"
failing_install "a failed install over an install" "$home"
grep -q '^X-Edited-By=the user$' "$entry" && e2e_log "ok: the user's edit of $(basename "$entry") is kept" ||
    e2e_fail "the user's edit of $entry is lost"

# A program of the user's own at one of our names, which no install wrote: the install
# refuses, naming it, and changes nothing.
mine="$E2E_WORK/mine"
mkdir -p "$mine/.local/bin"
echo "the user's own zoop-$1" >"$mine/.local/bin/zoop-$1"
before=$(listing "$mine")
zoop_install "$mine"
[ "$INSTALL_STATUS" -ne 0 ] && grep -qF "$mine/.local/bin/zoop-$1" <<<"$INSTALL_SAID" &&
    e2e_log "ok: an install over a user's own zoop-$1 is refused and names it" ||
    e2e_fail "an install over a user's own zoop-$1 ended with $INSTALL_STATUS: $INSTALL_SAID"
e2e_expect_eq "the refused install changed nothing" "$before" "$(listing "$mine")"

# Uninstalling what the first install wrote: everything of ours but the desktop entry
# the user edited, which it names; nothing of the user's.
said=$(cd "$clone" && HOME="$home" ./zoop uninstall 2>&1) || e2e_fail "./zoop uninstall: $said"
grep -qF "kept $entry: it changed since it was installed" <<<"$said" &&
    e2e_log "ok: uninstalling keeps the edited $(basename "$entry") and says so" ||
    e2e_fail "uninstalling said: $said"
left=$(cd "$home" && find .local -type f ! -name mimeinfo.cache ! -name icon-theme.cache | sort)
# (share/doc/zoop: the file the failing installs planted where that folder was.)
e2e_expect_eq "files left after uninstalling" \
    "$(printf '%s\n' ".local/share/applications/$(basename "$entry")" .local/share/doc/zoop)" "$left"
[ ! -e "$home/.local/bin" ] && e2e_log "ok: the folders the install made are gone" ||
    e2e_fail "left after uninstalling: $(ls -A "$home/.local/bin")"
e2e_finish
