# Sourced by the tests written as scripts: a scratch folder removed at exit; fail, which marks
# the test failed and goes on; and the program's UTF-16LE files read back.
set -u
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-script-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# expect_byte_order_mark FILE WHAT: FILE (the report, the log: WHAT) begins with FF FE.
expect_byte_order_mark() {
  [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = fffe ] ||
    fail "$2 does not begin with the byte-order mark"
}

# utf16_text FILE WHAT OUT: the text of FILE after its byte-order mark, as UTF-8, into OUT.
utf16_text() {
  tail -c +3 "$1" | iconv -f UTF-16LE -t UTF-8 >"$3" || fail "$2 is not well-formed UTF-16"
}
