#!/usr/bin/env bash
# Times the built tool end to end (`korvane validate`: read the file, validate, free) on generated
# forms of 5,000 to 80,000 edits, its peak memory, and the growth per doubling. Uses hyperfine when
# installed.
#   bench/validate-tool.sh [path/to/korvane]     (default: the release build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=${1:-$here/../build/release/apps/korvane/korvane}
[ -x "$tool" ] || { echo "validate-tool.sh: no tool at $tool (build the release preset)" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sizes="5000 10000 20000 40000 80000"
for n in $sizes; do
  python3 "$here/make-form.py" "$n" > "$dir/form$n.dfm"
done
if command -v hyperfine > /dev/null; then
  hyperfine -N --warmup 2 --export-markdown "$dir/times.md" \
    -L size ${sizes// /,} "$tool validate $dir/form{size}.dfm" > /dev/null
  cat "$dir/times.md"
else
  last=
  for n in $sizes; do
    start=$(date +%s%N)
    for _ in 1 2 3 4 5; do "$tool" validate "$dir/form$n.dfm" > /dev/null; done
    ms=$(( ($(date +%s%N) - start) / 5000000 ))
    echo "form$n.dfm: $ms ms${last:+, x$(awk "BEGIN { printf \"%.2f\", $ms / ($last ? $last : 1) }") per doubling}"
    last=$ms
  done
fi
for n in $sizes; do
  if [ -x /usr/bin/time ]; then
    kb=$(/usr/bin/time -f %M "$tool" validate "$dir/form$n.dfm" 2>&1 > /dev/null | tail -1)
    echo "form$n.dfm: $(stat -c %s "$dir/form$n.dfm") bytes, peak $kb KB"
  fi
done
