#!/usr/bin/env bash
# Two names that differ only in letter case side by side in one folder, made by Linux tools
# (a Windows program cannot make them): quillmere-compare.exe under Wine must pair the name
# spelt alike and report the other as on its drive only, every file counted once.
#   $1  quillmere-compare.exe
#   $2  the script that runs one Windows executable under Wine
. "$(dirname "$0")/wine-fixture.sh"

mkdir -p "$scratch/a/sub" "$scratch/b/sub"
printf abc >"$scratch/a/File.txt"
printf abcd >"$scratch/a/file.txt"
printf abcd >"$scratch/b/file.txt"
printf 1 >"$scratch/a/sub/x"
printf 2 >"$scratch/a/sub/X"
printf 2 >"$scratch/b/sub/X"
printf 1 >"$scratch/b/sub/x"
# Wine reports the last-write time as the creation time: one time for all makes twins.
touch -d '2024-05-06 07:08:09' "$scratch"/a/*.txt "$scratch"/b/*.txt "$scratch"/a/sub/* \
  "$scratch"/b/sub/*

cd "$scratch" || exit 1
LANG=C.UTF-8 "$run" "$compare" a b >stdout.txt 2>stderr.txt
status=$?
[ "$status" -eq 1 ] || fail "exit code $status, not 1; standard error: $(cat stderr.txt)"
utf16_text Attributes-A-B.txt "the report" report.txt
sed -i 's/\r$//' report.txt

found=$(grep -a '^(' report.txt)
[ "$found" = '(Not on B) A:\File.txt' ] || fail "difference lines:"$'\n'"$found"
for line in 'Files on drive A with identical content on drive B = 3' \
  'Files on drive A with different content on drive B = 0' \
  'Files on drive A not on drive B = 1' 'Files on drive B not on drive A = 0'; do
  grep -qxF "$line" report.txt || fail "the report does not say: $line"
done

[ "$failed" -eq 0 ] || { echo "report:" >&2; cat report.txt >&2; }
exit "$failed"
