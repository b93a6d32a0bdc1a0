#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs the Debian packages the build
# needs (only when one is missing, so a second run is instant).
set -euo pipefail

MORVI_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev
  libgl1-mesa-dri libegl-mesa0 libegl-dev libgles-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpugixml-dev nlohmann-json3-dev
  librsvg2-dev libcairo2-dev libpng-dev
  libsdl2-ttf-dev fonts-dejavu-core fonts-bebas-neue fonts-cherrybomb fonts-eurofurence
  libsdl2-mixer-dev libmpg123-dev libcurl4-openssl-dev libssl-dev
  libavcodec-dev libavformat-dev libavutil-dev libswresample-dev libswscale-dev
)

morvi_missing_packages() {
  local missing=()
  for p in "${MORVI_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

morvi_setup() {
  local missing
  missing=$(morvi_missing_packages)
  [ -z "$missing" ] && return 0
  echo "setup: installing $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${MORVI_PACKAGES[@]}"
}

morvi_jobs() { nproc 2>/dev/null || echo 4; }
