#!/usr/bin/env bash
# Installs what is missing, builds the Linux program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"

if [ -x build/linux/src/app/quillmere ]; then
  exec build/linux/src/app/quillmere
fi
echo "The window program is not built yet. The command-line comparison is ready:"
echo "  build/linux/src/runner/quillmere-compare FIRST-FOLDER SECOND-FOLDER"
