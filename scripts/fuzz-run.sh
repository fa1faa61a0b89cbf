#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time from the seed corpus kept in the repository.
# New inputs and crash reproducers go into the work folder only: the repository's corpus is
# read, never written. A crash or a sanitizer report makes the run fail.
#
#   scripts/fuzz-run.sh TARGET SEED_CORPUS WORK_FOLDER SECONDS
set -euo pipefail
target=$1 seeds=$2 work=$3 seconds=$4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
set +e
"$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" 2>&1 | tee "$work/fuzz.log"
status=${PIPESTATUS[0]}
set -e
exit "$status"
