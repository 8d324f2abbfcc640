#!/usr/bin/env bash
# The exe imports at start only what its first frame needs: the libraries for opening pages,
# COM, automation and the casting's timer resolution load when first used, and a library named
# here again means a direct call slipped back in, costing every start its loading.
#
#   start_imports.sh <exe>
set -euo pipefail
exe=$1
imports=$(i686-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z' | sort)
[ -n "$imports" ] || { echo "no import table read from $exe" >&2; exit 1; }
status=0
for late in shell32.dll ole32.dll oleaut32.dll winmm.dll oleacc.dll; do
    if grep -qx "$late" <<<"$imports"; then
        echo "the exe imports $late at start" >&2
        status=1
    fi
done
for needed in kernel32.dll user32.dll gdi32.dll; do
    grep -qx "$needed" <<<"$imports" || { echo "the exe does not import $needed: the import table was not read" >&2; status=1; }
done
exit $status
