#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev libssl-dev libcurl4-openssl-dev
  libcpp-httplib-dev libfribidi-dev libicu-dev libzip-dev libpng-dev zlib1g-dev
  libbullet-dev librecast-dev libmpg123-dev
  libepoxy-dev libfreetype-dev libgl1-mesa-dri libegl-mesa0 libegl1 libgl1 libglx-mesa0 libtinygltf-dev
)
"$(dirname "$0")/install-missing.sh" "${packages[@]}"
