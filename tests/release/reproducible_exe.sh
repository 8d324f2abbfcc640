#!/usr/bin/env bash
# Builds the release exe again from a copy of the sources in another folder, at another time,
# and compares the bytes with the release exe.
#
#   reproducible_exe.sh SOURCE_DIR RELEASE_EXE
set -euo pipefail
source_dir=$1
release_exe=$2

work=$(mktemp -d /tmp/xs-reproduce.XXXXXX)
trap 'rm -rf "$work"' EXIT
# A longer path than the first build's, so nothing can line up by chance.
copy=$work/another/folder/for/the/sources
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -

# The copy has no git history: give it the commit's time as the first build took it.
epoch=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || echo 0)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$epoch}
cmake --preset release -S "$copy" >/dev/null
cmake --build "$copy/build/release-tree" --target xs_app -j "$(nproc)" >/dev/null

again=$copy/build/release-tree/app/XihuangShilan.exe
if cmp "$release_exe" "$again"; then
    echo "same bytes: $(stat -c %s "$again") bytes, sha256 $(sha256sum <"$again" | cut -d' ' -f1)"
else
    echo "the exe built in $copy differs from $release_exe" >&2
    exit 1
fi
