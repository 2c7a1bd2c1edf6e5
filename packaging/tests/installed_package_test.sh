#!/usr/bin/env bash
# The installed program, as a user meets it: build the Debian package from the
# build tree, install it on this machine, run the installed korvan on an
# installed example, start the installed korvandesk on a virtual display, find
# the manual page; then remove the package and check that nothing is left.
#   installed_package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

scratch=$(mktemp -d)
cleanup() {
  [ -n "${desk_pid:-}" ] && kill "$desk_pid" 2> /dev/null || true
  if dpkg-query -W -f='${Status}' korvan 2> /dev/null | grep -q "install ok installed"; then
    apt-get remove -y -qq --purge korvan > /dev/null 2>&1 || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The package, from the programs of this build.
(cd "$build" && cpack -G DEB -B "$scratch/pkg" > "$scratch/cpack.log") || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/pkg/korvan_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends
lintian --fail-on error --suppress-tags "$(grep -v '^#' "$source/packaging/lintian-suppressed" | paste -sd, -)" "$deb" \
  || fail "lintian reports errors"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends "$deb" > "$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "install"; }

# Nothing installed refers to the build tree.
mapfile -t installed < <(dpkg -L korvan)
for f in "${installed[@]}"; do
  [ -f "$f" ] || continue
  if grep -q --binary-files=text -F "$build" "$f"; then fail "$f refers to the build tree"; fi
done

# The installed korvan on an installed example, in a scratch directory.
mkdir "$scratch/run"
cp /usr/share/doc/korvan/examples/sand_english.kv8d "$scratch/run/"
(cd "$scratch/run" && PATH=/usr/bin:/bin korvan sand_english.kv8d > summary.txt 2> /dev/null) \
  || fail "korvan exited with $?"
grep -q "^result 0, messages 0, report $scratch/run/sand_english.kv8o$" "$scratch/run/summary.txt" \
  || fail "summary: $(cat "$scratch/run/summary.txt")"
grep -q "AXIAL LOAD VS SETTLEMENT CURVES" "$scratch/run/sand_english.kv8o" || fail "report incomplete"
# its calculation package, drawn by the installed korvan-pdf without a display
(cd "$scratch/run" && env -u DISPLAY PATH=/usr/bin:/bin korvan --quiet --pdf package.pdf sand_english.kv8d \
  2> /dev/null) || fail "korvan --pdf exited with $?"
pdftotext "$scratch/run/package.pdf" - > "$scratch/run/package.txt" || fail "pdftotext"; grep -q "Calculation package" "$scratch/run/package.txt" || fail "calculation package: $(head -c 300 "$scratch/run/package.txt")"

# The installed korvandesk comes up on a virtual display with the example.
# xvfb-run -a can lose its display number to a server started at the same
# moment by another program: a second attempt then takes the next one.
window_comes_up() {
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  /usr/bin/korvandesk "$1" > /dev/null 2>&1 &
  pid=$!
  for _ in $(seq 300); do  # up to 30 s on a loaded machine
    if xwininfo -root -tree 2> /dev/null | grep -q "KORVAN 2017.8.5 - sand_english.kv8d"; then
      kill $pid; exit 0
    fi
    sleep 0.1
  done
  kill $pid 2> /dev/null; exit 1' _ "$scratch/run/sand_english.kv8d"
}
window_comes_up || window_comes_up || fail "korvandesk window did not come up"

# Manual page, desktop entry, file type.
man -w korvan > /dev/null || fail "man -w korvan"
desktop-file-validate /usr/share/applications/korvandesk.desktop || fail "desktop entry"
grep -q '<glob pattern="\*.kv8d"/>' /usr/share/mime/packages/korvan-project.xml || fail "mime type"

# Removal leaves nothing of the package behind.
apt-get remove -y -qq --purge korvan > /dev/null 2>&1 || fail "remove"
for f in "${installed[@]}"; do
  [ -d "$f" ] && continue
  [ -e "$f" ] && fail "left behind after removal: $f"
done
for f in "${installed[@]}"; do
  case "$f" in */korvan) [ -d "$f" ] && fail "left behind: $f" ;; esac
done
echo "installed package: korvan ran, korvandesk came up, man page found, removal clean"
