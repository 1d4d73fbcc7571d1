#!/usr/bin/env bash
# Names only Linux can give a Windows program: "\" inside a name, and CR LF, NEL or the line
# separator with the start of a report line. quillmere-compare.exe compares them under Wine;
# the report must be well-formed UTF-16 with one escaped line per outcome and none forged, and
# the JSON lines must hold the report's paths.
#   $1  quillmere-compare.exe
#   $2  the script that runs one Windows executable under Wine
. "$(dirname "$0")/wine-fixture.sh"

# Wine lists a name with CR LF but opens no folder by a path that holds one: the folder is
# an error line, the file (one name, "\" included) a line of the report.
forging=$'x\r\n(Not on A) B:'
mkdir -p "$scratch/a/$forging" "$scratch/a/sub\\dir" "$scratch/b/back"
printf a >"$scratch/a/back\\slash.txt"
printf a >"$scratch/a/$forging\\forged.txt"
printf a >"$scratch/a/$forging/inside.txt"
printf a >"$scratch/a/sub\\dir/inside.txt"
printf b >"$scratch/b/back/slash.txt"
# NEL, the line and paragraph separators (as UTF-8 bytes: the test's locale may not be UTF-8),
# at which Unicode-aware readers end a line, and a name that reads as an escape of one.
nel=$'\xc2\x85' line_separator=$'\xe2\x80\xa8' paragraph_separator=$'\xe2\x80\xa9'
mkdir -p "$scratch/a/sep$paragraph_separator\\dir"
printf a >"$scratch/a/l$line_separator(Not on B) A:$nel.txt"
printf a >"$scratch/a/<U+2028>"

cd "$scratch" || exit 1
LANG=C.UTF-8 "$run" "$compare" a b >stdout.txt 2>stderr.txt
status=$?
# A folder whose name holds the separator cannot be listed: the comparison is incomplete.
[ "$status" -eq 2 ] || fail "exit code $status, not 2; standard error: $(cat stderr.txt)"

expect_byte_order_mark Attributes-A-B.txt "the report"
utf16_text Attributes-A-B.txt "the report" report.txt
[ "$(tr -cd '\000' <report.txt | wc -c)" -eq 0 ] || fail "the report holds U+0000"
iconv -f UTF-8 -t UTF-8 stdout.txt >/dev/null || fail "standard output is not well-formed UTF-8"

expected=$(LC_ALL=C sort <<'LINES'
(Not on A) B:\back\slash.txt
(Not on B) A:\<U+003C>U+2028>
(Not on B) A:\back<U+005C>slash.txt
(Not on B) A:\l<U+2028>(Not on B) A:<U+0085>.txt
(Not on B) A:\x<U+000D><U+000A>(Not on A) B:<U+005C>forged.txt
LINES
)
found=$(tr -d '\000' <report.txt | sed 's/\r$//' | grep -a '^(' | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "difference lines:"$'\n'"$found"$'\n'"expected:"$'\n'"$expected"

for file in report.txt stdout.txt; do
  for folder in 'A:\sub<U+005C>dir' 'A:\x<U+000D><U+000A>(Not on A) B:\' \
    'A:\sep<U+2029><U+005C>dir'; do
    sed 's/\r$//' "$file" | grep -qxF "$folder" ||
      fail "$file does not name the folder that could not be listed as $folder"
  done
done
sed 's/\r$//' report.txt | grep -qxF 'Files on drive A not on drive B = 4' ||
  fail "the report does not count 4 files on A only"

# The same names in JSON: the report's text, "\" escaped as JSON escapes it, one object a line.
LANG=C.UTF-8 "$run" "$compare" --format=json --no-log a b >json.txt 2>stderr.txt
status=$?
[ "$status" -eq 2 ] || fail "--format=json: exit code $status, not 2"
iconv -f UTF-8 -t UTF-8 json.txt >/dev/null || fail "the JSON is not well-formed UTF-8"
[ "$(grep -avc $'^{.*}\r$' json.txt)" -eq 0 ] || fail "JSON lines: $(cat -A json.txt)"
for path in '\\back\\slash.txt' '\\back<U+005C>slash.txt' \
  '\\x<U+000D><U+000A>(Not on A) B:<U+005C>forged.txt' \
  '\\l<U+2028>(Not on B) A:<U+0085>.txt' '\\<U+003C>U+2028>'; do
  grep -aqF "\"path\":\"$path\"" json.txt || fail "no JSON path $path in: $(cat json.txt)"
done
summary='{"kind":"summary","filesOnA":4,"filesOnB":1,"identical":0,"different":0,'
summary+='"onlyOnA":4,"onlyOnB":1,"unreadable":3}'
grep -aqF "$summary" json.txt || fail "JSON summary: $(tail -1 json.txt)"

for file in report.txt stdout.txt json.txt; do
  if LC_ALL=C grep -aqF -e "$nel" -e "$line_separator" -e "$paragraph_separator" "$file"; then
    fail "$file holds a NEL, line or paragraph separator that ends a line for Unicode-aware readers"
  fi
done

[ "$failed" -eq 0 ] || { echo "report:" >&2; cat report.txt >&2; }
exit "$failed"
