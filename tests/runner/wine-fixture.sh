# Sourced by this folder's tests of the Windows program: the two arguments every such test
# takes, a scratch folder removed at exit, and fail, which marks the test failed and goes on.
#   $1  quillmere-compare.exe
#   $2  the script that runs one Windows executable under Wine
set -u
compare=$1 run=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-wine-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}
