#!/usr/bin/env bash
# The README's GNU parallel recipe for large studies, on a small generated
# study: the summary table that parallel collects equals the one that a
# serial korvan prints, line for line and in the same order.
set -euo pipefail
korvan=$1 make_study=$2 base=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

"$make_study" "$base" study --lengths 25,35 --diameters 2,3.5 --water-tables 4,12 > list.txt
[ "$(wc -l < list.txt)" -eq 8 ] || { echo "expected 8 projects"; exit 1; }

# The recipe: one korvan per project, two at a time, output kept in input order.
parallel --will-cite --keep-order -j 2 "$korvan" {} :::: list.txt > parallel.txt 2> /dev/null

# Each project's report is complete before the next serial run replaces it.
"$korvan" $(cat list.txt) > serial.txt 2> /dev/null

grep -c '^result 0, messages ' parallel.txt | grep -qx 8 || { echo "parallel table:"; cat parallel.txt; exit 1; }
diff serial.txt parallel.txt
echo "parallel study: 8 projects, table equal to the serial run's"
