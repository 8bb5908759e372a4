#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev libssl-dev libcurl4-openssl-dev
  libcpp-httplib-dev libfribidi-dev libicu-dev libzip-dev libpng-dev zlib1g-dev
  libbullet-dev librecast-dev
  libepoxy-dev libfreetype-dev libgl1-mesa-dri libegl-mesa0 libegl1 libgl1 libglx-mesa0 libtinygltf-dev
)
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
