#!/usr/bin/env bash
# Measures what the reader costs while it waits: the demo issue in a window
# (SDL's dummy driver unless DISPLAY or SDL_VIDEODRIVER names another) or,
# with --terminal, in a pseudo-terminal of 160 x 60 cells, left alone for
# 10 seconds on the contents screen and on the first article's page. Prints
# the share of a core each took (all its threads, from the kernel's
# accounting), the median of REPS runs (default 3).
#   scripts/idle-cpu.sh BUILD [--terminal] [REPS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
terminal=false
[ "${2:-}" = "--terminal" ] && terminal=true && shift
reps="${2:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build/demo/taviron4" "$work/taviron4"
cp "$here/demo-shots/taviron4.ini" "$work/taviron4.ini"
# Each screen is up after about 6 seconds; the script closes the window
# after 18, and the measure covers the 10 seconds from the 7th.
printf 'wait 330\nclose\n' >"$work/contents.txt"
printf 'wait 90\nkey Enter\nkey Right\nkey Enter\nwait 240\nclose\n' >"$work/article.txt"
settle=7
span=10
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ] || export SDL_VIDEODRIVER=dummy

# Nanoseconds on a processor, all threads of the process together.
cpu_nanos() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {printf "%.0f", s}'; }

# One run on a screen: the share of a core in percent.
idle_share() {
  cd "$work"
  rm -f pid
  if $terminal; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER TERM=xterm-256color \
      script -qfc "sh -c 'stty rows 60 cols 160; echo \$\$ >pid; exec ./taviron4 --script $1.txt /nologo'" \
      /dev/null >/dev/null 2>&1 &
    while [ ! -s pid ]; do sleep 0.1; done
    pid="$(cat pid)"
  else
    ./taviron4 --script "$1.txt" /nologo >/dev/null 2>&1 &
    pid=$!
  fi
  sleep "$settle"
  local before after
  before="$(cpu_nanos "$pid")"
  sleep "$span"
  after="$(cpu_nanos "$pid")"
  wait
  echo "($after - $before) / ($span * 10000000)" | bc -l
}

for screen in contents article; do
  shares=()
  for _ in $(seq "$reps"); do shares+=("$(idle_share "$screen")"); done
  median="$(printf '%s\n' "${shares[@]}" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')"
  printf '%-9s %6.2f %% of a core (median of %s)\n' "$screen" "$median" "$reps"
done
