#!/usr/bin/env bash
# Builds every fuzz/fuzz_<name>.cpp with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each for FUZZ_SECONDS (default 60) from
# the seeds in fuzz/corpus/<name>/. Inputs found on the way stay in build-fuzz/corpus/<name>/;
# a crashing input is kept in build-fuzz/crashes/<name>/ and makes the script fail at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
out=build-fuzz

cmake -S . -B "$out" -DROZIZOD_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "$(nproc)"

failed=()
for source in fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  name=${target#fuzz_}
  mkdir -p "$out/corpus/$name" "$out/crashes/$name" "fuzz/corpus/$name"
  echo "== $name: ${seconds}s"
  # Standard output of the code under test is closed (-close_fd_mask=1): loaders may log.
  if ! "$out/fuzz/$target" -max_total_time="$seconds" -close_fd_mask=1 -print_final_stats=1 \
        -artifact_prefix="$out/crashes/$name/" "$out/corpus/$name" "fuzz/corpus/$name"; then
    failed+=("$name")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "Fuzz targets with crashes: ${failed[*]} (inputs in $out/crashes/)"
  exit 1
fi
echo "All fuzz targets ran clean."
