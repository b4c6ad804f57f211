#!/usr/bin/env bash
# The sanitizer leg: builds the core, the CLI and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (GUI off, separate build folder) and runs the core tests, the CLI
# tests and the fuzz regression replay. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${SAN_BUILD_DIR:-build-san}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREMIS_SANITIZE=ON \
  -DREMIS_BUILD_GUI=OFF -DREMIS_BUILD_BENCH=OFF "$@"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
cd "$BUILD_DIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --output-on-failure --timeout 900 -j "$(nproc)"
