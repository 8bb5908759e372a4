#!/usr/bin/env bash
# Installs the Debian packages the art scripts need (Python 3, Pillow, sox, espeak-ng and the Hershey
# script font of the cursive letters), only those that are missing. The game and its tests read the
# committed pictures and need none of them.
set -euo pipefail
packages=(python3 python3-pil fonts-dejavu-core sox espeak-ng hershey-fonts-data)
"$(dirname "$0")/../../scripts/install-missing.sh" "${packages[@]}"
