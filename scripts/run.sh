#!/usr/bin/env bash
# The run command: installs what is missing, builds, and starts the client.
# Arguments are passed to the client (see the README for the launch parameters).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target tovalo
exec build/default/app/tovalo "$@"
