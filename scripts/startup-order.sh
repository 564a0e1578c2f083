#!/bin/bash
# Profiles the app's start-up under callgrind (to the first frame, and a signed-in launch
# to the passenger and the captain home, as the bench runs them) and writes
# app/startup-order.ld, the order in which the link puts the functions that run then.
# Run it after a build when start-up code has moved much:
#   scripts/startup-order.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT
export TAVRO_BENCH_PAIRS=1
# A profile part ends with the splash's first paint: what runs after it (the rest of that
# frame, the work queued for after it, the way out) comes after the first frame's code.
export TAVRO_BENCH_CHILD_TOOL="valgrind --tool=callgrind --demangle=no --dump-instr=no --dump-after=_ZN20SplashViewController10paintEventEP11QPaintEvent --callgrind-out-file=$profiles/callgrind.%p"
# The signed-in launch reads its session from the keychain: a private D-Bus session with a
# throwaway keyring, as ./test gives the tests.
for goal in "1 startup" "2 signed-in home"; do
  dbus-run-session -- bash "$root/scripts/in-keyring.sh" \
    "$build/bench/tavro_bench" --goals-only --goal="$goal" >/dev/null 2>&1 || true
done
python3 "$root/scripts/startup-order.py" "$build/app/tavro" "$profiles"/callgrind.* \
  > "$profiles/startup-order.ld"
mv "$profiles/startup-order.ld" "$root/app/startup-order.ld"
echo "$(grep -c '^    \*(' "$root/app/startup-order.ld") functions in app/startup-order.ld"
