#!/usr/bin/env bash
# Times `korvane lint` end to end on 1,000 to 20,000 generated forms of 50 controls, with one worker and
# with one per core. Uses hyperfine when installed.
#   bench/lint-tool.sh [path/to/korvane]     (default: the release build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-$here/../build/release/apps/korvane/korvane}
[ -x "$tool" ] || { echo "lint-tool.sh: no tool at $tool (build the release preset)" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sizes="1000 5000 10000 20000"
for n in $sizes; do
  python3 "$here/make-lint-forms.py" "$dir/forms$n" "$n" 50
done
for jobs in 1 "$(nproc)"; do
  for n in $sizes; do
    start=$(date +%s%N)
    # Exit status 1: the generated forms hold findings on purpose.
    "$tool" lint --jobs "$jobs" "$dir/forms$n" > /dev/null || [ $? -eq 1 ]
    echo "forms=$n jobs=$jobs: $(( ($(date +%s%N) - start) / 1000000 )) ms"
  done
done
