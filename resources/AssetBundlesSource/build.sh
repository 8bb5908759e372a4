#!/usr/bin/env bash
# Packs every bundle listed in bundles.txt and writes the built-in bundle folder and the
# version table of one platform folder.
#
#   resources/AssetBundlesSource/build.sh <bundle-pack binary> [platform folder, default Linux]
set -euo pipefail

pack=${1:?usage: build.sh <bundle-pack binary> [platform]}
platform=${2:-Linux}
here=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$here")
out="$resources/AssetBundles/v7/$platform"
table="$resources/AssetBundleInfo/$platform/assetBundleInfo.json"

mkdir -p "$out" "$(dirname "$table")"
rm -f "$out"/*.bundle

items=()
while IFS= read -r key; do
    [[ -z "$key" || "$key" == \#* ]] && continue
    file="${key//\//-}.bundle"
    entry=$("$pack" "$here/$key" "$out/$file" --name "$key" --root "$resources")
    hash=$(sed -E 's/.*"hash":"([0-9a-f]+)".*/\1/' <<<"$entry")
    crc=$(sed -E 's/.*"crc":([0-9]+).*/\1/' <<<"$entry")
    items+=("    {\"assetBundle\": \"$key\", \"versionHashStr\": \"$hash\", \"crc\": $crc, \"fileName\": \"$file\"}")
done <"$here/bundles.txt"

{
    echo '{'
    echo '  "items": ['
    for i in "${!items[@]}"; do
        if ((i + 1 < ${#items[@]})); then echo "${items[$i]},"; else echo "${items[$i]}"; fi
    done
    echo '  ]'
    echo '}'
} >"$table.tmp"
mv "$table.tmp" "$table"
echo "wrote ${#items[@]} bundles to $out and $table"
