#!/usr/bin/env bash
# A run in a crowded folder: 50 runs of one example alone in a folder, then
# the same 50 runs with 50,000 other files beside it (the outputs of a
# 10,000-project study). A run looks for abandoned working directories in
# its own .korvan-runs folder, so both should take about the same time.
#   bench/crowded_folder.sh [BUILD_DIR] [FILES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
files=${2:-50000}
korvan=$build/bin/korvan

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/alone" "$scratch/crowded"
cp "$root/examples/sand_english.kv8d" "$scratch/alone/"
cp "$root/examples/sand_english.kv8d" "$scratch/crowded/"
(cd "$scratch/crowded" && seq 1 "$files" | sed 's/^/study-/; s/$/.kv8o/' | xargs touch)

# Wall time in seconds of 50 runs of the example in folder $1.
fifty_runs() {
  local start end
  start=$(date +%s.%N)
  for _ in $(seq 50); do "$korvan" --quiet "$1/sand_english.kv8d"; done
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

alone=$(fifty_runs "$scratch/alone")
crowded=$(fifty_runs "$scratch/crowded")
printf 'one run alone %.1f ms, beside %d files %.1f ms\n' \
  "$(awk -v t="$alone" 'BEGIN { print t * 20 }')" "$files" "$(awk -v t="$crowded" 'BEGIN { print t * 20 }')"
