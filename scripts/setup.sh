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

# program_home [BUILD]: the folder the program is installed into and started
# from, MOTRIVO_HOME or else ~/Motrivo, printed as an absolute path. A place
# that is a file, a folder that cannot be created or written, a path the
# install cannot take, or a folder inside the build folder BUILD stops with a
# sentence on stderr before anything has been changed.
program_home() {
  local home="${MOTRIVO_HOME:-$HOME/Motrivo}" build="${1:-}"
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
  # Removing the build would delete the workshop's files with it, and the
  # files an earlier ./run.sh left in BUILD/bin would be moved into a folder
  # among them. Compared as resolved, so that no link leads there either.
  if [ -n "$build" ]; then
    local resolved inside
    resolved="$(realpath -m -- "$home")" && inside="$(realpath -m -- "$build")" || return 1
    if [ "$resolved" = "$inside" ] || [[ "$resolved" == "$inside"/* ]]; then
      echo "Motrivo cannot be installed in \"$home\": it is inside the build folder \"$build\", and removing the build would delete the workshop's files with it. $advice" >&2
      return 1
    fi
  fi
  if [ -e "$home" ] || [ -L "$home" ]; then
    if [ -L "$home" ] && [ ! -d "$home" ]; then
      echo "Motrivo cannot be installed in \"$home\": it is a link to \"$(readlink -- "$home")\", which is not a folder. $advice" >&2
      return 1
    fi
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

# move_all FROM TO NAME...: moves each NAME, a file or a whole folder, from
# FROM into TO, all or nothing. Everything is copied beside TO's files and
# synced, then put in place, and only then taken out of FROM. If a step fails
# (a full disk, a copy across disks that breaks off), what was copied is
# removed, a NAME it replaced in TO is put back, the folders it created for TO
# are removed again, FROM is as it was, and it fails; with 2 if undoing failed
# too. What it sets aside carries a name no user gives a file
# (".~motrivo-move-XXXXXX"): a crash leaves no part of a file under the
# file's own name, and remove_move_leftovers removes what it left.
move_all() {
  local from="$1" to="$2"
  shift 2
  local made=() dir="$to"
  while [ ! -e "$dir" ] && [ ! -L "$dir" ]; do
    made+=("$dir")
    dir="$(dirname "$dir")"
  done
  local stage="" trash="" name ok="" placed=() replaced=() taken=()
  if mkdir -p -- "$to" && stage="$(mktemp -d "$to/.~motrivo-move-XXXXXX")" &&
      mkdir -- "$stage/new" "$stage/old"; then
    ok=yes
    for name in "$@"; do
      cp -a -T -- "$from/$name" "$stage/new/$name" || { ok=""; break; }
    done
    # Every copied file and folder on the disk before any is put in place.
    [ -z "$ok" ] || find "$stage/new" \( -type f -o -type d \) -exec sync -- {} + || ok=""
  fi
  if [ -n "$ok" ]; then
    for name in "$@"; do
      if [ -e "$to/$name" ] || [ -L "$to/$name" ]; then
        mv -T -- "$to/$name" "$stage/old/$name" || { ok=""; break; }
        replaced+=("$name")
      fi
      mv -T -- "$stage/new/$name" "$to/$name" || { ok=""; break; }
      placed+=("$name")
    done
    [ -z "$ok" ] || sync -- "$to" || ok=""
  fi
  if [ -n "$ok" ]; then
    if trash="$(mktemp -d "$from/.~motrivo-move-XXXXXX")"; then
      for name in "$@"; do
        mv -T -- "$from/$name" "$trash/$name" || { ok=""; break; }
        taken+=("$name")
      done
    else
      ok=""
    fi
  fi
  if [ -n "$ok" ]; then
    # Done: what is left aside is the old copies and the names replaced.
    rm -rf -- "$trash" "$stage"
    return 0
  fi

  local undone=0
  for name in "${taken[@]}"; do
    mv -T -- "$trash/$name" "$from/$name" || undone=2
  done
  [ -z "$trash" ] || rmdir -- "$trash" || undone=2
  for name in "${placed[@]}"; do
    rm -rf -- "${to:?}/$name" || undone=2
  done
  for name in "${replaced[@]}"; do
    mv -T -- "$stage/old/$name" "$to/$name" || undone=2
  done
  [ -z "$stage" ] || rm -rf -- "$stage" || undone=2
  # The folders made for TO are empty again; a folder that is not was not
  # made by this move alone and stays.
  [ ${#made[@]} -eq 0 ] || rmdir -- "${made[@]}" 2> /dev/null || true
  return $((undone == 0 ? 1 : 2))
}

# remove_move_leftovers FOLDER...: removes what an interrupted move_all left
# aside in each FOLDER. Copies set aside in the destination were not yet all
# in place, so the source still held every file; old copies set aside in the
# source were taken out only after the destination held them all, synced.
remove_move_leftovers() {
  local folder
  for folder in "$@"; do
    rm -rf -- "$folder"/.~motrivo-move-?????? || true
  done
}

# adopt_build_files BUILD HOME: before the program had a folder of its own,
# ./run.sh started it from BUILD/bin, so a workshop's archives, settings,
# logo, attachments, the files it wrote and a changed password may still be
# there, where removing the build tree would delete them. Everything in
# BUILD/bin but the build's own files (the executable, the chime, the
# manual, and the password store while it holds the initial password) is
# the workshop's: moved into HOME, all or nothing, when HOME holds no archive
# and none of its names. Otherwise both folders hold a workshop's files:
# neither is changed and it fails with a sentence naming both. HOME is never
# inside BUILD (program_home refuses it), and either may be reached through a
# link, which every look into them follows.
adopt_build_files() {
  local bin="$1/bin" home="$2" mkstore="$1/tools/mkpasswordstore"
  [ -d "$bin" ] || return 0
  if [ -d "$home" ]; then
    remove_move_leftovers "$bin" "$home"
  else
    remove_move_leftovers "$bin"
  fi

  # The store the build writes, to tell it from one whose password changed.
  local initial
  initial="$(mktemp -d)" || return 1
  if ! "$mkstore" "$initial/unins000.dll"; then
    rm -rf "$initial"
    echo "The initial password store could not be written with \"$mkstore\", so the files in \"$bin\" were left where they are." >&2
    return 1
  fi
  local name names=() homeNames=()
  mapfile -d '' -t names < <(find -H "$bin" -mindepth 1 -maxdepth 1 -printf '%f\0')
  local workshop=()
  for name in "${names[@]}"; do
    case "$name" in
      motrivo | Avviso.mp3 | Guida.pdf | motrivo.svg | .~motrivo-move-??????) continue ;;
      unins000.dll) cmp -s "$bin/$name" "$initial/unins000.dll" && continue ;;
    esac
    workshop+=("$name")
  done
  [ ${#workshop[@]} -gt 0 ] || { rm -rf "$initial"; return 0; }

  local clash=""
  if [ -d "$home" ]; then
    mapfile -d '' -t homeNames < <(find -H "$home" -mindepth 1 -maxdepth 1 -printf '%f\0')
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

  local moved=0
  move_all "$bin" "$home" "${workshop[@]}" || moved=$?
  case $moved in
    0) echo "Moved the workshop's files from \"$bin\" into \"$home\", the program's folder." ;;
    1) echo "The workshop's files could not be moved from \"$bin\" into \"$home\" (the error above says why), so neither folder was changed and Motrivo was not installed: mend the cause and run ./run.sh again." >&2 ;;
    *) echo "The workshop's files could not be moved from \"$bin\" into \"$home\", and undoing the copy failed too (the errors above say why): check both folders before running ./run.sh again." >&2 ;;
  esac
  return $moved
}
