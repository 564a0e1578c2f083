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
# The daemon takes its bus name and makes its login collection a while after it returns.
# Until it owns the name, a call to the Secret Service would have the bus start another
# daemon from its service file, outside the throwaway folder and without the unlocked
# login collection: ask the bus who owns the name first, then wait until a probe item can
# be stored in the collection (and remove it), or the first write finds no collection.
secrets_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 300); do
  if secrets_owned && printf probe | secret-tool store --label=tavro-probe tavro-keyring probe >/dev/null 2>&1; then
    secret-tool clear tavro-keyring probe >/dev/null 2>&1 || true
    break
  fi
  sleep 0.1
done
"$@"
