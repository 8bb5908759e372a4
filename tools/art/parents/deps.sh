#!/usr/bin/env bash
# Installs the Debian packages the parents' area's art scripts need (sox for the sounds).
set -euo pipefail
if ! dpkg-query -W -f='${Status}' sox 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq sox
fi
