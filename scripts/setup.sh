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
# a file, a folder that cannot be created or written, or a path the install
# cannot take stops with a sentence on stderr before anything has been
# changed.
program_home() {
  local home="${MOTRIVO_HOME:-$HOME/Motrivo}"
  [[ "$home" == /* ]] || home="$PWD/$home"
  local advice="Set MOTRIVO_HOME to a folder the program may use."
  # cmake --install reads a backslash in the prefix as a separator, creates
  # other folders and fails half-way; a line break would cut the desktop
  # entry's Exec line in two. Every other character installs and starts.
  local refused=""
  case "$home" in
    *\\*) refused="a backslash" ;;
    *$'\n'*) refused="a line break" ;;
  esac
  if [ -n "$refused" ]; then
    echo "Motrivo cannot be installed in \"$home\": the install cannot take a path with $refused. $advice" >&2
    return 1
  fi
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

# is_archive NAME: an archive of the program's folder, by its name: a
# "*.pro" (Clienti.pro, Magazzino.pro, Preventivi_30_Voci.pro, ...) or a year
# archive, four digits and ".lav" (job cards), ".fat" (invoices), ".ddt" or
# ".sca" (schedule).
is_archive() {
  [[ "$1" == *.pro || "$1" =~ ^[0-9]{4}\.(lav|fat|ddt|sca)$ ]]
}

# adopt_build_files BUILD HOME: before the program had a folder of its own,
# ./run.sh started it from BUILD/bin, so a workshop's archives, settings,
# logo, attachments, the files it wrote and a changed password may still be
# there, where removing the build tree would delete them. Everything in
# BUILD/bin but the build's own files (the executable, the chime, the
# manual, and the password store while it holds the initial password) is
# the workshop's: moved into HOME when HOME holds no archive and none of its
# names. Otherwise both folders hold a workshop's files: neither is changed
# and it fails with a sentence naming both.
adopt_build_files() {
  local bin="$1/bin" home="$2" mkstore="$1/tools/mkpasswordstore"
  [ -d "$bin" ] || return 0
  # MOTRIVO_HOME may name the build tree's folder itself.
  [ -d "$home" ] && [ "$bin" -ef "$home" ] && return 0

  # The store the build writes, to tell it from one whose password changed.
  local initial
  initial="$(mktemp -d)" || return 1
  if ! "$mkstore" "$initial/unins000.dll"; then
    rm -rf "$initial"
    echo "The initial password store could not be written with \"$mkstore\", so the files in \"$bin\" were left where they are." >&2
    return 1
  fi
  local name names=() homeNames=()
  mapfile -d '' -t names < <(find "$bin" -mindepth 1 -maxdepth 1 -printf '%f\0')
  local workshop=()
  for name in "${names[@]}"; do
    case "$name" in
      motrivo | Avviso.mp3 | Guida.pdf | motrivo.svg) continue ;;
      unins000.dll) cmp -s "$bin/$name" "$initial/unins000.dll" && continue ;;
    esac
    workshop+=("$name")
  done
  [ ${#workshop[@]} -gt 0 ] || { rm -rf "$initial"; return 0; }

  local clash=""
  if [ -d "$home" ]; then
    mapfile -d '' -t homeNames < <(find "$home" -mindepth 1 -maxdepth 1 -printf '%f\0')
    for name in "${homeNames[@]}"; do
      is_archive "$name" && clash=yes
    done
    for name in "${workshop[@]}"; do
      if [ -e "$home/$name" ] || [ -L "$home/$name" ]; then
        # The initial password there gives way to the workshop's own.
        [ "$name" = unins000.dll ] && cmp -s "$home/$name" "$initial/unins000.dll" && continue
        clash=yes
      fi
    done
  fi
  rm -rf "$initial"
  if [ -n "$clash" ]; then
    echo "The workshop's files are both in \"$bin\" (left there by an earlier ./run.sh) and in \"$home\", so neither folder was changed: keep one set, move the other out of its folder and run ./run.sh again." >&2
    return 1
  fi

  mkdir -p "$home" || return 1
  for name in "${workshop[@]}"; do
    if ! mv -T -- "$bin/$name" "$home/$name"; then
      echo "\"$bin/$name\" could not be moved into \"$home\", so Motrivo was not installed: what was moved is there, the rest is still in \"$bin\"." >&2
      return 1
    fi
  done
  echo "Moved the workshop's files from \"$bin\" into \"$home\", the program's folder."
}
