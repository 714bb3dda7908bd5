# The Wine part of the end-to-end harness; source it after ../harness.sh. It checks for
# Wine and the prefix (WINEPREFIX, made beforehand by wineboot --init; ./zoop windows
# makes it), quietens Wine, and ends the test's own wineserver with the test.
#
#   e2e_start_xvfb
#   wine_start_server       # a wineserver of this test's own, on this display

e2e_need wine wineserver
[ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || e2e_abort "WINEPREFIX names no prefix (./zoop windows makes one)"
export WINEDEBUG=-all

_end_wine() { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; e2e_cleanup; }
trap _end_wine EXIT

wine_start_server() {
    wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
    wineserver -p 2>/dev/null
    wine cmd /c exit >/dev/null 2>&1 </dev/null
}
