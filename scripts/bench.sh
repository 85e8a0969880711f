#!/usr/bin/env bash
# Builds the benchmarks of the calculation core (release) and runs them, then
# prints the ratios against the standard library side by side:
#   ParseNumber / std::from_chars   (goal: at most 1.5)
#   FormatNumber / snprintf("%.15g") (goal: at most 1.0)
# the time of one JointLoss call for each loss model, and of the steps of a
# joint's click and of a route-total click.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=Parse).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/bench"
cmake -S "$root" --preset bench >/dev/null
cmake --build "$build" -j "$(nproc)" --target calc_bench

json="$build/calc_bench.json"
echo "Running the benchmarks (about a minute); full table in $build/calc_bench.txt"
# Repetitions in random order, so that a busy moment of the machine does not
# fall on one side of a pair only.
"$build/bench/calc_bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json "$@" >"$build/calc_bench.txt"

python3 - "$json" <<'EOF'
import json, sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
# The best and the median of the repetitions, in nanoseconds per iteration.
# Ratios are taken of the best runs (least disturbed by other work on the
# machine); the medians are shown beside them.
best, median, label = {}, {}, {}
for run in runs:
    kind = run.get("aggregate_name")
    if kind not in ("min", "median"):
        continue
    name = run["run_name"]
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
    (best if kind == "min" else median)[name] = run["cpu_time"] * scale
    label[name] = run.get("label", "")

def pairs(ours, theirs, per_item):
    rows = []
    for name in sorted(best):
        if name.startswith(ours + "/"):
            other = theirs + name[len(ours):]
            if other in best:
                rows.append((label[name],
                             best[name] / per_item(name), best[other] / per_item(other),
                             median[name] / per_item(name), median[other] / per_item(other)))
    return rows

def report(title, rows, goal):
    if not rows:
        return
    print("\n%s, ns (best of the repetitions; median in brackets)" % title)
    print("  %-18s %18s %18s %7s" % ("input", "ours", "standard", "ratio"))
    product = 1.0
    for text, ours, theirs, ours_median, theirs_median in rows:
        ratio = ours / theirs
        product *= ratio
        print("  %-18s %8.1f (%7.1f) %8.1f (%7.1f) %7.2f" %
              ("'%s'" % text, ours, ours_median, theirs, theirs_median, ratio))
    mean = product ** (1 / len(rows))
    worst = max(row[1] / row[2] for row in rows)
    print("  geometric mean ratio %.2f, worst %.2f (goal: at most %.1f) -> %s"
          % (mean, worst, goal, "met" if worst <= goal else "MISSED"))

# FormatNumber and snprintf run over a whole set of values per iteration.
values_per_iteration = {}
for run in runs:
    if run.get("aggregate_name") == "median" and run.get("items_per_second"):
        values_per_iteration[run["run_name"]] = round(
            median[run["run_name"]] * run["items_per_second"] / 1e9)

report("ParseNumber against std::from_chars (per text)",
       pairs("BM_ParseNumber", "BM_FromChars", lambda n: 1), 1.5)
report("FormatNumber against snprintf(\"%.15g\") (per value)",
       pairs("BM_FormatNumber", "BM_Snprintf", lambda n: values_per_iteration[n]), 1.0)
joint = [n for n in sorted(best) if n.startswith("BM_JointLoss/")]
if joint:
    print("\nJointLoss with the panel defaults, ns per call (best; median in brackets)")
    for n in joint:
        print("  %-22s %8.1f (%7.1f)" % (label[n], best[n], median[n]))
clicks = [n for n in ("BM_JointClick", "BM_RouteTotalClick") if n in best]
if clicks:
    print("\nClicks as steps for the window, ns per click (best; median in brackets)")
    for n in clicks:
        print("  %-22s %8.1f (%7.1f)  %s" % (n[3:], best[n], median[n], label[n]))
EOF
