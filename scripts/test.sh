#!/usr/bin/env bash
# The test command: installs what is missing, builds the default preset and
# runs every test (unit, table generators, end-to-end, interop).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup/install-deps.sh
jobs=$(nproc)
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
