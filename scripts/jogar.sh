#!/usr/bin/env bash
# Sets up (packages, build, default database) and starts the game.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/scripts/preparar.sh" "$raiz/build" RelWithDebInfo
exec "$raiz/build/quintavo" "$@"
