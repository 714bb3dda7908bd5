#!/usr/bin/env bash
# Each Windows program is linked statically: it imports only DLLs that every Windows
# system has.
# usage: system_dlls.sh OBJDUMP PROGRAM.exe...
set -uo pipefail
objdump="$1"; shift
# SHELL32 and ole32 name the user's folders (settings, pictures); XInput is loaded
# while running, when there is one.
system=" KERNEL32.dll USER32.dll GDI32.dll msvcrt.dll SHELL32.dll ole32.dll "
failures=0
for program in "$@"; do
    dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
    [ -n "$dlls" ] || { echo "FAILED: $(basename "$program") imports nothing readable"; failures=$((failures + 1)); }
    for dll in $dlls; do
        case "$system" in
            *" $dll "*) ;;
            *) echo "FAILED: $(basename "$program") needs $dll"; failures=$((failures + 1));;
        esac
    done
    echo "$(basename "$program"):" $dlls
done
exit $((failures > 0))
