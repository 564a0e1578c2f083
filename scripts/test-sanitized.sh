#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer
# included) in build-asan/ and runs every test there, as ./test does. clang++ when it
# is installed, else g++; CXX chooses another. Extra arguments go to ctest.
set -euo pipefail
TAVRO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$TAVRO_ROOT"
BUILD_DIR="${TAVRO_BUILD_DIR:-$TAVRO_ROOT/build-asan}"
CXX="${CXX:-$(command -v clang++ || command -v g++)}"
export CCACHE_BASEDIR="$TAVRO_ROOT"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$TAVRO_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$CXX" -DTAVRO_SANITIZE=address,undefined >/dev/null
fi
cmake --build "$BUILD_DIR" --parallel "${TAVRO_JOBS:-$(nproc)}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$TAVRO_ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec dbus-run-session -- bash "$TAVRO_ROOT/scripts/in-keyring.sh" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "${TAVRO_JOBS:-$(nproc)}" "$@"
