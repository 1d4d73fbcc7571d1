#!/usr/bin/env bash
# Installs what is missing, checks that the C++ sources are formatted, builds the Linux,
# sanitizer (with clang) and Windows (64-bit and 32-bit) builds, and runs every test of each:
# Linux natively, Windows under Wine in a fresh prefix; then makes the packages and tries them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh

echo "=== clang-format: check"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

jobs=$(nproc)
export QM_WINEPREFIX
QM_WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-wine.XXXXXX")
trap 'WINEPREFIX=$QM_WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$QM_WINEPREFIX"' EXIT

# windows-x64 and windows-i686 build the programs as they are shipped (win32 threads); their
# tests are those of windows and windows-i686-tests (POSIX threads, which GoogleTest needs).
for preset in linux linux-asan linux-tsan windows windows-i686-tests windows-x64 windows-i686; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  case "$preset" in windows-x64 | windows-i686) continue ;; esac
  echo "=== $preset: test"
  ctest --preset "$preset" -j "$jobs"
done

bash scripts/test-packages.sh
