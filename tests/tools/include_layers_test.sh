#!/usr/bin/env bash
# tools/include-layers over a small tree of its own: one file in each layer, each
# including the one below, passes; each include planted against the layers then makes
# it fail and name the file that holds it.
#   include_layers_test.sh INCLUDE_LAYERS
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sound tree: every layer includes the one below it, boards/a/ includes
# boards/common/ and boards/ itself.
make_tree() {
    rm -rf "$work/tree" && mkdir -p "$work/tree" && cd "$work/tree" || exit 1
    git init -q .
    mkdir -p core machine raster paint boards/common boards/a boards/b shell/host tools/x tools/y
    printf '#pragma once\n' >core/c.h
    printf '#include "core/c.h"\n' >machine/m.h
    printf '#include "machine/m.h"\n' >raster/r.h
    printf '#include "raster/r.h"\n' >paint/p.h
    printf '#include "paint/p.h"\n' >boards/common/common.h
    printf '#include "paint/p.h"\n' >boards/table.h
    printf '#include "boards/common/common.h"\n#include "boards/table.h"\n' >boards/a/a.h
    printf '#include "boards/common/common.h"\n' >boards/b/b.h
    printf '#include "boards/a/a.h"\n' >shell/s.h
    printf '#include "shell/s.h"\n' >shell/host/h.cpp
    printf '#include "shell/s.h"\n' >tools/x/t.h
    printf '#include "tools/x/t.h"\n' >tools/y/u.h
    git add -A
}

failures=0
make_tree
if ! out=$(bash "$check" "$work/tree" 2>&1); then
    echo "FAIL: the sound tree is refused: $out"
    failures=$((failures + 1))
fi

# FILE, the include planted in it, and what the message must say.
while IFS='|' read -r file include expect; do
    make_tree
    printf '#include "%s"\n' "$include" >>"$file"
    git add -A
    if out=$(bash "$check" "$work/tree" 2>&1); then
        echo "FAIL: $file including $include passes: $out"
        failures=$((failures + 1))
    elif ! grep -qF -- "$expect" <<<"$out"; then
        echo "FAIL: $file including $include: no \"$expect\" in: $out"
        failures=$((failures + 1))
    fi
done <<'CASES'
core/c.h|machine/m.h|core/c.h includes machine/, which stands above core/
machine/m.h|raster/r.h|machine/m.h includes raster/, which stands above machine/
raster/r.h|paint/p.h|raster/r.h includes paint/, which stands above raster/
paint/p.h|boards/table.h|paint/p.h includes boards/, which stands above paint/
boards/a/a.h|shell/s.h|boards/a/a.h includes shell/, which stands above boards/
shell/host/h.cpp|tools/x/t.h|shell/host/h.cpp includes tools/x/, which stands above shell/
boards/a/a.h|boards/b/b.h|boards/a/a.h, of board a, includes from board b
boards/common/common.h|boards/table.h|boards/common/common.h includes boards/, which stands above boards/common/
tools/x/t.h|tools/y/u.h|a loop of includes between parts
CASES

[ "$failures" -eq 0 ] && echo "include-layers: the sound tree passes, every planted include fails"
exit $(( failures > 0 ))
