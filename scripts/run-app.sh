#!/usr/bin/env bash
# Starts the devserver (when built), waits for it, runs the app, stops the server.
set -euo pipefail
BUILD_DIR="$1"; shift
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PORT="${TAVRO_DEV_PORT:-8787}"
export TAVRO_CONFIG="${TAVRO_CONFIG:-$ROOT/config/local.ini}"
export TAVRO_API_ORIGIN="${TAVRO_API_ORIGIN:-http://127.0.0.1:$PORT}"

server_pid=""
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT

if [ -x "$BUILD_DIR/devserver/tavro-devserver" ]; then
  "$BUILD_DIR/devserver/tavro-devserver" --port "$PORT" --fixtures "$ROOT/devserver/fixtures" \
    --state "$BUILD_DIR/devserver-state.json" --simulate-rides &
  server_pid=$!
  for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; then break; fi
    sleep 0.1
  done
fi

# Register the tavrocar:// handler so that links open the app, as on a phone.
if [ -f "$ROOT/resources/tavro.desktop" ]; then
  apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
  mkdir -p "$apps"
  sed "s#@TAVRO@#$BUILD_DIR/app/tavro#" "$ROOT/resources/tavro.desktop" >"$apps/tavro.desktop"
  command -v xdg-mime >/dev/null && xdg-mime default tavro.desktop x-scheme-handler/tavrocar 2>/dev/null || true
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the app under Xvfb (a virtual display)."
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD_DIR/app/tavro" "$@"
else
  "$BUILD_DIR/app/tavro" "$@"
fi
