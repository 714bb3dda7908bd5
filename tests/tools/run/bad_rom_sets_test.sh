#!/usr/bin/env bash
# ROM sets as a new user leaves them, for every board of boards/boards.list, through
# zoop-run (the program's own start-up, emulation thread and missing-ROM report over
# the headless host). Each board's demo ROM set gives its file names and sizes. Every
# file is required: a set with one bad file shows the box and names exactly that file;
# a file longer than its chunk plays, with only its first bytes in the memory image.
# Nothing may crash or hang.
# usage: bad_rom_sets_test.sh ZOOP_RUN DEMO_DIR BOARDS_LIST
set -uo pipefail
run="$1" demo_dir="$2" board_list="$3"
. "$(dirname "${BASH_SOURCE[0]}")/../../support/script_checks.sh"
# Reachable by the unprivileged user of the unreadable-file case, who also writes out/.
chmod 755 "$work"
mkdir -m 1777 "$work/out"

boards=($(grep -v -e '^#' -e '^[[:space:]]*$' "$board_list"))
[ ${#boards[@]} -gt 0 ] || fail "no board in $board_list"

# As root, permission bits do not stop reading: the unreadable-file case then runs
# zoop-run as the user nobody, when that user can reach it.
as_nobody=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null &&
   setpriv --reuid=65534 --regid=65534 --clear-groups -- test -x "$run" -a -x "$work" 2>/dev/null; then
    as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

# play ROM_FOLDER [PREFIX...]: runs two frames there; sets $code, $err and leaves the
# memory image in $work/out/dump.bin.
play() {
    local folder="$1"; shift
    rm -f "$work/out/dump.bin"
    err=$("$@" timeout 30 "$run" "$board" --roms "$folder" --frames 2 --dump "$work/out/dump.bin" 2>&1 >/dev/null)
    code=$?
}

# named: the files the program's report names, one a line, sorted.
named() { grep '^  [^(]' <<<"$err" | sed 's/^  //' | sort; }

# expect_box WHAT FILE...: the run ended with the box (exit 1) naming exactly FILE...
expect_box() {
    local what="$1"; shift
    case "$code" in
        1) ;;
        124) fail "$board, $what: hung (stopped after 30 s)"; return;;
        *) fail "$board, $what: exit $code, not 1 (the box): $err"; return;;
    esac
    local wanted
    wanted=$(printf '%s\n' "$@" | sort)
    [ "$(named)" == "$wanted" ] || fail "$board, $what: named '$(named | tr '\n' ' ')', not '$*'"
}

# expect_play WHAT: the run played and left the memory image of the demo set.
expect_play() {
    local what="$1"
    if [ "$code" -ne 0 ]; then
        fail "$board, $what: exit $code, not 0 (play): $err"
        return
    fi
    cmp -s "$work/out/dump.bin" "$work/reference.bin" ||
        fail "$board, $what: the memory image differs from the demo set's"
}

# fresh: the board's demo set, copied into $work/set.
fresh() {
    rm -rf "$work/set"
    cp -r "$demo_dir/$board" "$work/set"
    chmod 755 "$work/set"
}

for board in "${boards[@]}"; do
    [ -d "$demo_dir/$board" ] || { fail "$board: no demo ROM set in $demo_dir/$board"; continue; }
    roms=($(cd "$demo_dir/$board" && ls))
    [ ${#roms[@]} -gt 0 ] || { fail "$board: the demo ROM set is empty"; continue; }

    fresh
    play "$work/set"
    [ "$code" -eq 0 ] || { fail "$board: the demo set does not play (exit $code): $err"; continue; }
    mv "$work/out/dump.bin" "$work/reference.bin"

    mkdir -p "$work/none"
    play "$work/none"
    expect_box "no files" "${roms[@]}"

    for rom in "${roms[@]}"; do
        size=$(stat -c %s "$demo_dir/$board/$rom")
        f="$work/set/$rom"

        fresh; rm "$f"
        play "$work/set"; expect_box "$rom missing" "$rom"

        fresh; head -c $((size - 1)) "$demo_dir/$board/$rom" >"$f"
        play "$work/set"; expect_box "$rom one byte short" "$rom"

        fresh; : >"$f"
        play "$work/set"; expect_box "$rom empty" "$rom"

        fresh; rm "$f"; mkdir "$f"
        play "$work/set"; expect_box "$rom a folder" "$rom"

        fresh; rm "$f"; ln -s "$work/nowhere" "$f"
        play "$work/set"; expect_box "$rom a broken link" "$rom"

        fresh; rm "$f"; mkfifo "$f"
        play "$work/set"; expect_box "$rom a FIFO" "$rom"

        fresh; printf '\x5a' >>"$f"
        play "$work/set"; expect_play "$rom one byte long"

        # A sparse file of 4 GB: only its first bytes are read, at once.
        fresh; truncate -s 4G "$f"
        play "$work/set"; expect_play "$rom of 4 GB"

        fresh; chmod 000 "$f"
        if [ ! -r "$f" ]; then
            play "$work/set"; expect_box "$rom unreadable" "$rom"
        elif [ ${#as_nobody[@]} -gt 0 ]; then
            play "$work/set" "${as_nobody[@]}"; expect_box "$rom unreadable (as nobody)" "$rom"
        else
            # Read anyway by a user whom no permission stops: the set is whole and plays.
            play "$work/set"; expect_play "$rom unreadable to others, read as root"
        fi
    done
done

finish "bad ROM sets"
