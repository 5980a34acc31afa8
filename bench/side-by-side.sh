#!/usr/bin/env bash
# Reads generated forms of 10,000, 20,000 and 40,000 edit controls with our reader (bench/read-form)
# and with the classic one (bench/classic-reader, built with fpc), each as a whole process, and prints
# the median time and peak memory of each, their ratio, and how each grows when the form doubles; and
# our reader again keeping what it read (read-form --keep, as the tools and the designer read).
#   bench/side-by-side.sh [sizes...]     (default 10000 20000 40000; RUNS=5, CLASSIC_RUNS=3)
# CLASSIC_MAX=N reads forms above N components with ours alone and shows the classic figure of an earlier
# run at that size (kept in build/release/bench/classic-figures.txt), as the classic reader takes minutes
# on the largest.
# Builds the release preset's read-form target first; needs fpc and /usr/bin/time.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/..
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 20000 40000)
command -v fpc > /dev/null || { echo "side-by-side.sh: fpc is not installed" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "side-by-side.sh: /usr/bin/time is missing (apt-get install time)" >&2; exit 2; }

[ -d "$root/build/release" ] || cmake --preset release -S "$root" > /dev/null
cmake --build "$root/build/release" --target read-form -j 4 > /dev/null
ours=$root/build/release/bench/read-form
out=$root/build/release/bench/classic-reader
mkdir -p "$out"
fpc -O3 -FE"$out" -FU"$out" "$here/classic-reader/classicread.pas" > "$out/fpc.log" ||
  { cat "$out/fpc.log" >&2; exit 1; }
classic=$out/classicread
figures=$root/build/release/bench/classic-figures.txt

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for n in "${sizes[@]}"; do python3 "$here/make-form.py" "$n" > "$dir/form$n.dfm"; done

python3 - "$ours" "$classic" "$dir" "${RUNS:-5}" "${CLASSIC_RUNS:-3}" "${CLASSIC_MAX:-0}" "$figures" \
  "${sizes[@]}" <<'PY'
import os, statistics, subprocess, sys, time

ours, classic, folder = sys.argv[1], sys.argv[2], sys.argv[3]
runs, classic_runs, classic_max, figures = int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6]), sys.argv[7]
sizes = [int(n) for n in sys.argv[8:]]

# Classic figures of earlier runs, by size: "components ms MB".
earlier = {}
if os.path.exists(figures):
    for line in open(figures):
        n, ms, mb = line.split()
        earlier[int(n)] = (float(ms), float(mb))

def measure(program, form, count):
    seconds, peaks = [], []
    for _ in range(count):
        start = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-f", "%M"] + program + [form],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        seconds.append(time.perf_counter() - start)
        if done.returncode != 0:
            sys.exit(f"{program[0]} failed on {form}: {done.stderr}")
        peaks.append(int(done.stderr.split()[-1]))
    return statistics.median(seconds) * 1000, statistics.median(peaks) / 1024

print(f"{'components':>10} {'MB':>6} | {'ours ms':>8} {'MB peak':>8} | {'keep ms':>8} {'MB peak':>8} |"
      f" {'classic ms':>10} {'MB peak':>8} | {'time x':>7} {'memory':>7} | {'ours x2':>7} {'classic x2':>10}")
previous = None
for n in sizes:
    form = f"{folder}/form{n}.dfm"
    size = os.path.getsize(form)
    ours_ms, ours_mb = measure([ours], form, runs)
    keep_ms, keep_mb = measure([ours, "--keep"], form, runs)
    mark = " "
    if classic_max and n > classic_max:
        if n not in earlier:
            sys.exit(f"no classic figure of an earlier run at {n} components in {figures}")
        classic_ms, classic_mb = earlier[n]
        mark = "*"
    else:
        classic_ms, classic_mb = measure([classic], form, classic_runs)
        earlier[n] = (classic_ms, classic_mb)
        with open(figures, "w") as f:
            for k in sorted(earlier):
                f.write(f"{k} {earlier[k][0]:.1f} {earlier[k][1]:.1f}\n")
    growth = "" if previous is None or n != 2 * previous[0] else \
        f"{ours_ms / previous[1]:7.2f} {classic_ms / previous[2]:10.2f}"
    print(f"{n + 2:>10} {size / 1e6:6.1f} | {ours_ms:8.1f} {ours_mb:8.1f} | {keep_ms:8.1f} {keep_mb:8.1f} |"
          f" {classic_ms:9.1f}{mark} {classic_mb:8.1f} | {classic_ms / ours_ms:6.1f}x {ours_mb / classic_mb:6.2f}x |"
          f" {growth}")
    previous = (n, ours_ms, classic_ms)
if classic_max and any(n > classic_max for n in sizes):
    print("* the classic reader's figure of an earlier run")
PY
