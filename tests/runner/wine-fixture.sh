# Sourced by this folder's tests of the Windows program: the two arguments every such test
# takes, and what every test script has (see tests/support/script-fixture.sh).
#   $1  quillmere-compare.exe
#   $2  the script that runs one Windows executable under Wine
. "$(dirname "${BASH_SOURCE[0]}")/../support/script-fixture.sh"
compare=$1 run=$2
