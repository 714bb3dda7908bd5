# The installer's part of the Windows end-to-end harness; source it after
# wine_harness.sh. The prefix must hold nothing of Zoop before; a test that stops half
# way still leaves it so (the installation is uninstalled and its folder removed).
#
#   installer_start                 # Xvfb, the test's own wineserver, the prefix checked
#   installer_run_silently SETUP    # /S, checked; sets location (C:\...) and instdir (/...)
#   reg_value DisplayVersion        # a value of the uninstall entry, or nothing
#   installer_uninstall_silently    # the uninstaller /S, until it has finished
#   installer_leaves USER_FILE...   # only these (./board/name) stay, nothing else of Zoop
#
# (The uninstall key is not in "key": a board's .conf names the key it presses so.)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zoop'
location="" instdir=""
e2e_need winepath
# Wine would otherwise copy the Start menu entries into the host's own menus.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

reg_value() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
prefix_files() { (cd "$WINEPREFIX/drive_c" && find . -ipath '*zoop*' | sort); }

installer_start() {
    e2e_start_xvfb
    wine_start_server
    [ -z "$(reg_value InstallLocation)" ] || e2e_abort "Zoop is installed in this prefix already"
    [ -z "$(prefix_files)" ] || e2e_abort "the prefix holds files of Zoop already: $(prefix_files | head -n 3)"
}

_uninstalled() { [ -z "$(reg_value InstallLocation)" ] && [ ! -e "$instdir/uninstall.exe" ]; }
_remove_installation() {
    [ -n "$(reg_value InstallLocation)" ] && [ -x "$instdir/uninstall.exe" ] &&
        wine "$instdir/uninstall.exe" /S >/dev/null 2>&1 </dev/null && e2e_poll _uninstalled
    [ -n "$instdir" ] && rm -rf "$instdir"
    _end_wine
}

installer_run_silently() {
    wine "$1" /S >"$E2E_WORK/setup.log" 2>&1 </dev/null
    e2e_expect_eq "$(basename "$1") /S ends with 0" 0 "$?"
    location=$(reg_value InstallLocation)
    [ -n "$location" ] || e2e_abort "the installer listed no uninstaller in $uninstall_key"
    instdir=$(winepath -u "$location" 2>/dev/null)
    instdir=${instdir%/}
    trap _remove_installation EXIT
}

# The uninstaller runs on from a copy of itself in the temporary folder and ends when
# the uninstall key is gone.
installer_uninstall_silently() {
    wine "$instdir/uninstall.exe" /S >"$E2E_WORK/uninstall.log" 2>&1 </dev/null
    e2e_expect_eq "the uninstaller ends with 0" 0 "$?"
    e2e_poll _uninstalled && e2e_log "ok: the uninstaller ran" || e2e_fail "the uninstaller did not finish"
}

installer_leaves() {
    e2e_expect_eq "the user's files stay, nothing else of Zoop" "$(printf '%s\n' "$@" | sort)" \
        "$(cd "$instdir" 2>/dev/null && find . -mindepth 1 ! -type d | sort)"
    rm -rf "$instdir"
    e2e_expect_eq "nothing of Zoop left in the prefix" "" "$(prefix_files)"
}
