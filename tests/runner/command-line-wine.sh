#!/usr/bin/env bash
# quillmere-compare.exe's command line and messages under Wine: --help and --version print and
# exit 0; a wrong option or number of folders prints usage on standard error and exits 2; every
# error is one line that starts with the program's name and carries the system's text; a
# standard output that cannot be written exits 2.
#   $1  quillmere-compare.exe
#   $2  the script that runs one Windows executable under Wine
#   $3  the project's version
. "$(dirname "$0")/wine-fixture.sh"
version=$3

cd "$scratch" || exit 1
mkdir a b
crlf=$'\r\n'
usage="Usage: quillmere-compare [OPTION]... FIRST SECOND${crlf}"
usage+="Try 'quillmere-compare --help' for more information.${crlf}"

# Takes in what the program wrote (without the lines Wine itself adds on standard error): out
# and err hold it exactly.
take() {
  out=$(cat out.txt; echo .) out=${out%.}
  err=$(grep -av '^wine: ' err.txt; echo .) err=${err%.}
}

# Runs the program with the words given: status, out and err are what it did.
try() {
  LANG=C.UTF-8 "$run" "$compare" "$@" >out.txt 2>err.txt
  status=$?
  take
}

# expect WORDS... = STATUS OUT ERR: the outcome of try WORDS.
expect() {
  local words=()
  while [ "$1" != = ]; do words+=("$1"); shift; done
  try "${words[@]}"
  [ "$status" -eq "$2" ] || fail "${words[*]}: exit code $status, not $2"
  [ "$out" = "$3" ] || fail "${words[*]}: standard output: $(printf %q "$out")"
  [ "$err" = "$4" ] || fail "${words[*]}: standard error: $(printf %q "$err")"
}

expect --version = 0 "quillmere-compare $version$crlf" ""
expect --bogus a b = 2 "" "quillmere-compare: invalid option: --bogus$crlf$usage"
expect a = 2 "" "quillmere-compare: expected two folders, got 1$crlf$usage"
expect -- a b --help = 2 "" "quillmere-compare: expected two folders, got 3$crlf$usage"

try --help
[ "$status" -eq 0 ] && [ -z "$err" ] || fail "--help: exit code $status, standard error: $err"
case $out in
"Usage: quillmere-compare [OPTION]... FIRST SECOND${crlf}On Linux, copies never keep their creation times"*) ;;
*) fail "--help printed: $out" ;;
esac

# One line each: the program's name, what failed, the system's own text after a colon.
one_line() {
  local pattern=$1
  [ "$status" -eq 2 ] || fail "$pattern: exit code $status, not 2"
  [ "$(printf %s "$err" | wc -l)" -eq 1 ] && [ "${err%$crlf}" != "$err" ] ||
    fail "$pattern: not one line: $(printf %q "$err")"
  # shellcheck disable=SC2053
  [[ ${err%$crlf} == $pattern ]] || fail "standard error: $(printf %q "$err"), not $pattern"
}

try a missing
one_line 'quillmere-compare: missing: ?*'
mkdir Attributes-A-B.txt
try a b
[ "$status" -eq 2 ] || fail "a report that cannot be made: exit code $status, not 2"
hint="quillmere-compare: --report=FILE writes the report elsewhere, --report=- to standard output"
hint+=", and --no-report writes none"
[[ $err == "quillmere-compare: Could not create: Attributes-A-B.txt: "?*"$crlf$hint$crlf" ]] ||
  fail "a report that cannot be made: standard error $(printf %q "$err")"
rmdir Attributes-A-B.txt

LANG=C.UTF-8 "$run" "$compare" --version >/dev/full 2>err.txt
status=$?
take
one_line 'quillmere-compare: standard output: ?*'

exit "$failed"
