#!/usr/bin/env bash
# Installs what is missing, configures and builds one tree.
# Usage: scripts/preparar.sh <build-folder> <build-type>
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pasta="${1:-$raiz/build}"
tipo="${2:-RelWithDebInfo}"

pacotes=(build-essential cmake ninja-build ccache pkg-config
         qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-image-formats-plugins qt6-translations-l10n
         libgtest-dev libgmock-dev libbenchmark-dev
         fonts-liberation iso-flags-png-320x240 xdg-utils)
faltam=()
for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if ((${#faltam[@]})); then
    echo "Instalando: ${faltam[*]}"
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quintavo-ccache}"
# Paths relative to the checkout, so that every clone and build folder shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$raiz}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
if [[ ! -f "$pasta/build.ninja" ]]; then
    cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE="$tipo"
fi
cmake --build "$pasta"
