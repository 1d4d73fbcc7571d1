#!/usr/bin/env bash
# Installs, with apt-get, every Debian package that building, running and testing Quillmere needs.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config clang-format
  googletest libgtest-dev libicu-dev unicode-data qt6-base-dev qt6-qpa-plugins fonts-liberation
  g++-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32 g++-mingw-w64-i686-posix wine64
  xvfb xauth x11-apps imagemagick tigervnc-standalone-server iproute2
  rsync time
  nlohmann-json3-dev
  python3 help2man dpkg-dev lintian desktop-file-utils
  wine32:i386
)

# wine32 is an i386 package: the 32-bit Windows programs' tests run under it.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
