#!/usr/bin/env bash
# Times `korvane lint` end to end on 5,000 to 20,000 generated forms of 50 controls: with one job on one
# core (taskset), and with one job a core; the best of three runs each, and the growth per doubling.
#   bench/lint-tool.sh [path/to/korvane]     (default: the release build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-$here/../build/release/apps/korvane/korvane}
[ -x "$tool" ] || { echo "lint-tool.sh: no tool at $tool (build the release preset)" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sizes="5000 10000 20000"
for n in $sizes; do
  python3 "$here/make-lint-forms.py" "$dir/forms$n" "$n" 50
done
# The first processor this process may run on, for the one-core runs.
core=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
best() {
  local best=
  for _ in 1 2 3; do
    local start end
    start=$(date +%s%N)
    # Exit status 1: the generated forms hold findings on purpose.
    "$@" > /dev/null || [ $? -eq 1 ]
    end=$(date +%s%N)
    local ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}
for mode in one-core all-cores; do
  last=
  for n in $sizes; do
    if [ $mode = one-core ]; then
      ms=$(best taskset -c "$core" "$tool" lint --jobs 1 "$dir/forms$n")
    else
      ms=$(best "$tool" lint "$dir/forms$n")
    fi
    growth=${last:+, x$(awk "BEGIN { printf \"%.2f\", $ms / $last }") per doubling}
    echo "forms=$n $mode: $ms ms$growth"
    last=$ms
  done
done
