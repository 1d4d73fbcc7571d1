#!/usr/bin/env bash
# Checks that each Windows program imports only what imports-allowed.txt allows its build, and
# names a subsystem version that its oldest system loads (5.0 for 32-bit, 5.2 for 64-bit).
# Usage: check-imports.sh PROGRAM...
set -euo pipefail
list=$(dirname "$0")/imports-allowed.txt
objdump=x86_64-w64-mingw32-objdump

imports() {
  awk '/DLL Name:/ { dll = toupper($3); next } /^$/ { dll = "" }
       dll != "" && $1 ~ /^[0-9a-f]+$/ && NF >= 3 { print dll, $3 }' <<<"$1" | LC_ALL=C sort -u
}

allowed() {
  awk -v arch="$1" '!/^#/ && NF && ($3 == "" || $3 == arch) { print $1, $2 }' "$list" |
    LC_ALL=C sort -u
}

status=0
for program in "$@"; do
  header=$("$objdump" -p "$program")
  case "$header" in
  *"file format pei-x86-64"*) arch=x64 system="Windows XP x64" newest=502 ;;
  *"file format pei-i386"*) arch=x86 system="Windows 2000" newest=500 ;;
  *) echo "$program: not a Windows program" >&2 && status=1 && continue ;;
  esac
  while read -r dll function; do
    echo "$program imports $function from $dll, which the list for $system does not name" >&2
    status=1
  done < <(LC_ALL=C comm -23 <(imports "$header") <(allowed "$arch"))
  major=$(awk '/^MajorSubsystemVersion/ { print $2 }' <<<"$header")
  minor=$(awk '/^MinorSubsystemVersion/ { print $2 }' <<<"$header")
  if [ $((major * 100 + minor)) -gt "$newest" ]; then
    echo "$program asks for subsystem $major.$minor, which $system does not load" >&2
    status=1
  fi
done
exit "$status"
