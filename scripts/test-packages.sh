#!/usr/bin/env bash
# Makes the packages and tries them, as root, after scripts/test.sh has built the windows,
# windows-x64 and windows-i686 presets: the .deb is checked by lintian, installed, both its
# programs are run by a user of their own who cannot write where they are installed (their log
# goes to that user's ~/.local/state/quillmere), and it is removed again; the .zip's contents
# are listed against what it should hold, the import tables of its four programs are checked,
# and both its quillmere-compare.exe run under Wine. Safe to run again: what a run before left
# (the package, the user) is removed first.
set -euo pipefail
cd "$(dirname "$0")/.."
user=quillmere-test
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-packages.XXXXXX")
clean_up() {
  dpkg --purge quillmere >/dev/null 2>&1 || true
  if id "$user" >/dev/null 2>&1; then userdel --remove "$user" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap clean_up EXIT
clean_up
mkdir -p "$scratch"
fail() { echo "test-packages: $*" >&2; exit 1; }

echo "=== linux-package: build and make the .deb"
cmake --preset linux-package >/dev/null
cmake --build --preset linux-package -j "$(nproc)"
cpack --preset linux-package >/dev/null
deb=$(echo build/linux-package/quillmere_*_amd64.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Depends):'
version=$(dpkg-deb --field "$deb" Version)

echo "=== lintian"
lintian --fail-on error "$deb"

echo "=== the .deb installed"
dpkg --install "$deb" >/dev/null
desktop-file-validate /usr/share/applications/quillmere.desktop
for size in 16 24 32 48 256; do
  identify -format '%wx%h\n' "/usr/share/icons/hicolor/${size}x$size/apps/quillmere.png" |
    grep -qx "${size}x$size" || fail "no $size-pixel icon"
done
zcat /usr/share/man/man1/quillmere-compare.1.gz | grep -qF -- '\-\-version' ||
  fail "the manual page lacks --version"

useradd --create-home "$user"
home=$(getent passwd "$user" | cut -d: -f6)
log=$home/.local/state/quillmere/QuillmereLog.txt
as_user() { runuser -u "$user" -- env -C "$home" HOME="$home" LANG=C.UTF-8 "$@"; }

[ "$(as_user quillmere-compare --version)" = "quillmere-compare $version" ] || fail "--version"
as_user mkdir a b
as_user sh -c 'echo one > a/only-here.txt'
status=0
as_user quillmere-compare a b >"$scratch/out.txt" || status=$?
[ "$status" -eq 1 ] || fail "quillmere-compare exited $status, not 1: $(cat "$scratch/out.txt")"
iconv -f UTF-16 -t UTF-8 "$home/Attributes-A-B.txt" | grep -q 'only-here\.txt' ||
  fail "the report does not name the file on drive A only"
[ -s "$log" ] || fail "quillmere-compare left no log in $log"

# The window has no way out but its Exit button: it is ended once its log is there. runuser
# passes no signal on, so the window's own process id is kept (exec keeps it).
as_user rm "$log"
as_user sh -c 'echo $$ >window.pid; exec env QT_QPA_PLATFORM=offscreen quillmere' \
  >"$scratch/window.txt" 2>&1 &
for _ in $(seq 100); do
  [ -s "$home/window.pid" ] && { [ -e "$log" ] || ! kill -0 "$(cat "$home/window.pid")"; } && break
  sleep 0.1
done
kill "$(cat "$home/window.pid")" 2>/dev/null || true
wait
[ -e "$log" ] || fail "the window left no log in $log: $(cat "$scratch/window.txt")"
[ ! -e /usr/bin/QuillmereLog.txt ] || fail "a log beside the installed programs"

dpkg --remove quillmere >/dev/null
[ ! -e /usr/bin/quillmere-compare ] || fail "quillmere-compare is still there after removal"

echo "=== windows: make the .zip"
cpack --preset windows >/dev/null
top=quillmere-$version-windows
zip=build/windows/$top.zip
expected="$top/README.md
$top/x64/quillmere-compare.exe
$top/x64/quillmere.exe
$top/x86/quillmere-compare.exe
$top/x86/quillmere.exe"
contents=$(cmake -E tar tf "$zip" | grep -v '/$' | LC_ALL=C sort)
[ "$contents" = "$expected" ] || fail "the .zip holds: $contents"

echo "=== the .zip's programs: imports, and quillmere-compare.exe under Wine"
unpacked=$scratch/zip
mkdir "$unpacked" "$scratch/a" "$scratch/b"
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
bash tests/win32/check-imports.sh "$unpacked/$top"/x64/*.exe "$unpacked/$top"/x86/*.exe ||
  fail "a program of the .zip imports what its oldest system lacks"
echo one >"$scratch/a/same.txt"
cp -p "$scratch/a/same.txt" "$scratch/b/"
run=$PWD/cmake/wine-run.sh
for arch in "x64:PE32+ executable" "x86:PE32 executable"; do
  compare=$unpacked/$top/${arch%%:*}/quillmere-compare.exe
  file "$compare" | grep -q "${arch#*:}" || fail "$compare is not a ${arch#*:}"
  printed=$(LANG=C.UTF-8 "$run" "$compare" --version | tr -d '\r')
  [ "$printed" = "quillmere-compare $version" ] || fail "$compare --version: $printed"
  status=0
  (cd "$scratch" && LANG=C.UTF-8 "$run" "$compare" a b >out.txt 2>&1) || status=$?
  [ "$status" -eq 0 ] || fail "$compare exited $status, not 0: $(cat "$scratch/out.txt")"
  [ -s "${compare%/*}/QuillmereLog.txt" ] || fail "$compare left no log beside itself"
done
echo "=== packages: all passed"
