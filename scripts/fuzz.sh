#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# each for SECONDS (default 60), starting from the seeds (fuzz/corpus/<target>) and the past
# findings (fuzz/regression/<target>). The first finding stops the run: libFuzzer stores it in
# fuzz/findings/<target>/ (a crash also as a minimised copy, *.min), and the script exits 1.
#
#   scripts/fuzz.sh [SECONDS]
#   FUZZ_ZIELE="xlsx xls" scripts/fuzz.sh 600   # only these targets
#   FUZZ_WEITER=1 scripts/fuzz.sh 120           # after a finding go on with the next target
#
# Needs clang and libclang-rt-14-dev (apt-get install clang libclang-rt-14-dev). The grown
# corpus stays in the build folder (build-fuzz/korpus/<target>), so later runs continue from it.
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDEN=${1:-60}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
ZIELE=${FUZZ_ZIELE:-"spielplan spielplantext normalschein systemschein reihentext xlsx xlsx_xml ods_xml xls xls_formeln xls_ausgabe kombidatei einstellungen cli seitentext zuordnung scheinformat zauberpool zufallsauswahl kpool historie einschaetzungen"}
JOBS=${FUZZ_JOBS:-2}
# Absolute paths: the command-line target changes into its private folder.
BUILD_DIR=$(realpath -m "$BUILD_DIR")
FUZZ_DIR=$PWD/fuzz

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz.sh braucht clang und libclang-rt-14-dev: apt-get install clang libclang-rt-14-dev" >&2
  exit 2
fi

LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${LAUNCHER[@]}" \
  -DREMIS_FUZZ=ON -DREMIS_BUILD_GUI=OFF -DREMIS_BUILD_TESTS=OFF -DREMIS_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

bericht=()
fund=0
for ziel in $ZIELE; do
  bin="$BUILD_DIR/fuzz/fuzz_$ziel"
  korpus="$BUILD_DIR/korpus/$ziel"
  funde="$FUZZ_DIR/findings/$ziel"
  mkdir -p "$korpus" "$funde"
  optionen=(-max_total_time="$SEKUNDEN" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024
            -max_len=65536 -print_final_stats=1 -artifact_prefix="$funde/")
  [ -f "$FUZZ_DIR/dict/$ziel.dict" ] && optionen+=(-dict="$FUZZ_DIR/dict/$ziel.dict")
  quellen=("$FUZZ_DIR/corpus/$ziel")
  [ -d "$FUZZ_DIR/regression/$ziel" ] && quellen+=("$FUZZ_DIR/regression/$ziel")
  protokoll="$BUILD_DIR/fuzz-$ziel.log"
  echo "== $ziel: $SEKUNDEN s"
  vorher=$(ls "$funde" | wc -l)
  set +e
  "$bin" "${optionen[@]}" "$korpus" "${quellen[@]}" >"$protokoll" 2>&1
  status=$?
  set -e
  ausfuehrungen=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$protokoll" | grep -o '[0-9]*$' || echo "?")
  if [ "$status" -ne 0 ]; then
    fund=1
    neu=$(ls -t "$funde" | head -n 1)
    grep -m 3 -E 'ERROR|runtime error|Regel verletzt|ALARM' "$protokoll" || true
    if [ "$(ls "$funde" | wc -l)" -gt "$vorher" ] && [[ "$neu" == crash-* ]]; then
      "$bin" -minimize_crash=1 -runs=20000 -max_total_time=60 -exact_artifact_path="$funde/$neu.min" "$funde/$neu" \
        >"$BUILD_DIR/fuzz-$ziel-min.log" 2>&1 || true
    fi
    bericht+=("$ziel: FUND nach $ausfuehrungen Ausführungen: $funde/$neu (Protokoll: $protokoll)")
    [ "${FUZZ_WEITER:-0}" = 1 ] || break
  else
    bericht+=("$ziel: $ausfuehrungen Ausführungen ohne Fund")
  fi
done

printf '%s\n' "${bericht[@]}"
exit "$fund"
