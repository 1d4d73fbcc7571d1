#!/usr/bin/env bash
# Runs one Windows executable under Wine, in the tests' prefix (see wine-prefix.sh), and passes
# its exit code through.
set -u
. "$(dirname "$0")/wine-env.sh"
export WINEPREFIX=$prefix
exec $wine "$@"
