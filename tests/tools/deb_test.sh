#!/usr/bin/env bash
# The Debian package: lintian finds no error and no warning in it (its notes, the
# hardening ones, are left as they are). Then installed for real (as root), and used as
# a new player would, in a fresh home:
#   - each program started as its desktop entry says (its Exec=, in the home folder:
#     the entry has no Path=) plays its demo from the package's folder, and has made
#     the player's own ROM folder ~/.local/share/zoop/roms/<board>/;
#   - with the player's ROM set in that folder, the entry plays it from there;
#   - started from a shell in the home folder with roms = in its section of the
#     settings file, the program plays that folder;
#   - the player's ROM file survives apt-get install --reinstall, an upgrade (the same
#     package with a higher version) and apt-get purge, and dpkg --verify finds every
#     file of the package as installed throughout;
#   - ./zoop uninstall --prefix /usr is refused while the package is installed, and
#     touches nothing.
# apt-get purge then leaves none of its files.
# usage: deb_test.sh DEB BOARD...
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/harness.sh"
source "$here/../e2e/desktop_entry.sh"
zoop="$here/../../zoop"
deb=$(realpath "$1"); shift
boards=("$@")
first="${boards[0]}"
[ "$(id -u)" -eq 0 ] || e2e_abort "installs a package: run as root"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}')
command -v lintian >/dev/null || e2e_abort "lintian is missing (package lintian)"
lintian --fail-on error,warning "$deb" >"$E2E_WORK/lintian.log" 2>&1 ||
    e2e_fail "lintian: $(grep -v 'root privileges' "$E2E_WORK/lintian.log")"
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=300 "$@" >>"$E2E_WORK/apt.log" 2>&1 ||
        e2e_abort "apt-get $*: $(tail -n 20 "$E2E_WORK/apt.log")"
}
# verify WHEN: every file of the package is as it installed it.
verify() {
    local said
    said=$(dpkg --verify zoop 2>&1)
    e2e_expect_eq "dpkg --verify zoop $1" "" "$said"
}
apt_get install "$deb"
verify "after installing"

e2e_start_xvfb
# A new player: a fresh home, no XDG folders set but the runtime folder.
export HOME="$E2E_WORK/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS
own="$HOME/.local/share/zoop/roms"
for board in "${boards[@]}"; do
    entry="/usr/share/applications/zoop-$board.desktop"
    e2e_entry_command "$entry"
    e2e_expect_eq "$board: Exec= starts /usr/games/zoop-$board on the player's ROM folder" \
        "/usr/games/zoop-$board --user-roms /usr/share/games/zoop/roms/$board" "${E2E_ENTRY_COMMAND[*]}"
    e2e_expect_eq "$board: the entry names no Path=" "" "$(e2e_entry_value "$entry" Path)"
    E2E_ROM_FOLDER="/usr/share/games/zoop/roms/$board" e2e_play_entry "$entry" "$board"
    [ -d "$own/$board" ] && e2e_log "ok: $board: its first start made $own/$board/" ||
        e2e_fail "$board: no ROM folder of the player's, $own/$board/"
done

# The player's own set in the player's folder (here the demo's files, spelt in capitals):
# the entry plays it from there.
for rom in /usr/share/games/zoop/roms/"$first"/*; do
    cp "$rom" "$own/$first/$(basename "$rom" | tr 'a-z' 'A-Z')"
done
players_rom="$own/$first/$(basename "$(ls /usr/share/games/zoop/roms/"$first" | head -n 1)" | tr 'a-z' 'A-Z')"
E2E_ROM_FOLDER="$own/$first" e2e_play_entry "/usr/share/applications/zoop-$first.desktop" "$first"

# From a shell, in the home folder, with roms = in the settings file.
mkdir -p "$HOME/sets"
cp -r "$own/$first" "$HOME/sets/$first"
mkdir -p "$HOME/.config/zoop"
printf '[%s]\nroms = ~/sets/%s\n' "$first" "$first" >"$HOME/.config/zoop/zoop.ini"
source "$E2E_BOARD_CONFS/$first.conf"
e2e_launch "$HOME" "/usr/games/zoop-$first"
if wid=$(e2e_find_window "$E2E_PID"); then
    read -r fx fy fcolour <<<"${frame_pixels[0]}"
    e2e_wait_pixel "$wid" "$fx" "$fy" "$fcolour" && e2e_log "ok: roms = ~/sets/$first: it plays" ||
        e2e_fail "roms = ~/sets/$first: no game frame: $(e2e_stderr_of "$E2E_PID")"
    e2e_expect_eq "roms = ~/sets/$first: its ROM files are read from" "$HOME/sets/$first" "$(readlink "/proc/$E2E_PID/cwd")"
    kill -TERM "$E2E_PID"
    e2e_wait_exit "$E2E_PID"
    e2e_expect_eq "roms = ~/sets/$first: SIGTERM ends it with 0" 0 "$E2E_EXIT"
else
    e2e_fail "roms = ~/sets/$first: no window: $(e2e_stderr_of "$E2E_PID")"
fi
rm "$HOME/.config/zoop/zoop.ini"

# ./zoop uninstall over the package's /usr: refused, nothing touched.
said=$("$zoop" uninstall --prefix /usr 2>&1)
status=$?
[ "$status" -ne 0 ] && grep -q "belong to the Debian package zoop" <<<"$said" &&
    e2e_log "ok: ./zoop uninstall --prefix /usr is refused: $(tail -n 1 <<<"$said")" ||
    e2e_fail "./zoop uninstall --prefix /usr ended with $status: $said"
verify "after ./zoop uninstall --prefix /usr"

# The player's file through a reinstall, an upgrade and a purge.
echo "a byte of the player's own" >>"$players_rom"
sum=$(sha256sum "$players_rom" | cut -d' ' -f1)
kept() { e2e_expect_eq "the player's ROM file after $1" "$sum" "$(sha256sum "$players_rom" 2>/dev/null | cut -d' ' -f1)"; }
apt_get install --reinstall "$deb"
kept "apt-get install --reinstall"
verify "after reinstalling"
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -R "$deb" "$E2E_WORK/next"
sed -i "s/^Version: .*/Version: $version+1/" "$E2E_WORK/next/DEBIAN/control"
dpkg-deb --root-owner-group --build "$E2E_WORK/next" "$E2E_WORK/zoop_next.deb" >/dev/null ||
    e2e_rig_fault "dpkg-deb could not build the higher version"
apt_get install "$E2E_WORK/zoop_next.deb"
e2e_expect_eq "the upgrade is installed" "$version+1" "$(dpkg-query -W -f='${Version}' zoop)"
kept "an upgrade"
verify "after the upgrade"
apt_get purge zoop
kept "apt-get purge"
left=$(for f in $files; do [ -e "$f" ] && echo "$f"; done)
e2e_expect_eq "files left after purging" "" "$left"
[ ! -e /usr/share/games/zoop ] || e2e_fail "/usr/share/games/zoop left after purging"
e2e_finish deb
