#!/usr/bin/env bash
# Batch throughput: 200 projects of a generated study run by one korvan one
# after another, then by korvan -j 2, each timed over a few repetitions; the
# ratio of the median times is the speed-up of the parallel batch.
#   bench/batch_ratio.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
reps=${2:-3}
korvan=$build/bin/korvan

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$root/scripts/make-study" "$root/examples/sand_english.kv8d" "$scratch/study" \
  --lengths 20,25,30,35,40,45,50,55,60,65 --diameters 2,2.5,3,3.5,4 \
  --water-tables 2,6,10,14 > "$scratch/list"
mapfile -t projects < "$scratch/list"

# Median wall time in seconds of `korvan ARGS... projects`.
median_time() {
  local times=()
  for _ in $(seq "$reps"); do
    local start end
    start=$(date +%s.%N)
    "$korvan" --quiet "$@" "${projects[@]}" || [ $? -eq 1 ]
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n "$(( (reps + 1) / 2 ))p"
}

serial=$(median_time)
parallel=$(median_time -j 2)
printf 'projects %d, serial %.3f s, -j 2 %.3f s, ratio %.2f (target >= 1.7)\n' \
  "${#projects[@]}" "$serial" "$parallel" "$(awk -v s="$serial" -v p="$parallel" 'BEGIN { print s / p }')"
