#!/usr/bin/env bash
# Fuzzes number reading and the joint loss with libFuzzer for a bounded time
# per target (default 60 s), under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer. Fails when a target finds a crash; this run's
# crash inputs are kept in build/fuzz/crashes/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/install-deps.sh" fuzz
build="$root/build/fuzz"
cmake -S "$root" --preset fuzz >/dev/null
cmake --build "$build" -j "$(nproc)"

status=0
for target in parse_number_fuzz joint_loss_fuzz; do
  # The working corpus grows from run to run; the committed seeds stay as they are.
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  log="$build/$target.log"
  rm -rf "$crashes"
  mkdir -p "$corpus" "$crashes"
  echo "== $target: $seconds s =="
  start=$(date +%s.%N)
  rc=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1 || rc=$?
  end=$(date +%s.%N)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  inputs=$(find "$corpus" -type f | wc -l)
  printf '%s: %s executions in %.1f s, %s inputs in the working corpus\n' \
    "$target" "${runs:-?}" "$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')" "$inputs"
  if [ "$rc" -ne 0 ] || [ -n "$(ls -A "$crashes")" ]; then
    echo "$target FOUND A FAULT (exit $rc); log: $log" >&2
    grep -a -E 'CHECK FAILED|ERROR:|SUMMARY:|runtime error' "$log" | head -n 5 >&2 || true
    ls "$crashes" >&2
    status=1
  fi
done
exit $status
