# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  qt6-charts-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev
  # The alert's MP3 through Qt Multimedia's GStreamer backend: playbin and
  # typefind (base), the mpg123 decoder, the MPEG audio parser and the
  # PulseAudio sink (good), the ALSA sink where no sound server runs (alsa).
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa
  fonts-liberation poppler-utils
  # Qt's own texts in Italian: standard buttons, print dialogs, text menus.
  qt6-translations-l10n
  clang libclang-rt-14-dev
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# build DIR TARGET [cmake options...]: configures the folder DIR and builds TARGET in it.
build() {
  local dir="$1" target="$2"
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" --target "$target" -j"$(nproc)"
}
