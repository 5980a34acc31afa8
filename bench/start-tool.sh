#!/usr/bin/env bash
# The korvane tool's own start: `korvane --version` and `korvane rules examples/signup.dfm` against a
# plain C program (/bin/true), as mean wall time per run and peak RSS. Uses hyperfine when installed,
# else a loop of N runs timed with date. Build first: cmake --preset release && cmake --build --preset release
# Usage: bench/start-tool.sh [TOOL] (default build/release/apps/korvane/korvane); N=500 for more runs.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-build/release/apps/korvane/korvane}
runs=${N:-200}
form=examples/signup.dfm
[ -x "$tool" ] || { echo "start-tool: no tool at $tool (build the release preset first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "start-tool: /usr/bin/time is missing (apt-get install time)" >&2; exit 2; }

commands=("/bin/true" "$tool --version" "$tool rules $form")

if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 20 --runs "$runs" "${commands[@]}"
fi

printf '%-60s %12s %14s\n' command "ms per run" "peak RSS (MB)"
for c in "${commands[@]}"; do
  read -r -a argv <<<"$c"
  for _ in 1 2 3 4 5 6 7 8 9 10; do "${argv[@]}" >/dev/null; done # warm the page cache
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "${argv[@]}" >/dev/null; done
  end=$(date +%s%N)
  kb=$(/usr/bin/time -f %M "${argv[@]}" 2>&1 >/dev/null | tail -n 1)
  awk -v c="$c" -v ns=$((end - start)) -v n="$runs" -v kb="$kb" \
    'BEGIN { printf "%-60s %12.2f %14.1f\n", c, ns / n / 1e6, kb / 1024 }'
done
