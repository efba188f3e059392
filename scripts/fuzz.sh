#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz and runs each from its corpus under fuzz/corpus/. A crash,
# leak, hang or sanitizer report stops the run and fails the script; the
# input that found it is kept in build-fuzz/findings/.
# Usage: fuzz.sh [libFuzzer options...]
#   default: -max_total_time=5 each, the few seconds ./test.sh spends;
#   a long run: fuzz.sh -runs=1000000
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)"

options=("$@")
[ ${#options[@]} -eq 0 ] && options=(-max_total_time=5)
mkdir -p build-fuzz/findings
passed=0
failed=0
for corpus in fuzz/corpus/*/; do
    target=$(basename "$corpus")
    # New inputs go to a scratch folder: the committed corpus stays as written.
    scratch=build-fuzz/grown/$target
    mkdir -p "$scratch"
    if ! build-fuzz/fuzz_"$target" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix=build-fuzz/findings/"$target"- "${options[@]}" \
            "$scratch" "$corpus" >build-fuzz/"$target".log 2>&1; then
        echo "fuzz_$target: FAILED, see build-fuzz/$target.log"
        tail -n 40 build-fuzz/"$target".log
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
        echo "fuzz_$target: clean, $(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' \
            build-fuzz/"$target".log | grep -oE '[0-9]+$') inputs"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
