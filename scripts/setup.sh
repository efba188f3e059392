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
  # And build/bin, where the build writes the program, is never the
  # program's folder nor leads into it or out of it through a link: the
  # move would take each of the workshop's files for one already in place.
  if [ -n "$build" ]; then
    local resolved inside bin
    resolved="$(realpath -m -- "$home")" && inside="$(realpath -m -- "$build")" &&
      bin="$(realpath -m -- "$build/bin")" || return 1
    if [ "$resolved" = "$inside" ] || [[ "$resolved" == "$inside"/* ]]; then
      echo "Motrivo cannot be installed in \"$home\": it is inside the build folder \"$build\", and removing the build would delete the workshop's files with it. $advice" >&2
      return 1
    fi
    if [ "$resolved" = "$bin" ] || [[ "$resolved" == "$bin"/* || "$bin" == "$resolved"/* ]]; then
      echo "Motrivo cannot be installed in \"$home\": it and \"$build/bin\", where the program is built, are one folder through a link, or one inside the other, so the workshop's files could not be told from the build's. $advice" >&2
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

# one_install_at_a_time BUILD: takes a lock on a file in BUILD, held until
# the shell ends or lets go of it, so that a second ./run.sh meanwhile
# changes nothing. Fails with a sentence when another holds it.
one_install_at_a_time() {
  mkdir -p -- "$1" && exec {install_lock}>> "$1/install.lock" || return 1
  flock -n "$install_lock" && return 0
  echo "Another ./run.sh is installing Motrivo from \"$1\" at this moment, so this one changed nothing: once it has started the program, run ./run.sh again if need be." >&2
  return 1
}

# is_archive NAME: an archive of the program's folder, by its name: a
# "*.pro" (Clienti.pro, Magazzino.pro, Preventivi_30_Voci.pro, ...) or a year
# archive, four digits and ".lav" (job cards), ".fat" (invoices), ".ddt" or
# ".sca" (schedule).
is_archive() {
  [[ "$1" == *.pro || "$1" =~ ^[0-9]{4}\.(lav|fat|ddt|sca)$ ]]
}

# The move of the workshop's files from build/bin into the program's folder
# keeps one rule at every step: a name outside a hidden folder of a move is
# always whole. A copy is made in a hidden folder of the program's folder,
# ".~motrivo-move-XXXXXX" (a name no user gives a file), under "new", and
# synced; only then is it renamed into place (the initial password store it
# replaces set aside under "old" first). Once every name stands in the
# program's folder and that is synced, each is renamed out of build/bin into
# a hidden folder there, under "out", and only then are the hidden folders
# removed. Nothing records the steps: each run decides from what stands in
# the two folders, so a run stopped at any point (Ctrl+C, a closed
# terminal, a power cut, inside a removal too) or a folder changed between
# runs leaves nothing the next run would misread. What came out of
# build/bin and stands nowhere else is put back there first and moved with
# the rest; what a hidden folder holds is removed once the move is done, and
# only where the same bytes stand under its name in either folder; the rest
# stays, and a sentence names its folder. Until then, what came out of
# build/bin and stands in the program's folder shows that this workshop's
# move began there.

# exists PATH: a file, a folder, or a link even one leading nowhere.
exists() { [ -e "$1" ] || [ -L "$1" ]; }

# move_step FROM TO: one rename of a move, by a rename that never replaces
# a name already there, which may be a file the move must keep.
move_step() {
  exists "$2" || mv -n -T -- "$1" "$2" || return 1
  exists "$1" || return 0
  echo "\"$1\" cannot be moved to \"$2\": a file of that name is already there." >&2
  return 1
}

# list_names [-r] ARRAY FOLDER: the names in FOLDER, sorted, into ARRAY,
# with "-r" every path under it. Fails when FOLDER cannot be read whole, so
# that a name not read is never taken for a name not there.
list_names() {
  local depth=(-maxdepth 1)
  [ "$1" != -r ] || { depth=(); shift; }
  local -n found="$1"
  mapfile -d '' -t found < <(find -H "$2" -mindepth 1 "${depth[@]}" -printf '%P\0' | LC_ALL=C sort -z)
  wait $!
}

# holds_one [-x] PLACE KEPT: PLACE holds what KEPT holds, KEPT not looked
# into. With "-x" a file only by the same bytes; without, also by beginning
# with them: a copy cut short holds nothing the file it was cut from does
# not. 2, with the caller's unreadable set to it, when either cannot be read.
holds_one() {
  local exact=""
  [ "$1" != -x ] || { exact=yes; shift; }
  local place="$1" kept="$2" sizes=() path
  if [ -L "$kept" ]; then
    [ -L "$place" ] && [ "$(readlink -- "$place")" = "$(readlink -- "$kept")" ]
  elif [ -d "$kept" ]; then
    [ -d "$place" ] && [ ! -L "$place" ]
  elif [ -f "$kept" ]; then
    [ -f "$place" ] && [ ! -L "$place" ] || return 1
    for path in "$kept" "$place"; do
      [ -r "$path" ] || { unreadable="$path"; return 2; }
    done
    cmp -s -- "$kept" "$place" && return 0
    [ -z "$exact" ] || return 1
    mapfile -t sizes < <(stat -c %s -- "$kept" "$place")
    [ ${#sizes[@]} -eq 2 ] && [ "${sizes[0]}" -lt "${sizes[1]}" ] &&
      cmp -s -n "${sizes[0]}" -- "$kept" "$place"
  else
    # A pipe or a device: no data of its own, its name is all.
    exists "$place"
  fi
}

# holds [-x] PLACE KEPT: every file and folder of KEPT, a file or a whole
# folder, stands whole in PLACE; 2, as holds_one, when a file or folder of
# either cannot be read.
holds() {
  local exact=()
  [ "$1" != -x ] || { exact=(-x); shift; }
  local place="$1" kept="$2" paths=() path
  holds_one "${exact[@]}" "$place" "$kept" || return
  [ -d "$kept" ] && [ ! -L "$kept" ] || return 0
  list_names -r paths "$kept" || { unreadable="$kept"; return 2; }
  for path in "${paths[@]}"; do
    holds_one "${exact[@]}" "$place/$path" "$kept/$path" || return
  done
}

# hidden_items ARRAY ASIDE: what the hidden folder ASIDE holds, one path a
# name: each entry of its "new", "old" and "out", and any other entry as it
# is (a move of an earlier kind set names aside without them).
hidden_items() {
  local -n held_items="$1"
  local aside="$2" entries=() entry parts=() part
  held_items=()
  list_names entries "$aside" || return 1
  for entry in "${entries[@]}"; do
    case "$entry" in
      new | old | out)
        if [ -d "$aside/$entry" ] && [ ! -L "$aside/$entry" ]; then
          list_names parts "$aside/$entry" || return 1
          for part in "${parts[@]}"; do held_items+=("$aside/$entry/$part"); done
          continue
        fi
        ;;
    esac
    held_items+=("$aside/$entry")
  done
}

# hidden_folders ARRAY FOLDER...: the hidden folders of a move in each
# FOLDER, folders and not links, into ARRAY.
hidden_folders() {
  local -n folders_found="$1"
  local folder aside
  shift
  folders_found=()
  for folder; do
    for aside in "$folder"/.~motrivo-move-??????; do
      [ -d "$aside" ] && [ ! -L "$aside" ] && folders_found+=("$aside")
    done
  done
}

# vacant HOME NAME INITIAL: the program's folder HOME has nothing under NAME
# the move must keep: nothing at all, or the initial password store INITIAL,
# which the workshop's own replaces.
vacant() {
  ! exists "$1/$2" ||
    { [ "$2" = unins000.dll ] && [ -f "$1/$2" ] && [ ! -L "$1/$2" ] && cmp -s -- "$1/$2" "$3"; }
}

# held_elsewhere ITEM ASIDE BIN HOME INITIAL: the item ITEM of the hidden
# folder ASIDE is not needed: its bytes stand under its name in BIN or in
# HOME, or it is the initial password store INITIAL, which the build writes
# again, or a journal or a mark of a move of an earlier kind, which holds no
# file of the workshop. 2, as holds, when it could not be compared.
held_elsewhere() {
  local item="$1" aside="$2" name="${1##*/}" place held status=1
  [[ "$name" == .~motrivo-* && "$item" == "$aside/$name" && -f "$item" ]] && return 0
  for place in "$3/$name" "$4/$name"; do
    held=0
    holds "$place" "$item" || held=$?
    case $held in
      0) return 0 ;;
      2) status=2 ;;
    esac
  done
  [ "$name" = unins000.dll ] && holds "$5" "$item" && return 0
  return $status
}

# put_back BIN HOME INITIAL: what the hidden folders of BIN hold whose name
# stands in neither folder (but the initial password store in HOME) and
# whose bytes stand nowhere else goes back to BIN, where the move takes it
# with the rest. Sets the caller's putback when anything was put back; fails
# at the first that could not be.
put_back() {
  local bin="$1" home="$2" initial="$3" asides=() aside items=() item name
  hidden_folders asides "$bin"
  for aside in "${asides[@]}"; do
    hidden_items items "$aside" || continue
    for item in "${items[@]}"; do
      name="${item##*/}"
      ! exists "$bin/$name" && vacant "$home" "$name" "$initial" || continue
      held_elsewhere "$item" "$aside" "$bin" "$home" "$initial" && continue
      move_step "$item" "$bin/$name" || return 1
      putback=yes
    done
  done
}

# tidy_hidden BIN HOME INITIAL [ASIDE...]: removes what the hidden folders
# of a move hold, each ASIDE given or else every one in HOME and BIN, where
# held_elsewhere finds it not needed. The rest is kept, and a sentence names
# its folder. Fails when a hidden folder stays.
tidy_hidden() {
  local bin="$1" home="$2" initial="$3"
  shift 3
  local asides=("$@") aside items=() item held gone=() kept unreadable unread subs sub failed=""
  [ $# -gt 0 ] || hidden_folders asides "$home" "$bin"
  for aside in "${asides[@]}"; do
    [ -d "$aside" ] && [ ! -L "$aside" ] || continue
    kept="" unread="" gone=()
    hidden_items items "$aside" || unread="$aside"
    for item in "${items[@]}"; do
      held=0
      held_elsewhere "$item" "$aside" "$bin" "$home" "$initial" || held=$?
      case $held in
        0) gone+=("$item") ;;
        2) unread="$unreadable" ;;
        *) kept=yes ;;
      esac
    done
    subs=()
    for sub in new old out; do
      [ ! -d "$aside/$sub" ] || [ -L "$aside/$sub" ] || subs+=("$aside/$sub")
    done
    if [ -n "$unread" ]; then
      echo "\"$unread\" cannot be read, so what a move of the workshop's files left in \"$aside\" was kept: let the user who runs ./run.sh read it, and run ./run.sh again." >&2
    elif [ -n "$kept" ]; then
      [ ${#gone[@]} -eq 0 ] || rm -rf -- "${gone[@]}"
      echo "What a move of the workshop's files left in \"$aside\" is not all whole in \"$bin\" or in \"$home\", so it was kept: look into it, and remove it once nothing in it is needed." >&2
    elif { [ ${#gone[@]} -eq 0 ] || rm -rf -- "${gone[@]}"; } && rmdir -- "${subs[@]}" "$aside"; then
      continue
    else
      echo "What a move of the workshop's files left in \"$aside\" stands whole in \"$bin\" or in \"$home\", but it could not be removed (the error above says why): nothing in it is needed, and a later ./run.sh removes it." >&2
    fi
    failed=yes
  done
  [ -z "$failed" ]
}

# move_all BIN HOME INITIAL COUNT NAME... TAKEN...: moves the COUNT NAMEs,
# each a file or a whole folder, from BIN into HOME (the password store
# there, only ever the initial one, replaced), then takes them out of BIN
# with the TAKEN names, whose copies already stand in HOME, and removes the
# hidden folders of every move. 0 when done; when a copy or its placing
# fails, what this run put in HOME is taken out again: 1 when both folders
# are as they were, 2 when that failed too; 3 when taking them out of BIN
# failed, every name then standing in HOME. Hidden folders it could not
# remove are said, and change nothing of this.
move_all() {
  local bin="$1" home="$2" initial="$3" count="$4"
  shift 4
  local names=("${@:1:count}") name made=() dir="$home" stage="" out ok=yes placed=() undone=1 i
  shift "$count"
  if [ "$count" -gt 0 ]; then
    while ! exists "$dir"; do
      made+=("$dir")
      dir="$(dirname "$dir")"
    done
    mkdir -p -- "$home" && stage="$(mktemp -d "$home/.~motrivo-move-XXXXXX")" &&
      mkdir -- "$stage/new" "$stage/old" || ok=""
    for name in "${names[@]}"; do
      [ -n "$ok" ] || break
      cp -a -T -- "$bin/$name" "$stage/new/$name" || ok=""
    done
    # Every copy on the disk before any is put in place.
    [ -z "$ok" ] || find "$stage/new" \( -type f -o -type d \) -exec sync -- {} + || ok=""
    for name in "${names[@]}"; do
      [ -n "$ok" ] || break
      if exists "$home/$name"; then move_step "$home/$name" "$stage/old/$name" || { ok=""; break; }; fi
      move_step "$stage/new/$name" "$home/$name" || { ok=""; break; }
      placed+=("$name")
    done
    [ -z "$ok" ] || sync -- "$home" || ok=""
    if [ -z "$ok" ]; then
      for ((i = ${#placed[@]} - 1; i >= 0; i--)); do
        move_step "$home/${placed[i]}" "$stage/new/${placed[i]}" || undone=2
      done
      for name in "${names[@]}"; do
        if [ -n "$stage" ] && exists "$stage/old/$name" && ! exists "$home/$name"; then
          move_step "$stage/old/$name" "$home/$name" || undone=2
        fi
      done
      tidy_hidden "$bin" "$home" "$initial" "$stage" || undone=2
      [ ${#made[@]} -eq 0 ] || rmdir -- "${made[@]}" || undone=2
      return $undone
    fi
  fi
  if [ $# -gt 0 ] || [ "$count" -gt 0 ]; then
    out="$(mktemp -d "$bin/.~motrivo-move-XXXXXX")" && mkdir -- "$out/out" || return 3
    for name in "${names[@]}" "$@"; do
      move_step "$bin/$name" "$out/out/$name" || return 3
    done
  fi
  tidy_hidden "$bin" "$home" "$initial" || true
}

# adopt_build_files BUILD HOME: before the program had a folder of its own,
# ./run.sh started it from BUILD/bin, so a workshop's archives, settings,
# logo, attachments, the files it wrote and a changed password may still be
# there, where removing the build tree would delete them. Everything in
# BUILD/bin but the build's own files (the executable, the chime, the
# manual, the icon, and the password store while it holds the initial
# password) is the workshop's, and is moved into HOME, as the comment above
# the move tells, and said in a sentence naming both folders. A name HOME
# holds already with the same bytes is only taken out of BUILD/bin (an
# earlier run stopped after placing it). Where HOME holds archives of
# another workshop, or a name with other bytes (but the initial password
# store), neither folder is changed and it fails with a sentence naming
# both. HOME is never inside BUILD, nor BUILD/bin and HOME one folder
# (program_home refuses both), and either may be reached through a link,
# which every look into them follows.
adopt_build_files() {
  local bin="$1/bin" home="$2" mkstore="$1/tools/mkpasswordstore"
  [ -d "$bin" ] || return 0
  # The store the build writes, to tell it from one whose password changed.
  local initial
  initial="$(mktemp -d)" || return 1
  if ! "$mkstore" "$initial/unins000.dll"; then
    rm -rf -- "$initial"
    echo "The initial password store could not be written with \"$mkstore\", so the files in \"$bin\" were left where they are." >&2
    return 1
  fi
  local rc=0
  adopt_into "$bin" "$home" "$initial/unins000.dll" || rc=$?
  rm -rf -- "$initial"
  return $rc
}

# weigh_names BIN HOME INITIAL: sorts each workshop name of BIN into the
# caller's move (HOME has nothing under it the move must keep), taken (HOME
# holds it with the same bytes) and clashes (other bytes). Fails, with a
# sentence naming both folders, where HOME holds archives of another
# workshop, a name with other bytes, or a file either cannot be read: nothing
# is moved then, and nothing removed. The archives in HOME are this
# workshop's once its move began there: a name of BIN, or one a move took
# out of it, stands in HOME with the same bytes.
weigh_names() {
  local bin="$1" home="$2" initial="$3" name names=() homeNames=() unreadable unreadables=() path
  local began="" other="" asides=() aside items=() item held
  local -A ours=()
  move=() taken=() clashes=()
  # What this run did before only put names back.
  local unchanged="so neither folder was changed"
  [ -z "$putback" ] || unchanged="so nothing was moved into the program's folder"
  list_names names "$bin" || { unreadables=("$bin") names=(); }
  for name in "${names[@]}"; do
    case "$name" in
      motrivo | Avviso.mp3 | Guida.pdf | motrivo.svg | .~motrivo-move-??????) continue ;;
      unins000.dll) cmp -s -- "$bin/$name" "$initial" && continue ;;
    esac
    ours["$name"]=yes
    held=0
    holds -x "$home/$name" "$bin/$name" || held=$?
    case $held in
      0) taken+=("$name") ;;
      2) unreadables+=("$unreadable") ;;
      *) if vacant "$home" "$name" "$initial"; then move+=("$name"); else clashes+=("$name"); fi ;;
    esac
  done
  [ ${#taken[@]} -eq 0 ] || began=yes
  hidden_folders asides "$bin"
  for aside in "${asides[@]}"; do
    [ -z "$began" ] && hidden_items items "$aside" || continue
    for item in "${items[@]}"; do
      holds -x "$home/${item##*/}" "$item" && began=yes && break
    done
  done
  if [ ${#move[@]} -gt 0 ] && [ -z "$began" ] && [ -d "$home" ]; then
    list_names homeNames "$home" || unreadables+=("$home")
    for name in "${homeNames[@]}"; do
      is_archive "$name" && [ -z "${ours[$name]:-}" ] && other=yes
    done
  fi
  if [ -n "$other" ]; then
    echo "The workshop's files are both in \"$bin\" (left there by an earlier ./run.sh) and in \"$home\", $unchanged: keep one set, move the other out of its folder and run ./run.sh again." >&2
    return 1
  fi
  for path in "${unreadables[@]}"; do
    echo "\"$path\" cannot be read, $unchanged and Motrivo was not installed: let the user who runs ./run.sh read it, and run ./run.sh again." >&2
  done
  for name in "${clashes[@]}"; do
    echo "\"$bin/$name\" and \"$home/$name\" are not the same, $unchanged and Motrivo was not installed: keep the one the workshop needs, move the other out of its folder and run ./run.sh again." >&2
  done
  [ ${#unreadables[@]} -eq 0 ] && [ ${#clashes[@]} -eq 0 ]
}

# adopt_into BIN HOME INITIAL: adopt_build_files with the initial store at
# INITIAL.
adopt_into() {
  local bin="$1" home="$2" initial="$3" putback="" move=() taken=() clashes=() moved=0
  weigh_names "$bin" "$home" "$initial" || return 1
  if put_back "$bin" "$home" "$initial"; then
    # Names put back in BIN are weighed with the rest.
    [ -z "$putback" ] || weigh_names "$bin" "$home" "$initial" || return 1
    move_all "$bin" "$home" "$initial" ${#move[@]} "${move[@]}" "${taken[@]}" || moved=$?
  else
    moved=1
  fi
  local again="mend the cause and run ./run.sh again"
  local cannot="The workshop's files could not be moved from \"$bin\" into \"$home\""
  case $moved in
    0)
      # Where it only removed what a finished move left, it says nothing.
      if [ -n "$putback" ] || [ ${#taken[@]} -gt 0 ]; then
        echo "An earlier ./run.sh stopped while moving the workshop's files out of \"$bin\": the move was finished, and they are all in \"$home\", the program's folder."
      elif [ ${#move[@]} -gt 0 ]; then
        echo "Moved the workshop's files from \"$bin\" into \"$home\", the program's folder."
      fi
      ;;
    1)
      if [ -z "$putback" ]; then
        echo "$cannot (the error above says why), so neither folder was changed and Motrivo was not installed: $again." >&2
      else
        echo "$cannot (the error above says why), so Motrivo was not installed: nothing is lost; $again." >&2
      fi
      ;;
    2) echo "$cannot, and taking back what was put there failed too (the errors above say why), so Motrivo was not installed: nothing is lost; $again, which ends the move." >&2 ;;
    *) echo "The workshop's files stand whole in \"$home\", but taking them out of \"$bin\" failed (the error above says why), so Motrivo was not installed: nothing is lost; $again, which ends the move." >&2 ;;
  esac
  [ "$moved" -eq 0 ]
}
