#!/usr/bin/env bash
# Installs every Debian package the build, the content steps and the tests need.
# Idempotent and quiet: apt-get runs only when something is missing.
set -euo pipefail
PKGS=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libsimdjson-dev libpcre2-dev libvorbis-dev libogg-dev libfmt-dev
  libncurses-dev libsdl2-dev tmux
  clang libclang-rt-14-dev
  nodejs
  espeak-ng vorbis-tools sox
)
missing=()
for p in "${PKGS[@]}"; do
  # node may come from a vendor package that bundles npm
  [ "$p" = nodejs ] && command -v node >/dev/null && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
