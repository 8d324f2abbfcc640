#!/usr/bin/env bash
# With a code-signing certificate in the environment, the release command signs the exe, the
# installer and the uninstaller it installs; without one the release files stay unsigned. The
# certificate is a throwaway self-signed one made here; no timestamp service is reachable, so
# the signatures carry none.
#
#   signing.sh CPACK_CONFIG RELEASE_DIR VERSION
set -euo pipefail
cpack_config=$1
release_dir=$2
version=$3
source "$(dirname "${BASH_SOURCE[0]}")/fresh_wine.sh"
fail() {
    echo "$*" >&2
    exit 1
}
work=$XS_CACHE/signing
mkdir -p "$work"

for file in "$release_dir/XihuangShilan-$version-setup.exe" "$release_dir/XihuangShilan-$version-win32.zip"; do
    if [[ $file == *.zip ]]; then
        unzip -p "$file" "XihuangShilan-$version-win32/XihuangShilan.exe" >"$work/unsigned.exe"
        file=$work/unsigned.exe
    fi
    ! osslsigncode extract-signature -in "$file" -out "$work/none.sig" >/dev/null 2>&1 ||
        fail "$file is signed although no certificate was given"
done

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=XihuangShilan throwaway test signer" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.p12" \
    -passout pass:throwaway
XS_SIGN_PKCS12=$work/cert.p12 XS_SIGN_PASSWORD=throwaway \
    cpack --config "$cpack_config" -B "$work/staging" -D "CPACK_OUTPUT_FILE_PREFIX=$work/out" >/dev/null

verify() {
    osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1 ||
        fail "not validly signed: $1"$'\n'"$(cat "$work/verify.log")"
    echo "signed: $(basename "$1")"
}
setup=$work/out/XihuangShilan-$version-setup.exe
unzip -p "$work/out/XihuangShilan-$version-win32.zip" "XihuangShilan-$version-win32/XihuangShilan.exe" \
    >"$work/XihuangShilan.exe"
verify "$work/XihuangShilan.exe"
verify "$setup"
(cd "$work/out" && sha256sum --strict -c SHA256SUMS >/dev/null) || fail "SHA256SUMS does not cover the signed files"

# The uninstaller exists only once the installer has written it.
wine_run "$setup" /S || fail "the signed installer failed"
installed=$(unix_path 'C:\Program Files\溪篁·筮澜')
verify "$installed/XihuangShilan.exe"
verify "$installed/Uninstall.exe"

# A timestamp that is asked for but cannot be had fails the signing and leaves the file as it was,
# rather than giving a signature without the stamp.
cp "$work/unsigned.exe" "$work/stamped.exe"
! XS_SIGN_PKCS12=$work/cert.p12 XS_SIGN_PASSWORD=throwaway XS_SIGN_TIMESTAMP_URL=http://127.0.0.1:9/ \
    "$tools_dir/sign-release-file" "$work/stamped.exe" 2>/dev/null || fail "signing went on without its timestamp"
cmp -s "$work/unsigned.exe" "$work/stamped.exe" || fail "a failed signing changed the file"
echo "a timestamp service that cannot be reached stops the signing"
