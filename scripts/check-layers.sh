#!/bin/sh
# check-layers.sh ROOT LAYER...
# The game's folders form layers, lowest first, as given. A source under src/<layer>/ or a
# test under tests/<layer>/ may include the headers of its own layer and of the layers below
# it, never of one above. Prints every upward include and fails when there is one.
set -u
root=$1
shift
order=" $* "
rank() {
  # The position of a layer in the order; empty for a folder that is no layer.
  i=0
  for l in $order; do
    if [ "$l" = "$1" ]; then
      echo "$i"
      return
    fi
    i=$((i + 1))
  done
}

status=0
for layer in "$@"; do
  own=$(rank "$layer")
  for dir in "$root/src/$layer" "$root/tests/$layer"; do
    [ -d "$dir" ] || continue
    for file in $(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) | sort); do
      grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*/' "$file" |
        sed 's/^\([0-9]*\):[^"]*"\([^"/]*\)\/.*/\1 \2/' >"${TMPDIR:-/tmp}/velmor-layers.$$"
      while read -r line target; do
        theirs=$(rank "$target")
        [ -n "$theirs" ] || continue
        if [ "$theirs" -gt "$own" ]; then
          echo "${file#"$root"/}:$line: $layer includes $target, which lies above it"
          status=1
        fi
      done <"${TMPDIR:-/tmp}/velmor-layers.$$"
    done
  done
done
rm -f "${TMPDIR:-/tmp}/velmor-layers.$$"
[ "$status" = 0 ] && echo "layers: no upward include"
exit "$status"
