#!/usr/bin/env bash
# The calculation package of the largest design-chart grid (100 lengths by
# 20 diameters, a report of about 23 MB): runs korvan once, then draws the
# package with korvan-pdf (what korvan --pdf starts after the run) several
# times; prints the page count, the file size and the median wall and CPU
# (user + system) time of drawing it.
#   bench/pdf_package.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
reps=${2:-3}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$root/bench/data/design_chart_grid.kv8d" "$scratch/"
project=$scratch/design_chart_grid.kv8d
"$build/bin/korvan" --quiet "$project"

TIMEFORMAT='%R %U %S'
for _ in $(seq "$reps"); do
  { time env -u DISPLAY "$build/bin/korvan-pdf" 0 "$project" "$scratch/package.pdf" 2> /dev/null; } 2>&1 \
    | awk '{ print $1, $2 + $3 }' >> "$scratch/times"
done
median() { sort -g | sed -n "$(( (reps + 1) / 2 ))p"; }
pages=$(pdfinfo "$scratch/package.pdf" | awk '/^Pages:/ { print $2 }')
bytes=$(stat -c %s "$scratch/package.pdf")
echo "report bytes: $(stat -c %s "${project%.kv8d}.kv8o")"
echo "pages: $pages"
echo "PDF bytes: $bytes"
echo "median wall s: $(cut -d' ' -f1 "$scratch/times" | median)"
echo "median CPU s: $(cut -d' ' -f2 "$scratch/times" | median)"
