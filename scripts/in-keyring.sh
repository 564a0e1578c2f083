#!/usr/bin/env bash
# Runs a command with an unlocked gnome-keyring (Secret Service) in the current
# D-Bus session. The keyring lives in a throwaway folder so no user keyring is touched;
# its password is thrown away with it.
set -euo pipefail
keyring_home="$(mktemp -d /tmp/tavro-keyring-XXXXXX)"
cleanup() {
  [ -n "${GNOME_KEYRING_PID:-}" ] && kill "$GNOME_KEYRING_PID" 2>/dev/null || true
  rm -rf "$keyring_home"
}
trap cleanup EXIT
mkdir -p "$keyring_home/data" "$keyring_home/run"
chmod 700 "$keyring_home/run"
eval "$(printf 'throwaway-%s' "$RANDOM" | XDG_DATA_HOME="$keyring_home/data" XDG_RUNTIME_DIR="$keyring_home/run" \
  gnome-keyring-daemon --daemonize --unlock --components=secrets 2>/dev/null)"
export GNOME_KEYRING_CONTROL GNOME_KEYRING_PID

# The daemon returns before its child owns the Secret Service name on the bus. A client
# that calls before then makes D-Bus start a second, locked keyring without a login
# collection (and the first write fails): wait for the name without activating it, then
# until a probe item can be stored (and removed).
has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 300); do
  has_owner && break
  sleep 0.1
done
for _ in $(seq 100); do
  if printf probe | timeout 5 secret-tool store --label=tavro-probe tavro-keyring probe >/dev/null 2>&1; then
    timeout 5 secret-tool clear tavro-keyring probe >/dev/null 2>&1 || true
    break
  fi
  sleep 0.1
done
"$@"
