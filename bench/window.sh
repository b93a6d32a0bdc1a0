#!/usr/bin/env bash
# The window benchmark, run by hand: bench_window's scenes (main menu, a
# level at rest, the busiest chain), each started afresh RUNS times (default
# 3), with min and median of every figure. Without a display it starts Xvfb
# on DISPLAY_NUMBER (default 99) at 1280x720 and stops it at the end.
#   bench/window.sh [BUILD_DIR]   (default build/release: a Release tree with -DMORVI_BUILD_BENCH=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${RUNS:-3}
program=$build/bench/bench_window
[ -x "$program" ] || { echo "no $program: build a Release tree with -DMORVI_BUILD_BENCH=ON" >&2; exit 1; }

xvfb=
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:${DISPLAY_NUMBER:-99}
  Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb"' EXIT
  sleep 1
fi

out=$(mktemp -d)
for scene in menu rest chain; do
  for ((i = 1; i <= runs; ++i)); do
    "$program" "$scene" > "$out/$scene.$i" 2> "$out/$scene.$i.err" || { cat "$out/$scene.$i.err" >&2; exit 1; }
  done
done

python3 - "$out" "$runs" <<'PY'
import statistics, sys
out, runs = sys.argv[1], int(sys.argv[2])
keys = ["loading_max_ms", "loading_over_60ms", "busy_median_ms", "busy_p95_ms", "busy_max_ms", "cpu_percent",
        "rss_mib", "rss_anon_mib", "rss_file_mib", "page_copies_mib"]
print(f"{'figure (min / median of ' + str(runs) + ')':<28}" + "".join(f"{s:>16}" for s in ("menu", "rest", "chain")))
table = {}
for scene in ("menu", "rest", "chain"):
    for i in range(1, runs + 1):
        for line in open(f"{out}/{scene}.{i}"):
            name, _, value = line.partition(" ")
            if name in keys:
                table.setdefault((scene, name), []).append(float(value))
for key in keys:
    cells = []
    for scene in ("menu", "rest", "chain"):
        v = table.get((scene, key), [])
        cells.append(f"{min(v):g} / {statistics.median(v):g}" if v else "-")
    print(f"{key:<28}" + "".join(f"{c:>16}" for c in cells))
PY
head -3 "$out/rest.1" | tail -2
rm -rf "$out"
