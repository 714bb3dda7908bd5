# Driving weston for the end-to-end tests: its X11 backend inside the harness's Xvfb,
# its debug protocol for where it shows each window, and the pointer and keyboard
# focus it gives a Wayland client, read from the client's own WAYLAND_DEBUG output.
# Source it after harness.sh:
#
#   e2e_start_xvfb; weston_start           # WESTON_SOCKET
#   weston_origin "$pid"                   # "X Y": the client's window on weston's output
#   weston_place_pointer "$pid" "$stderr" 200 150 || e2e_rig_fault "$WESTON_SAID"
#   weston_wait_keyboard "$stderr"         # the client has the keyboard focus
#
# Weston's X11 backend moves its own pointer by the X pointer's motion, from where its
# pointer was, and clamps it to its output: after an X pointer move it may be elsewhere,
# and a press there lands elsewhere. weston_place_pointer puts it where it means and
# checks with the client that it is there.

WESTON_SOCKET=zoop-wayland
WESTON_SAID=""

# A compositor on the harness's X server, filling its screen.
weston_start() {
    e2e_need weston weston-debug
    local width=${E2E_SCREEN%x*} height=${E2E_SCREEN#*x}
    # --debug: the debug protocol, which tells where each window is (weston-debug).
    weston --debug --backend=x11-backend.so --socket="$WESTON_SOCKET" --width="$width" \
        --height="$height" --idle-time=0 </dev/null >"$E2E_WORK/weston.log" 2>&1 &
    E2E_PIDS+=($!)
    _weston_up() { [ -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET" ] && xwininfo -root -tree | grep -q "Weston Compositor"; }
    e2e_poll _weston_up || e2e_rig_fault "weston did not start: $(cat "$E2E_WORK/weston.log")"
    e2e_log "weston on $DISPLAY, socket $WESTON_SOCKET ($(e2e_versions weston xvfb xdotool))"
}

# The scene graph that weston shows, as weston-debug prints it.
weston_scene() {
    WAYLAND_DISPLAY="$WESTON_SOCKET" timeout 5 weston-debug scene-graph 2>/dev/null
}

# weston_origin PID: "X Y" of the top-left corner of the window of process PID on
# weston's output, or nothing while it shows none.
weston_origin() {
    weston_scene | awk -v pid="$1" '
        /role xdg_toplevel, PID / { mine = index($0, "PID " pid ",") > 0; next }
        mine && /position: \(/ { gsub(/[(),]/, " "); print $2, $3; exit }'
}

# weston_pointer_seen STDERR: "X Y", the pointer's place on the client's surface as its
# last pointer event gave it (WAYLAND_DEBUG=client output), or nothing when the last
# one was a leave or none came.
weston_pointer_seen() {
    grep -v -e ' -> ' "$1" 2>/dev/null | grep -E 'wl_pointer@[0-9]+\.(enter|leave|motion)\(' | tail -n 1 |
        sed -n -e 's/.*\.enter([0-9]*, wl_surface@[0-9]*, \([-0-9]*\)\.[0-9]*, \([-0-9]*\)\.[0-9]*).*/\1 \2/p' \
               -e 's/.*\.motion([0-9]*, \([-0-9]*\)\.[0-9]*, \([-0-9]*\)\.[0-9]*).*/\1 \2/p'
}

# weston_place_pointer PID STDERR X Y: puts weston's pointer at (X, Y) of its output, over
# the window of process PID (whose WAYLAND_DEBUG output is in STDERR), and checks that
# the client sees it at the point of its surface that this is. The pointer is first
# driven into two opposite corners of the output, where weston holds it at the edge, so
# that its pointer and the X pointer are at one place whatever came before. Fails, with
# what was seen in WESTON_SAID, when the pointer is not where it was meant to be.
weston_place_pointer() {
    local pid="$1" stderr="$2" x="$3" y="$4"
    local right=$((${E2E_SCREEN%x*} - 1)) bottom=$((${E2E_SCREEN#*x} - 1))
    local origin seen want try
    origin=$(weston_origin "$pid")
    if [ -z "$origin" ]; then
        WESTON_SAID="weston shows no window of process $pid"
        return 1
    fi
    read -r ox oy <<<"$origin"
    want="$((x - ox)) $((y - oy))"
    _weston_seen_there() { seen=$(weston_pointer_seen "$stderr"); [ "$seen" = "$want" ]; }
    for try in 1 2; do
        xdotool mousemove "$right" "$bottom"
        xdotool mousemove 0 0
        xdotool mousemove "$x" "$y"
        if E2E_TIMEOUT=3 e2e_poll _weston_seen_there; then
            WESTON_SAID="weston's pointer at $x,$y: the client sees it at $want of its window at $ox,$oy"
            return 0
        fi
    done
    if [ -z "$seen" ]; then
        WESTON_SAID="weston's pointer is not on the window at $ox,$oy after the X pointer went to $x,$y: the client saw no pointer on its surface"
    else
        WESTON_SAID="weston's pointer is not at $x,$y: the client sees it at $seen of its window at $ox,$oy, not at $want"
    fi
    return 1
}

# weston_wait_keyboard STDERR: waits until the client's last keyboard event is the one
# that gave it the focus; fails if none does in time.
weston_wait_keyboard() {
    _weston_has_keyboard() {
        grep -v -e ' -> ' "$1" 2>/dev/null | grep -E 'wl_keyboard@[0-9]+\.(enter|leave)\(' | tail -n 1 |
            grep -q '\.enter('
    }
    e2e_poll _weston_has_keyboard "$1"
}
