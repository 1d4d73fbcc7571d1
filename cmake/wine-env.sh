# Sourced by the scripts that run Windows programs under Wine: Wine quiet and without its Mono
# and Gecko prompts, and where the tests' prefixes are.
#   QM_WINEPREFIX  the tests' prefix (scripts/test.sh makes a fresh one per test run); the
#                  programs that open windows run in a prefix of their own inside it.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
prefix=${QM_WINEPREFIX:-${TMPDIR:-/tmp}/quillmere-wine-$(id -u)}
window_prefix=$prefix/window-tests
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
