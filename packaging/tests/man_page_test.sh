#!/usr/bin/env bash
# korvan --help and the manual page korvan.1 name the same options.
set -euo pipefail
korvan=$1 page=$2

help_options=$("$korvan" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
# In the page's source "\-" is a minus; an option starts a word or follows a
# font change (\fB).
page_options=$(sed 's/\\-/-/g' "$page" | grep -oE '(^|[][ ,"(|]|fB)--?[a-z][a-z-]*' \
  | sed -E 's/^(fB|[][ ,"(|])//' | sort -u)
if [ "$help_options" != "$page_options" ]; then
  echo "options in --help and in $(basename "$page") differ:"
  diff <(echo "$help_options") <(echo "$page_options") || true
  exit 1
fi
echo "korvan --help and $(basename "$page") agree on: $(echo $help_options)"
