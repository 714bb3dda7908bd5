#!/usr/bin/env bash
# The entry script ./zoop: its help is real help, and arguments it can judge are
# judged before anything is installed or built.
# usage: entry_script_test.sh ZOOP
set -uo pipefail
zoop="$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/zoop-entry-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# Stand-ins for the tools that install and build: any call is recorded and fails.
mkdir "$work/bin"
for tool in cmake ninja dpkg-query apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 99\n' "$tool" "$work" >"$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done
run() { PATH="$work/bin:$PATH" "$zoop" "$@"; }

for args in "" "--help" "help" "-h" "play --help" "play -h"; do
    # shellcheck disable=SC2086
    text=$(run $args 2>&1)
    code=$?
    [ "$code" -eq 0 ] || fail "'./zoop $args' ended with $code"
    grep -q '^#\|set -euo' <<<"$text" && fail "'./zoop $args' prints the script's comments: $text"
    for expected in quarble trovel hobarth pellorin juxlow quarble.6E Escape; do
        grep -qF "$expected" <<<"$text" || fail "'./zoop $args' does not mention $expected"
    done
done
grep -q '^Commands:' <<<"$(run help)" || fail "./zoop help lists no commands"
for command in play run test bench build install; do
    grep -qE "^  $command( |$)" <<<"$(run help)" || fail "./zoop help does not explain $command"
done
grep -q '^usage: ./zoop play' <<<"$(run play --help)" || fail "./zoop play --help has no usage line"

# A display number with no X server behind it.
free=4900
while [ -e "/tmp/.X11-unix/X$free" ] || grep -q "X11-unix/X$free\$" /proc/net/unix 2>/dev/null; do
    free=$((free + 1))
done

check_refused() {  # check_refused WHAT EXPECTED_TEXT ENV... -- ARGS...
    local what="$1" text="$2"; shift 2
    local envs=()
    while [ "$1" != "--" ]; do envs+=("$1"); shift; done
    shift
    rm -f "$work/called"
    local message
    message=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "${envs[@]}" \
              PATH="$work/bin:$PATH" "$zoop" "$@" 2>&1)
    local code=$?
    [ "$code" -ne 0 ] || fail "$what: exit code 0"
    grep -qF -- "$text" <<<"$message" || fail "$what: '$text' not in: $message"
    [ ! -e "$work/called" ] || fail "$what: set-up or build ran first: $(cat "$work/called")"
}
check_refused "no such ROM folder" "no such folder: /nonexistent" \
    DISPLAY=":$free" -- play quarble --roms /nonexistent
check_refused "relative ROM folder" "no such folder: roms" -- play --roms roms
check_refused "unknown board" "unknown board 'nosuch'" -- play nosuch
check_refused "two boards" "one board only" -- play quarble quarble
check_refused "unknown option" "unknown option '--fast'" -- play --fast
check_refused "zoom out of range" "--zoom needs a number from 1 to 8, not '9'" -- play --zoom 9
check_refused "no display" "DISPLAY is not set" -- play quarble
check_refused "a display with no server" "cannot open display :$free" DISPLAY=":$free" -- play
check_refused "unknown command" "unknown command 'plya'" -- plya
check_refused "test with arguments" "takes no arguments" -- test everything
check_refused "install with an unknown argument" "unknown argument '--prefx'" -- install --prefx /tmp
# A prefix a desktop entry cannot name is refused before the folder is made.
for bad in 'p%c$x' 'p"q' 'p`q' 'p\q'; do
    check_refused "install into $bad" "a desktop entry cannot name" -- install --prefix "$work/x/$bad"
    [ ! -e "$work/x" ] || fail "install into $bad: the refused prefix was made"
done
check_refused "uninstall from no folder" "no such folder: /nonexistent" -- uninstall --prefix /nonexistent

[ "$failures" -eq 0 ] || exit 1
echo "zoop: all checks passed"
