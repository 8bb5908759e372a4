#!/usr/bin/env bash
# Installs the Debian packages the art scripts need (Python 3, Pillow and sox), only those that
# are missing. The game and its tests read the committed pictures and need none of them.
set -euo pipefail
packages=(python3 python3-pil fonts-dejavu-core sox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
