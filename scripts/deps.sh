# Sourced by ./run and ./test: installs the Debian packages the project needs, once.
TAVRO_PACKAGES=(
  cmake ninja-build ccache g++ pkg-config clang-format
  qt6-base-dev qt6-websockets-dev qt6-positioning-dev qt6-multimedia-dev qt6-svg-dev
  qt6-pdf-dev qt6-webengine-dev qt6-httpserver-dev qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools libsecret-1-dev libsimdjson-dev libphonenumber-dev libicu-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-core fonts-noto-color-emoji libgl-dev
  dbus dbus-x11 gnome-keyring libsecret-tools python3
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
)

tavro_install_missing() {
  local missing=()
  local wanted=("${TAVRO_PACKAGES[@]}" "$@")
  # Node.js (for the SignalR conformance test) may come from outside Debian.
  command -v node >/dev/null && command -v npm >/dev/null || wanted+=(nodejs npm)
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq >/dev/null
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# tavro_build <dir> [-DNAME=VALUE...]: configures dir once, and again when a setting
# given here is not yet in its cache (a build folder made before the setting existed).
tavro_build() {
  local dir="$1"
  shift
  # Paths relative to the checkout, so clones and worktrees share compiled objects.
  export CCACHE_BASEDIR="$TAVRO_ROOT"
  local configure=0 setting
  [ -f "$dir/build.ninja" ] || configure=1
  for setting in "$@"; do
    setting="${setting#-D}"
    grep -q "^${setting%%=*}:[A-Z]*=${setting#*=}\$" "$dir/CMakeCache.txt" 2>/dev/null || configure=1
  done
  if [ "$configure" -eq 1 ]; then
    cmake -S "$TAVRO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}

# The official SignalR client for the hub conformance test, kept in the build folder.
# Quiet and only when missing; the test skips itself when this could not be installed.
tavro_install_node_packages() {
  local dir="$1/node"
  [ -f "$dir/node_modules/@microsoft/signalr/package.json" ] && return 0
  command -v npm >/dev/null || return 0
  mkdir -p "$dir"
  npm install --prefix "$dir" --no-audit --no-fund --no-save --loglevel=error @microsoft/signalr@8 >/dev/null 2>&1 ||
    echo "Could not install @microsoft/signalr; the SignalR conformance test will be skipped."
}
