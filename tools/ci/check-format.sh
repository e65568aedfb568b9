#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the root .clang-format makes
# of it, and names the files. Run `clang-format -i FILE` to mend one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
format=${CLANG_FORMAT:-clang-format}
bad=()
while IFS= read -r -d '' file; do
    "$format" --dry-run -Werror "$file" >/dev/null 2>&1 || bad+=("$file")
done < <(git ls-files -z '*.cpp' '*.h' '*.inc')
if [ ${#bad[@]} -gt 0 ]; then
    printf 'not formatted: %s\n' "${bad[@]}"
    exit 1
fi
echo "format: clean"
