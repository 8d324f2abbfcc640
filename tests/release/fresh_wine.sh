# Sourced by the release checks: a Wine prefix and an Xvfb display of their own, made fresh for
# one check and removed when it ends. Wine gets a UTF-8 locale, so Chinese paths on its command
# line arrive intact, and makes no menu entries on this machine for the shortcuts it sees.
tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)
export LC_ALL=C.UTF-8
export XS_CACHE
XS_CACHE=$(mktemp -d /tmp/xs-release-wine.XXXXXX)
export WINEPREFIX=$XS_CACHE/wine32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

end_fresh_wine() {
    wineserver -k >/dev/null 2>&1 || true
    local display lock
    display=$(cat "$XS_CACHE/display" 2>/dev/null || true)
    lock=/tmp/.X${display#:}-lock
    if [ -n "$display" ] && [ -f "$lock" ]; then
        kill "$(tr -d ' ' <"$lock")" 2>/dev/null || true
    fi
    rm -rf "$XS_CACHE"
}
trap end_fresh_wine EXIT

wine_run() {
    "$tools_dir/wine-run" "$@"
}

# A Windows path's place in this machine's file system.
unix_path() {
    local path=${1#C:\\}
    echo "$WINEPREFIX/drive_c/${path//\\//}"
}

# A registry key as text: regedit writes UTF-16, read as UTF-8 lines without CR. Empty when the
# key is not there.
registry_key() {
    local out=$XS_CACHE/key.reg
    rm -f "$out"
    wine_run regedit /E "Z:${out//\//\\}" "$1" >/dev/null 2>&1 || true
    [ -f "$out" ] && iconv -f UTF-16 -t UTF-8 "$out" | tr -d '\r'
    return 0
}

wine_run --prepare
