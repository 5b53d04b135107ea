#!/usr/bin/env bash
# Runs the demo issue headless over the fixed scenarios in scripts/demo-shots/
# and writes their shots into OUT/<scenario>/. With --compare REF, compares
# OUT with an earlier set REF and lists every shot that differs; the exit code
# is 1 when any does. A change that should not alter what the reader draws
# (a clean-up, a speed-up) keeps the set byte for byte.
#   scripts/demo-shots.sh BUILD OUT [--compare REF]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
out="$2"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The demo beside a fixed settings file, so every run starts the same way.
cp "$build/demo/taviron4" "$work/taviron4"
cp "$here/demo-shots/taviron4.ini" "$work/taviron4.ini"
for script in "$here"/demo-shots/*.txt; do
  name="$(basename "$script" .txt)"
  rm -rf "${out:?}/$name" && mkdir -p "$out/$name"
  (cd "$work" && ./taviron4 --headless --script "$script" --shots "$out/$name" \
      --max-ticks 20000 >"$work/stdout.txt" 2>&1) ||
    echo "$name: exit code $?" >>"$work/stdout.txt"
  # The closing prompt shows the working directory, a new one every time.
  sed "s|$work|WORK|g" "$work/stdout.txt" >"$out/$name/stdout.txt"
done
[ "${3:-}" = "--compare" ] || exit 0
ref="$4"
status=0
while IFS= read -r file; do
  rel="${file#"$ref"/}"
  if ! cmp -s "$file" "$out/$rel"; then
    echo "differs: $rel"
    status=1
  fi
done < <(find "$ref" -type f | sort)
[ "$status" -eq 0 ] && echo "all $(find "$ref" -type f | wc -l) files identical"
exit "$status"
