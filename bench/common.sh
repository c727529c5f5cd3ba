# shellcheck shell=bash
# Shared by the benchmarks: builds the program as it ships (the release preset for the Debian
# package, dist-linux-x86_64 for the download) and the C yardsticks, and counts
# instructions with callgrind, which repeats exactly where timings on a busy machine do not.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
# program and static_program are for the scripts that source this file.
# shellcheck disable=SC2034
program=build/release/kurvendiskussion
# The static program of the downloads, built as tools/dist builds it.
cmake --preset dist-linux-x86_64 >/dev/null
cmake --build --preset dist-linux-x86_64 >/dev/null
# shellcheck disable=SC2034
static_program=$(find build/dist-linux-x86_64 -maxdepth 1 -name 'kurvendiskussion-*' -type f)
bench_dir=build/release/bench
mkdir -p "$bench_dir"
cc -O2 -o "$bench_dir/scanf_dialogue" bench/scanf_dialogue.c
cc -O2 -o "$bench_dir/scanf_reader" bench/scanf_reader.c

# instructions COMMAND INPUT_FILE: instructions of one whole run
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" < "$2" 2>&1 >/dev/null |
    awk '/Collected/ {print $4}'
}

# ratio A B: A/B with three decimals
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }

# within RATIO LIMIT: true when RATIO <= LIMIT
within() { awk -v r="$1" -v l="$2" 'BEGIN {exit !(r <= l)}'; }
