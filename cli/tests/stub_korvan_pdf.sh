#!/bin/sh
# A stand-in for korvan-pdf in korvan's command-line tests, called as
# korvan-pdf CODE PROJECT OUT.pdf. It writes a small file to OUT.pdf, or, for
# a project with the line "pdf dies", writes half of one and is killed.
out=$3
if grep -qx 'pdf dies' "$2"; then
  printf '%%PDF-1.4 first half' > "$out"
  kill -9 $$
fi
printf '%%PDF-1.4 whole\n%%%%EOF\n' > "$out"
