#!/usr/bin/env bash
# The Debian package: lintian finds no error and no warning in it (its notes, the
# hardening ones, are left as they are). Then installed for real (as root): apt-get
# install ./zoop_*.deb, then each program started as its desktop entry says (Exec= in
# its Path=) under Xvfb plays its demo (a window showing a game frame, no missing ROM file, Escape ends it with 0);
# apt-get purge then leaves none of its files.
# usage: deb_test.sh DEB BOARD...
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/desktop_entry.sh"
deb=$(realpath "$1"); shift
[ "$(id -u)" -eq 0 ] || e2e_abort "installs a package: run as root"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}')
command -v lintian >/dev/null || e2e_abort "lintian is missing (package lintian)"
lintian --fail-on error,warning "$deb" >"$E2E_WORK/lintian.log" 2>&1 ||
    e2e_fail "lintian: $(grep -v 'root privileges' "$E2E_WORK/lintian.log")"
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$E2E_WORK/apt.log" 2>&1 ||
    e2e_abort "apt-get install: $(tail -n 20 "$E2E_WORK/apt.log")"
export XDG_RUNTIME_DIR="$E2E_WORK/runtime"; mkdir -m 700 -p "$XDG_RUNTIME_DIR"
e2e_start_xvfb
for board in "$@"; do
    entry="/usr/share/applications/zoop-$board.desktop"
    e2e_expect_eq "$board: Exec= names /usr/games" "/usr/games/zoop-$board" "$(e2e_entry_program "$entry")"
    e2e_play_entry "$entry" "$board"
done
DEBIAN_FRONTEND=noninteractive apt-get purge -y zoop >>"$E2E_WORK/apt.log" 2>&1 || e2e_fail "apt-get purge"
left=$(for f in $files; do [ -e "$f" ] && echo "$f"; done)
e2e_expect_eq "files left after purging" "" "$left"
[ ! -e /usr/share/games/zoop ] || e2e_fail "/usr/share/games/zoop left after purging"
e2e_finish deb
