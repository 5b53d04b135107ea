#!/usr/bin/env bash
# Times the whole reader process on the demo issue, headless with "/nologo":
# start to the contents screen and quit, best and median of 20 runs pinned
# to one core (farm-bench, else hyperfine).
#   scripts/startup-time.sh BUILD [CORE]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
core="${2:-11}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The demo beside a fixed settings file, so the setup program does not run;
# the empty script ends the run at the contents screen.
cp "$build/demo/taviron4" "$work/taviron4"
cp "$here/demo-shots/taviron4.ini" "$work/taviron4.ini"
: >"$work/empty.txt"
cd "$work"
run=(./taviron4 --headless --script empty.txt /nologo)
if command -v farm-bench >/dev/null; then
  farm-bench -n 20 --pin "$core" -- "${run[@]}"
elif command -v hyperfine >/dev/null; then
  hyperfine -N --runs 20 --warmup 2 "taskset -c $core ${run[*]}"
else
  echo "startup-time.sh: neither farm-bench nor hyperfine is installed" >&2
  exit 1
fi
