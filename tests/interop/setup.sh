#!/usr/bin/env bash
# Installs the npm AMF0 peers of the interop test (and the benchmark's npm
# decoder) into tests/interop/node_modules, from the lock file. Does nothing
# when they are already there. Install scripts are skipped: no peer needs one
# for AMF0, and they would fetch prebuilt binaries.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
if [ -f node_modules/.package-lock.json ] && [ node_modules/.package-lock.json -nt package-lock.json ]; then
    exit 0
fi
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >&2
