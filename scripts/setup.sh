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

# program_home: the folder the program is installed into and started from,
# MOTRIVO_HOME or else ~/Motrivo, printed as an absolute path. A place that is
# a file, or a folder that cannot be created or written, stops with a
# sentence on stderr before anything has been changed.
program_home() {
  local home="${MOTRIVO_HOME:-$HOME/Motrivo}"
  [[ "$home" == /* ]] || home="$PWD/$home"
  local advice="Set MOTRIVO_HOME to a folder the program may use."
  if [ -e "$home" ] || [ -L "$home" ]; then
    if [ ! -d "$home" ]; then
      echo "Motrivo cannot be installed in \"$home\": it is a file, not a folder. $advice" >&2
      return 1
    fi
    if [ ! -w "$home" ] || [ ! -x "$home" ]; then
      echo "Motrivo cannot be installed in \"$home\": the folder cannot be written. $advice" >&2
      return 1
    fi
  else
    # The folder will be created under the nearest place that exists.
    local parent
    parent="$(dirname "$home")"
    while [ ! -e "$parent" ] && [ ! -L "$parent" ]; do parent="$(dirname "$parent")"; done
    if [ ! -d "$parent" ]; then
      echo "Motrivo cannot be installed in \"$home\": \"$parent\" is a file, so the folder cannot be created. $advice" >&2
      return 1
    fi
    if [ ! -w "$parent" ] || [ ! -x "$parent" ]; then
      echo "Motrivo cannot be installed in \"$home\": the folder cannot be created in \"$parent\". $advice" >&2
      return 1
    fi
  fi
  printf '%s\n' "$home"
}
