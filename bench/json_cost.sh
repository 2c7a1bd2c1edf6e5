#!/usr/bin/env bash
# Cost of korvan --json on the largest design-chart grid (100 lengths by 20
# diameters): runs without and with the JSON document (and with --json and
# --csv) take turns, so that the load of a shared machine falls on all
# three alike; prints the median wall and CPU (user + system) time of each.
#   bench/json_cost.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
reps=${2:-9}
korvan=$build/bin/korvan

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$root/bench/data/design_chart_grid.kv8d" "$scratch/"
project=$scratch/design_chart_grid.kv8d

TIMEFORMAT='%R %U %S'
# Appends "wall cpu" of one `korvan --quiet ARGS... project` to FILE.
timed() {
  local file=$1
  shift
  { time "$korvan" --quiet "$@" "$project" 2> /dev/null; } 2>&1 | awk '{ print $1, $2 + $3 }' >> "$file"
}
for _ in $(seq "$reps"); do
  timed "$scratch/t.plain"
  timed "$scratch/t.json" --json "$scratch/results.json"
  timed "$scratch/t.csv" --json "$scratch/results.json" --csv "$scratch/csv"
done

median() { sort -g | sed -n "$(( (reps + 1) / 2 ))p"; }
report() {
  local name=$1 file=$2
  local wall cpu
  wall=$(cut -d' ' -f1 "$file" | median)
  cpu=$(cut -d' ' -f2 "$file" | median)
  echo "$name $wall $cpu"
}
{
  report plain "$scratch/t.plain"
  report json "$scratch/t.json"
  report csv "$scratch/t.csv"
} | awk -v size="$(stat -c %s "$scratch/results.json")" '
  { wall[$1] = $2; cpu[$1] = $3 }
  END {
    printf "without --json      wall %.3f s  cpu %.3f s\n", wall["plain"], cpu["plain"]
    printf "with --json         wall %.3f s (%+.1f %%)  cpu %.3f s (%+.1f %%)  document %d bytes\n",
      wall["json"], (wall["json"] / wall["plain"] - 1) * 100, cpu["json"], (cpu["json"] / cpu["plain"] - 1) * 100, size
    printf "with --json --csv   wall %.3f s (%+.1f %%)  cpu %.3f s (%+.1f %%)\n",
      wall["csv"], (wall["csv"] / wall["plain"] - 1) * 100, cpu["csv"], (cpu["csv"] / cpu["plain"] - 1) * 100
  }'
