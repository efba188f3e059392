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

# A move between two folders keeps a journal, so that whatever step fails or
# stops it (a full disk, a disk turned read-only, Ctrl+C, a power cut) the
# next run can tell what is where and end it one way or the other. The move
# makes a hidden folder in FROM, ".~motrivo-move-XXXXXX", a name no user
# gives a file: it holds the journal (TO, the folders made for it, each name
# and whether TO held it), a mark for each stage reached, and under "out" what
# was taken out of FROM. The hidden folder of the same name in TO holds under
# "new" the copies not yet in place and under "old" what they replaced.
# Every step after the copies is a rename whose two sides the journal names,
# so a name is always whole in one of them. Until every copy is synced the
# copies may be cut short and FROM still holds every file: the move is undone.
# From then on ("placing") it is finished, unless a failure had begun to undo
# it ("undoing"). A hidden folder goes only once each file in it stands whole
# in its place.

# exists PATH: a file, a folder, or a link even one leading nowhere.
exists() { [ -e "$1" ] || [ -L "$1" ]; }

# move_step FROM TO: one rename of a move; never over a name already there,
# which would replace a file the move must keep.
move_step() {
  if exists "$2"; then
    echo "\"$1\" cannot be moved to \"$2\": a file of that name is already there." >&2
    return 1
  fi
  mv -T -- "$1" "$2"
}

# mark_stage ASIDE STAGE: notes on the disk that the move reached STAGE. A file
# created empty is there or not after a crash, never half there.
mark_stage() { : > "$1/.~motrivo-$2" && sync -- "$1"; }

# write_journal ASIDE TO COUNT MADE... NAME...: the journal of a move of each
# NAME into TO, COUNT folders MADE for TO. Written once and synced before
# anything else happens, and read only when it ends as written: a journal
# cut short means nothing was copied yet.
write_journal() {
  local aside="$1" to="$2" count="$3"
  shift 3
  local made=("${@:1:count}") name entries=()
  shift "$count"
  for name in "$@"; do
    if exists "$to/$name"; then entries+=(held "$name"); else entries+=(new "$name"); fi
  done
  printf '%s\0' "motrivo-move 1" "$to" "$count" "${made[@]}" "$#" "${entries[@]}" end \
      > "$aside/.~motrivo-journal" &&
    sync -- "$aside/.~motrivo-journal" "$aside"
}

# read_journal ASIDE: sets the caller's to, made, names and held (the same
# index as names: "yes" where TO held the name) from ASIDE's journal; fails
# when there is none, or not as written.
read_journal() {
  local fields=() count i k
  [ -f "$1/.~motrivo-journal" ] || return 1
  mapfile -d '' -t fields < "$1/.~motrivo-journal" || return 1
  [ ${#fields[@]} -ge 5 ] && [ "${fields[0]}" = "motrivo-move 1" ] && [ "${fields[-1]}" = end ] || return 1
  to="${fields[1]}" count="${fields[2]}"
  [[ "$count" =~ ^(0|[1-9][0-9]{0,3})$ ]] && [ $((3 + count + 2)) -le ${#fields[@]} ] || return 1
  made=("${fields[@]:3:count}")
  i=$((3 + count)) count="${fields[3 + count]}"
  [[ "$count" =~ ^(0|[1-9][0-9]{0,5})$ ]] && [ ${#fields[@]} -eq $((i + 2 * count + 2)) ] || return 1
  names=() held=()
  for ((k = i + 1; k < i + 1 + 2 * count; k += 2)); do
    case "${fields[k]}" in
      held) held+=(yes) ;;
      new) held+=("") ;;
      *) return 1 ;;
    esac
    names+=("${fields[k + 1]}")
  done
}

# list_names [-r] ARRAY FOLDER: the names in FOLDER into ARRAY, with "-r"
# every path under it. Fails when FOLDER cannot be read whole, so that a
# name not read is never taken for a name not there.
list_names() {
  local depth=(-maxdepth 1)
  [ "$1" != -r ] || { depth=(); shift; }
  local -n found="$1"
  mapfile -d '' -t found < <(find "$2" -mindepth 1 "${depth[@]}" -printf '%P\0')
  wait $!
}

# holds_one PLACE KEPT: PLACE holds what KEPT holds, KEPT not looked into.
# A copy cut short holds nothing the file it was cut from does not, so a
# file is held by one that begins with its bytes.
holds_one() {
  local place="$1" kept="$2" sizes=()
  if [ -L "$kept" ]; then
    [ -L "$place" ] && [ "$(readlink -- "$place")" = "$(readlink -- "$kept")" ]
  elif [ -d "$kept" ]; then
    [ -d "$place" ] && [ ! -L "$place" ]
  elif [ -f "$kept" ]; then
    [ -f "$place" ] && [ ! -L "$place" ] || return 1
    cmp -s -- "$kept" "$place" && return 0
    mapfile -t sizes < <(stat -c %s -- "$kept" "$place")
    [ ${#sizes[@]} -eq 2 ] && [ "${sizes[0]}" -lt "${sizes[1]}" ] &&
      cmp -s -n "${sizes[0]}" -- "$kept" "$place"
  else
    # A pipe or a device: no data of its own, its name is all.
    exists "$place"
  fi
}

# holds PLACE KEPT: every file and folder of KEPT, a file or a whole folder,
# stands whole in PLACE.
holds() {
  local place="$1" kept="$2" paths=() path
  holds_one "$place" "$kept" || return 1
  [ -d "$kept" ] && [ ! -L "$kept" ] || return 0
  list_names -r paths "$kept" || return 1
  for path in "${paths[@]}"; do
    holds_one "$place/$path" "$kept/$path" || return 1
  done
}

# tidy_aside ASIDE FROM TO [NAME...]: removes ASIDE, a hidden folder of a
# move between FROM and TO (its own, or one whose journal is lost), once
# each file in it stands whole under its name in FROM or in TO; the NAMEs
# set aside under "old" are what a finished move replaced, and go as they
# are. What is not whole elsewhere stays, and is said; the journal and its
# marks go all the same, the move being ended. Fails if anything stays.
tidy_aside() {
  local aside="$1" from="$2" to="$3"
  shift 3
  exists "$aside" || return 0
  local entries=() parts=() entry part name replaced kept="" whole=() folders=()
  list_names entries "$aside" || kept=yes
  for entry in "${entries[@]}"; do
    case "$entry" in
      .~motrivo-*) continue ;;
      new | old | out)
        if [ -d "$aside/$entry" ] && [ ! -L "$aside/$entry" ]; then
          list_names parts "$aside/$entry" || kept=yes
          for part in "${parts[@]}"; do
            replaced=""
            if [ "$entry" = old ]; then
              for name in "$@"; do [ "$name" != "$part" ] || replaced=yes; done
            fi
            if [ -n "$replaced" ] || holds "$from/$part" "$aside/$entry/$part" ||
                holds "$to/$part" "$aside/$entry/$part"; then
              whole+=("$aside/$entry/$part")
            else
              kept=yes
            fi
          done
          folders+=("$aside/$entry")
          continue
        fi
        ;;
    esac
    # An old copy a move of an earlier kind set aside under its own name.
    if holds "$from/$entry" "$aside/$entry" || holds "$to/$entry" "$aside/$entry"; then
      whole+=("$aside/$entry")
    else
      kept=yes
    fi
  done
  if [ -z "$kept" ]; then
    rm -rf -- "$aside" && return 0
  else
    [ ${#whole[@]} -eq 0 ] || rm -rf -- "${whole[@]}"
    [ ${#folders[@]} -eq 0 ] || rmdir -- "${folders[@]}" 2> /dev/null
    rm -f -- "$aside"/.~motrivo-*
  fi
  echo "What a move of the workshop's files left in \"$aside\" is not all whole in \"$from\" or in \"$to\", so it was kept: look into it, and remove it once nothing in it is needed." >&2
  return 1
}

# settle_move FROM ASIDE ahead|back: ends the move from FROM whose journal
# ASIDE holds. Ahead, each copy not yet in place is put there, after setting
# aside a name TO held, and each name TO now holds is taken out of FROM;
# back, each of those renames is turned back, name by name. Then the hidden
# folders are tidied (and the folders made for TO removed again when they
# are empty). 0 once it is ended, 2 if something hidden was kept, 1 if a step
# failed: every name is then still whole on one side of a rename, as the
# journal tells, and the next run ends it.
settle_move() {
  local from="$1" aside="$2" way="$3"
  local to="" made=() names=() held=()
  read_journal "$aside" || return 1
  local stage="$to/${aside##*/}" i name failed="" replaced=()
  if [ "$way" = ahead ]; then
    if [ ! -e "$aside/.~motrivo-done" ]; then
      for i in "${!names[@]}"; do
        name="${names[i]}"
        exists "$stage/new/$name" || continue
        if [ -n "${held[i]}" ] && exists "$to/$name"; then
          move_step "$to/$name" "$stage/old/$name" || return 1
        fi
        move_step "$stage/new/$name" "$to/$name" || return 1
      done
      sync -- "$to" || return 1
      for name in "${names[@]}"; do
        exists "$from/$name" || continue
        if ! exists "$to/$name"; then
          echo "\"$from/$name\" was not taken out: its copy is not in \"$to\"." >&2
          return 1
        fi
        move_step "$from/$name" "$aside/out/$name" || return 1
      done
      sync -- "$from" && mark_stage "$aside" "done" || return 1
    fi
    for i in "${!names[@]}"; do
      [ -z "${held[i]}" ] || replaced+=("${names[i]}")
    done
    tidy_aside "$stage" "$from" "$to" "${replaced[@]}" || failed=yes
  else
    if [ -e "$aside/.~motrivo-placing" ] && [ ! -e "$aside/.~motrivo-undone" ]; then
      for i in "${!names[@]}"; do
        name="${names[i]}"
        if exists "$aside/out/$name"; then
          move_step "$aside/out/$name" "$from/$name" || { failed=yes; continue; }
        fi
        # Every copy was whole in "new" when placing began: one not there is
        # in place, over the name TO held if that is set aside.
        if ! exists "$stage/new/$name" && exists "$to/$name" &&
            { [ -z "${held[i]}" ] || exists "$stage/old/$name"; }; then
          move_step "$to/$name" "$stage/new/$name" || { failed=yes; continue; }
        fi
        if exists "$stage/old/$name" && ! exists "$to/$name"; then
          move_step "$stage/old/$name" "$to/$name" || { failed=yes; continue; }
        fi
      done
      [ -z "$failed" ] && sync -- "$from" && { [ ! -d "$to" ] || sync -- "$to"; } &&
        mark_stage "$aside" undone || return 1
    fi
    tidy_aside "$stage" "$from" "$to" || failed=yes
    # The folders made for TO are empty again; a folder that is not was not
    # made by this move alone and stays.
    [ ${#made[@]} -eq 0 ] || rmdir -- "${made[@]}" 2> /dev/null || true
  fi
  tidy_aside "$aside" "$from" "$to" || failed=yes
  [ -z "$failed" ] || return 2
}

# move_all FROM TO NAME...: moves each NAME, a file or a whole folder, from
# FROM into TO, all or nothing: everything is copied beside TO's files and
# synced, then put in place, and only then taken out of FROM. If a step fails
# (a full disk, a copy across disks that breaks off), it is undone: FROM is
# as it was, so is TO (a NAME it replaced put back, the folders made for it
# removed) and it fails; with 2 if undoing failed too, the journal left for
# the next run's recover_moves to end.
move_all() {
  local from="$1" to="$2"
  shift 2
  local made=() dir="$to"
  while ! exists "$dir"; do
    made+=("$dir")
    dir="$(dirname "$dir")"
  done
  local aside stage name ok=yes settled=0
  aside="$(mktemp -d "$from/.~motrivo-move-XXXXXX")" || return 1
  stage="$to/${aside##*/}"
  if ! mkdir -- "$aside/out" || ! write_journal "$aside" "$to" "${#made[@]}" "${made[@]}" "$@"; then
    rm -rf -- "$aside"
    return 1
  fi
  if mkdir -p -- "$to" && mkdir -- "$stage" "$stage/new" "$stage/old"; then
    for name in "$@"; do
      cp -a -T -- "$from/$name" "$stage/new/$name" || { ok=""; break; }
    done
  else
    ok=""
  fi
  # Every copied file and folder on the disk before any is put in place.
  [ -z "$ok" ] || find "$stage/new" \( -type f -o -type d \) -exec sync -- {} + || ok=""
  [ -z "$ok" ] || mark_stage "$aside" placing || ok=""
  if [ -n "$ok" ]; then
    settle_move "$from" "$aside" ahead || settled=$?
    [ "$settled" -eq 1 ] || return 0
  fi
  # Should this mark not be written, the next run finishes the move instead.
  [ ! -e "$aside/.~motrivo-placing" ] || mark_stage "$aside" undoing || true
  settled=0
  settle_move "$from" "$aside" back || settled=$?
  return $((settled == 0 ? 1 : 2))
}

# recover_moves BIN HOME: ends each move from BIN that a stopped run or a
# failed undo left, as its journal tells, and says which way in a sentence
# naming both folders; fails, saying so, if a step fails again. Then the
# hidden folders of a move in BIN and HOME that no journal describes (a
# move of an earlier kind, a journal cut short) go as tidy_aside says.
recover_moves() {
  local bin="$1" home="$2" aside folder way settled done_with=() seen
  local to made names held
  for aside in "$bin"/.~motrivo-move-??????; do
    [ -d "$aside" ] && [ ! -L "$aside" ] || continue
    to="" made=() names=() held=()
    read_journal "$aside" || continue
    # An undo once begun is ended, even past a "done" whose sync failed.
    if [ -e "$aside/.~motrivo-undone" ] || [ -e "$aside/.~motrivo-undoing" ]; then
      way=back
    elif [ -e "$aside/.~motrivo-done" ] || [ -e "$aside/.~motrivo-placing" ]; then
      way=ahead
    else
      way=back
    fi
    done_with+=("$aside" "$to/${aside##*/}")
    settled=0
    settle_move "$bin" "$aside" "$way" || settled=$?
    if [ "$settled" -eq 1 ]; then
      local doing="finishing the move"
      [ "$way" = ahead ] || doing="putting them back in \"$bin\""
      echo "An earlier ./run.sh stopped while moving the workshop's files from \"$bin\" into \"$to\", and $doing failed (the error above says why), so Motrivo was not installed: nothing is lost; mend the cause and run ./run.sh again." >&2
      return 1
    fi
    if [ "$way" = ahead ]; then
      echo "An earlier ./run.sh stopped while moving the workshop's files from \"$bin\" into \"$to\": the move was finished, and they are all in \"$to\", the program's folder."
    else
      echo "An earlier ./run.sh stopped while moving the workshop's files from \"$bin\" into \"$to\": the move was undone, and they are all in \"$bin\" again."
    fi
  done
  for folder in "$bin" "$home"; do
    for aside in "$folder"/.~motrivo-move-??????; do
      [ -d "$aside" ] && [ ! -L "$aside" ] || continue
      for seen in "${done_with[@]}"; do
        [ "$seen" != "$aside" ] || continue 2
      done
      tidy_aside "$aside" "$bin" "$home" || true
    done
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
  recover_moves "$bin" "$home" || return 1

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
    *) echo "The workshop's files could not be moved from \"$bin\" into \"$home\", and putting them back failed too (the errors above say why), so Motrivo was not installed: nothing is lost; mend the cause and run ./run.sh again, which ends what this move left." >&2 ;;
  esac
  return $moved
}
