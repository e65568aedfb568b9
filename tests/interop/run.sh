#!/usr/bin/env bash
# The interop test: installs the npm peers if needed, then runs node's test
# runner over amf0_interop.test.js with our codec's tool.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tool=${1:?usage: run.sh path/to/amf0_interop_tool}
bash "$here/setup.sh"
AMF0_TOOL="$tool" node --test "$here/amf0_interop.test.js"
