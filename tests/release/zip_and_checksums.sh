#!/usr/bin/env bash
# The portable zip holds the release exe and 说明.txt in one folder, the reader file is what
# Notepad shows well, and SHA256SUMS covers exactly the zip and the installer.
#
#   zip_and_checksums.sh RELEASE_DIR ZIP RELEASE_EXE
set -euo pipefail
export LC_ALL=C.UTF-8
release_dir=$1
zip=$2
release_exe=$3
folder=$(basename "$zip" .zip)
fail() {
    echo "$*" >&2
    exit 1
}

expected=$(printf '%s\n' "$folder/XihuangShilan.exe" "$folder/说明.txt" | sort)
actual=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
[ "$actual" = "$expected" ] || fail "the zip holds:"$'\n'"$actual"$'\n'"instead of:"$'\n'"$expected"

cmp <(unzip -p "$zip" "$folder/XihuangShilan.exe") "$release_exe" ||
    fail "the zip's exe is not the release exe"

readme=$(mktemp)
trap 'rm -f "$readme"' EXIT
unzip -p "$zip" "$folder/说明.txt" >"$readme"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "说明.txt has no UTF-8 byte-order mark"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "说明.txt is not UTF-8"
# Every line ends in CR LF, the last one too.
[ "$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "说明.txt does not end in CR LF"
! grep -q -v $'\r$' "$readme" || fail "说明.txt has a line that does not end in CR LF"
for said in "溪篁·筮澜" "Windows 7 SP1" "管理员权限" "SHA256SUMS"; do
    grep -qF "$said" "$readme" || fail "说明.txt does not say \"$said\""
done

(cd "$release_dir" && sha256sum --strict -c SHA256SUMS) || fail "SHA256SUMS does not match the files"
listed=$(awk '{print $2}' "$release_dir/SHA256SUMS" | sort)
wanted=$(printf '%s\n' "$(basename "$zip")" "$(basename "$zip" -win32.zip)-setup.exe" | sort)
[ "$listed" = "$wanted" ] || fail "SHA256SUMS lists:"$'\n'"$listed"$'\n'"instead of:"$'\n'"$wanted"
echo "zip and SHA256SUMS as expected"
