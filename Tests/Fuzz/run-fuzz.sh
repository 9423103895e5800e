#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build folder on a copy of its seed corpus.
#   run-fuzz.sh <build folder> seconds <n>   each target for n seconds (make fuzz)
#   run-fuzz.sh <build folder> runs <n>      each target for n inputs (the short pass of make test)
# A crash, a leak or a sanitizer report fails the run; the input is left in <build>/Fuzz/crashes.
set -euo pipefail

build=$1 mode=$2 amount=$3
here=$(cd "$(dirname "$0")" && pwd)
case $mode in
  seconds) limit=(-max_total_time="$amount") ;;
  runs) limit=(-runs="$amount") ;;
  *) echo "run-fuzz.sh: mode is 'seconds' or 'runs'" >&2; exit 2 ;;
esac

mkdir -p "$build/Fuzz/crashes"
status=0
for target in "$build"/Fuzz/Fuzz*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  # The timed runs grow one corpus a target; the short pass starts from the seeds each time.
  corpus="$build/Fuzz/corpus/$name"
  [ "$mode" = runs ] && corpus="$build/Fuzz/quick/$name" && rm -rf "$corpus"
  mkdir -p "$corpus"
  cp -n "$here/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  echo "== $name (${mode} ${amount})"
  if ! "$target" "${limit[@]}" -max_len=200000 -timeout=20 -rss_limit_mb=4096 -print_final_stats=0 \
       -artifact_prefix="$build/Fuzz/crashes/$name-" "$corpus" > "$build/Fuzz/$name.log" 2>&1; then
    echo "   FAILED, see $build/Fuzz/$name.log" >&2
    tail -n 30 "$build/Fuzz/$name.log" >&2
    status=1
  fi
done
exit $status
