#!/usr/bin/env bash
# The installer from install to uninstall in a fresh Wine prefix: a silent install puts the
# program, 说明.txt, the uninstaller, a Start-menu shortcut and an uninstall entry in place; the
# installed program shows its window and ends with status 0 when it is closed; a silent
# uninstall leaves the files and the registry as they were before.
#
#   installer_round_trip.sh SETUP_EXE START_AND_CLOSE_EXE VERSION
set -euo pipefail
setup=$1
start_and_close=$2
version=$3
source "$(dirname "${BASH_SOURCE[0]}")/fresh_wine.sh"
fail() {
    echo "$*" >&2
    exit 1
}

install_dir='C:\Program Files\溪篁·筮澜'
dir=$(unix_path "$install_dir")
shortcut=$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\溪篁·筮澜.lnk')
uninstall_key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\XihuangShilan'

# What the prefix holds apart from Windows itself and the temporary folders.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort)
    registry_key 'HKEY_LOCAL_MACHINE\Software'
}
before=$(snapshot)
grep -q '^./Program Files$' <<<"$before" || fail "the snapshot does not see the prefix's files"

wine_run "$setup" /S || fail "the silent install failed with status $?"

for file in XihuangShilan.exe 说明.txt Uninstall.exe; do
    [ -f "$dir/$file" ] || fail "not installed: $install_dir\\$file"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
# The shortcut points at the installed program.
grep -qa "XihuangShilan.exe" "$shortcut" || fail "the shortcut does not name XihuangShilan.exe"

entry=$(registry_key "$uninstall_key")
echo "$entry"
expect_value() {
    grep -qxF "\"$1\"=$2" <<<"$entry" || fail "the uninstall entry lacks \"$1\"=$2"
}
expect_value DisplayName '"溪篁·筮澜"'
expect_value DisplayVersion "\"$version\""
expect_value Publisher '"溪篁软件"'
expect_value DisplayIcon "\"${install_dir//\\/\\\\}\\\\XihuangShilan.exe,0\""
expect_value InstallLocation "\"${install_dir//\\/\\\\}\""
expect_value UninstallString "\"\\\"${install_dir//\\/\\\\}\\\\Uninstall.exe\\\"\""
# The size in KiB: the exe alone is a few hundred.
size=$(grep -o '^"EstimatedSize"=dword:[0-9a-f]*' <<<"$entry" | cut -d: -f2)
[ -n "$size" ] && [ $((16#$size)) -ge 100 ] && [ $((16#$size)) -le 2000 ] ||
    fail "EstimatedSize is not the installed size in KiB: '$size'"

started=$(wine_run "$start_and_close" "$install_dir\\XihuangShilan.exe") ||
    fail "the installed program did not start and end cleanly"
echo "$started"
grep -qF "window up: 溪篁·筮澜 v1.0.0.0" <<<"$started" || fail "the window that came up is not the program's"

# The uninstaller runs from a copy in the temporary folder, so the first process returns at once.
wine_run "$dir/Uninstall.exe" /S || fail "the silent uninstall failed with status $?"
for _ in $(seq 120); do
    [ ! -e "$dir" ] && [ -z "$(registry_key "$uninstall_key")" ] && break
    sleep 0.5
done
[ ! -e "$dir" ] || fail "left behind: $(cd "$dir" && ls -A)"
[ ! -e "$shortcut" ] || fail "left behind: the Start-menu shortcut"
[ -z "$(registry_key "$uninstall_key")" ] || fail "left behind: the uninstall entry"
after=$(snapshot)
diff <(echo "$before") <(echo "$after") || fail "the uninstall did not leave the prefix as it was"
echo "installed, started, closed with status 0, uninstalled without a trace"
