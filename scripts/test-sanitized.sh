#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer
# included) in build-asan/ and runs every test there, as ./test does. clang++ when it
# is installed, else g++; CXX chooses another. TAVRO_CMAKE_ARGS adds options to the first
# configuration (for example -DCMAKE_EXE_LINKER_FLAGS=-Wl,--strip-debug to save disk).
# Extra arguments go to ctest.
set -euo pipefail
TAVRO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$TAVRO_ROOT"
source scripts/deps.sh
tavro_install_missing
BUILD_DIR="${TAVRO_BUILD_DIR:-$TAVRO_ROOT/build-asan}"
CXX="${CXX:-$(command -v clang++ || command -v g++)}"
export CCACHE_BASEDIR="$TAVRO_ROOT"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$TAVRO_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$CXX" -DTAVRO_SANITIZE=address,undefined ${TAVRO_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$BUILD_DIR" --parallel "${TAVRO_JOBS:-$(nproc)}"
tavro_install_node_packages "$BUILD_DIR"
# new_delete_type_mismatch: Chromium inside Qt WebEngine frees some of its objects through
# a base class of another size when a page closes. Only code built with sized deallocation
# is checked, and clang builds ours without it, so the check sees nothing of ours anyway.
# intercept_tls_get_addr=0: up to LLVM 16 the runtime takes some of glibc's dynamic TLS
# blocks for an old layout and reads a bogus range from them; the leak check at exit then
# crashes ("Tracer caught signal 11") instead of reporting.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:new_delete_type_mismatch=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$TAVRO_ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
# The web engine's sandbox cannot start as root (containers, CI); the app never turns it off.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
# tests/sanitizers/ubsan.supp: the checks that cannot judge the web engine's own objects.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$TAVRO_ROOT/tests/sanitizers/ubsan.supp"
exec dbus-run-session -- bash "$TAVRO_ROOT/scripts/in-keyring.sh" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "${TAVRO_JOBS:-$(nproc)}" "$@"
