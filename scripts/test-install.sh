#!/usr/bin/env bash
# The program's install into a folder of its own, as ./run.sh does it, on the
# already-built tree: run.sh installs into an empty MOTRIVO_HOME and starts
# the program there; a second run keeps what the workshop saved (archives,
# settings, attachments, logo, its own password) and puts back what is ours;
# the installed executable carries no debug information; the workshop's
# files that the earlier ./run.sh kept in build/bin are moved into a program
# folder holding no other workshop's, and with workshop files in both
# folders, one reached through a link among them, neither is changed; a
# move whose copies fail is undone; whatever step of the move fails or is
# stopped, and whatever is done to the folders between runs, nothing is
# lost, at most two runs after it leave the workshop whole in the program
# folder, and every sentence a run prints is true of the folders, one that
# points at an error with that error above it; a second run.sh while one
# installs changes nothing; a rename into place never replaces a file; a
# file that cannot be read is named; a MOTRIVO_HOME that is a file, cannot
# be created, holds a character the install cannot take, lies inside the
# build folder or is one folder with build/bin through a link stops run.sh
# with a sentence before anything changes.
#
# run.sh runs with stand-ins on PATH: dpkg-query finds every package
# installed, apt-get and sudo only record that they were called, and cmake
# installs the tree under test instead of configuring and building one. For
# the moves that break off, cp, mv or rm fail at a chosen call, or from one
# on, or the run is killed there, or waits there while the test acts.
# run.sh and setup.sh run from a copy, so the build/bin they look into is
# the test's own, never the checkout's.
#
# Usage: test-install.sh <source folder> <build folder> <cmake> <mkpasswordstore>
set -uo pipefail

src="$1" build="$2" real_cmake="$3" mkstore="$4"
tmp="$(mktemp -d)"
program=""
full=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$full" ] && umount "$full"
    rm -rf "$tmp"
}
trap cleanup EXIT

# as_user COMMAND...: COMMAND as a user who is not root, so that a file's
# permissions hold; as the user running the test where that is not root.
as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        "$@"
    fi
}
# Such a user reaches the test's folders and its stand-ins.
chmod 755 "$tmp"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what="$1"; shift; "$@" || fail "$what"; }

stubs="$tmp/stubs"
mkdir -p "$stubs" "$tmp/home"
called="$tmp/called"
for tool in apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >> "%s"\nexit 1\n' "$tool" "$called" > "$stubs/$tool"
done
printf '#!/bin/sh\necho "install ok installed"\n' > "$stubs/dpkg-query"
cat > "$stubs/cmake" <<EOF
#!/bin/sh
echo "cmake \$*" >> "$tmp/cmake-calls"
[ "\$1" = "--install" ] || exit 0
shift 2
exec "$real_cmake" --install "$build" "\$@"
EOF
chmod +x "$stubs"/*
# With $faults first on PATH, the N-th call of cp, mv and rm together fails
# when FAULT_AT lists N, and so does every call from FAULT_FROM on, as on a
# disk turned read-only; a cp that fails first leaves its copy with every
# file cut to nothing, as a disk that fills up does, and a rm that fails
# removes nothing. KILL_AT=N kills the run's whole process group at the
# N-th call instead (a cp once it has left its copy cut to nothing, a mv
# before it renames, a rm before it removes anything or, with KILL_ENTRY=K,
# once it has removed K entries, deepest first), KILL_AFTER=N once the N-th
# call is done: nothing of the run's own cleanup runs then, as after Ctrl+C,
# a closed terminal or a power cut. The calls are counted in FAULT_CALLS, a
# file, by default $tmp/fault-calls. PAUSE_AT=N makes the N-th call wait,
# once it has made the file $PAUSE_DIR/paused, until $PAUSE_DIR/go is there.
# With FAULT_RMDIR set, every rmdir fails (not counted).
faults="$tmp/faults"
mkdir -p "$faults"
cat > "$faults/rmdir" <<EOF
#!/bin/sh
[ -n "\${FAULT_RMDIR:-}" ] || exec "$(command -v rmdir)" "\$@"
for d; do [ "\$d" = -- ] || echo "rmdir: failed to remove '\$d': Device or resource busy" >&2; done
exit 1
EOF
for tool in cp mv rm; do
    cat > "$faults/$tool" <<EOF
#!/bin/bash
calls="\${FAULT_CALLS:-$tmp/fault-calls}"
{ read -r n < "\$calls"; } 2> /dev/null || n=0
n=\$((n + 1))
echo \$n > "\$calls"
cut() { "$(command -v "$tool")" "\$@" && find "\${!#}" -type f -exec truncate -s 0 {} +; }
# one_by_one PATH...: removes each PATH, one entry at a time, and is killed
# once KILL_ENTRY entries are gone.
one_by_one() {
    local path entry removed=0
    for path in "\$@"; do
        [ "\$path" != -- ] && [[ "\$path" != -* ]] || continue
        while IFS= read -r -d '' entry; do
            if [ -d "\$entry" ] && [ ! -L "\$entry" ]; then "$(command -v rmdir)" -- "\$entry"; else unlink -- "\$entry"; fi
            removed=\$((removed + 1))
            [ "\$removed" -lt "\$KILL_ENTRY" ] || kill -KILL 0
        done < <(find "\$path" -depth -print0)
    done
}
if [ "\$n" -eq "\${PAUSE_AT:-0}" ]; then
    : > "\$PAUSE_DIR/paused"
    until [ -e "\$PAUSE_DIR/go" ]; do sleep 0.05; done
fi
if [ "\$n" -eq "\${KILL_AT:-0}" ]; then
    [ $tool != cp ] || cut "\$@"
    [ $tool != rm ] || [ -z "\${KILL_ENTRY:-}" ] || one_by_one "\$@"
    kill -KILL 0
fi
error="No space left on device"
failing=""
for at in \${FAULT_AT:-}; do [ "\$n" -ne "\$at" ] || failing=yes; done
if [ "\${FAULT_FROM:-0}" -gt 0 ] && [ "\$n" -ge "\$FAULT_FROM" ]; then
    failing=yes error="Read-only file system"
fi
if [ -z "\$failing" ]; then
    "$(command -v "$tool")" "\$@"
    status=\$?
    [ "\$n" -ne "\${KILL_AFTER:-0}" ] || kill -KILL 0
    exit \$status
fi
[ $tool != cp ] || cut "\$@"
echo "$tool: \$error" >&2
exit 1
EOF
done
chmod +x "$faults"/*

tree="$tmp/tree"
mkdir -p "$tree/scripts" "$tree/build/bin" "$tree/build/tools"
cp "$src/run.sh" "$tree/run.sh"
cp "$src/scripts/setup.sh" "$tree/scripts/setup.sh"
ln -s "$mkstore" "$tree/build/tools/mkpasswordstore"
# What a build leaves beside the executable: the executable, the chime, the
# manual and the password store with the initial password.
bin="$tree/build/bin"
printf 'the build'"'"'s executable' > "$bin/motrivo"
cp "$src/resources/sounds/Avviso.mp3" "$build/bin/Guida.pdf" "$bin/"
"$mkstore" "$tmp/initial.dll"
cp "$tmp/initial.dll" "$bin/unins000.dll"

export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen
export PATH="$stubs:$PATH"
entry="$XDG_DATA_HOME/applications/motrivo.desktop"

# run_and_start FOLDER [TREE]: ./run.sh (of TREE, else of the tree under
# test) with MOTRIVO_HOME=FOLDER; true once the program runs from FOLDER's
# executable, which is then ended.
run_and_start() {
    MOTRIVO_HOME="$1" "${2:-$tree}/run.sh" > "$tmp/run.log" 2>&1 &
    program=$!
    started "$1" "$tmp/run.log"
}

# started FOLDER LOG: true once the run.sh started as $program runs the
# program from FOLDER's executable, which is then ended; otherwise LOG is
# shown and the run ended.
started() {
    local i
    for ((i = 0; i < 600; i++)); do
        if [ "$(readlink "/proc/$program/exe" 2>/dev/null)" = "$1/motrivo" ]; then
            kill "$program"
            wait "$program" 2>/dev/null
            program=""
            return 0
        fi
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    cat "$2"
    kill "$program" 2>/dev/null
    program=""
    return 1
}

same() { cmp -s "$1" "$2"; }
lacks() { ! grep -qF "$1" "$2"; }

# snapshot FOLDER: every name under FOLDER and every file's content.
snapshot() {
    [ -d "$1" ] || return 0
    (cd "$1" && find . | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0r md5sum)
}

# stripped FILE: an executable without debug information.
stripped() { readelf -S "$1" > "$tmp/sections" && ! grep -qF ".debug_info" "$tmp/sections"; }

# A first run into an empty folder, from a build tree that holds only the
# build's own files: nothing of it is moved.
home="$tmp/Officina Rossi"
mkdir "$home"
snapshot "$bin" > "$tmp/bin.before"
check "run.sh starts the program from the new folder" run_and_start "$home"
check "the executable" test -x "$home/motrivo"
check "the executable is installed without debug information" stripped "$home/motrivo"
check "the chime" same "$home/Avviso.mp3" "$src/resources/sounds/Avviso.mp3"
check "the manual" same "$home/Guida.pdf" "$build/bin/Guida.pdf"
check "the icon" same "$home/motrivo.svg" "$src/resources/desktop/motrivo.svg"
check "the password store holds the initial password" same "$home/unins000.dll" "$tmp/initial.dll"
check "the desktop entry" test -f "$entry"
for line in "Type=Application" "Name=Motrivo" "Exec=\"$home/motrivo\"" "Icon=$home/motrivo.svg" "Categories=Office;"; do
    check "the desktop entry says $line" grep -qxF "$line" "$entry"
done
check "nothing was installed from the package lists" test ! -e "$called"
check "the build's own files stay in the build tree" test "$(snapshot "$bin")" = "$(cat "$tmp/bin.before")"
check "no files are said to be moved" test "$(grep -c "Moved" "$tmp/run.log")" -eq 0

# What the workshop saved since, and a manual the user removed.
mkdir -p "$home/Documenti_Allegati" "$tmp/saved"
printf 'ROSSI MARIO' > "$home/Clienti.pro"
printf '[Ditta Emittente]\r\nRagioneSociale=Officina Rossi\r\n' > "$home/Numerazione.ini"
printf 'BM logo' > "$home/Logo.bmp"
printf 'libretto' > "$home/Documenti_Allegati/libretto.pdf"
printf 'the workshop password' > "$home/unins000.dll"
saved=(Clienti.pro Numerazione.ini Logo.bmp Documenti_Allegati/libretto.pdf unins000.dll)
for f in "${saved[@]}"; do
    mkdir -p "$(dirname "$tmp/saved/$f")"
    cp "$home/$f" "$tmp/saved/$f"
done
rm "$home/Guida.pdf"

check "a second run starts the program again" run_and_start "$home"
for f in "${saved[@]}"; do
    check "a second install keeps $f" same "$home/$f" "$tmp/saved/$f"
done
check "a second install puts the manual back" same "$home/Guida.pdf" "$build/bin/Guida.pdf"

# The workshop's files that the earlier ./run.sh kept in build/bin, where it
# started the program: archives, year archives, settings, the logo, the
# attachments, a PDF it wrote, a user's copy and a changed password.
workshop=(Magazzino.pro 2023.lav 2024.fat Numerazione.ini Quintaris.ini Logo.bmp
          Documenti_Allegati/libretto.pdf Fattura.pdf Numerazione.ini.backup unins000.dll)
mkdir -p "$tmp/workshop/Documenti_Allegati"
for f in "${workshop[@]}"; do
    printf 'the old workshop'"'"'s %s' "$f" > "$tmp/workshop/$f"
done
cp -R "$tmp/workshop/." "$bin/"

# With the workshop's files in the program folder too, run.sh stops with a
# sentence naming both folders and changes neither: the folder holds
# archives, or a file of the same name, or it is a link to a folder on
# another disk that holds another workshop's archives under other names.
verdi="$tmp/Officina Verdi"
mkdir "$verdi"
printf '[Ditta Emittente]\r\nRagioneSociale=Officina Verdi\r\n' > "$verdi/Numerazione.ini"
gialli="$tmp/other disk/Officina Gialli"
mkdir -p "$gialli"
printf 'GIALLI LUCA' > "$gialli/Clienti.pro"
printf 'the job cards of 2022' > "$gialli/2022.lav"
ln -s "$gialli" "$tmp/Officina Gialli"
snapshot "$gialli" > "$tmp/gialli.before"
not_installed() { ! grep -q -- "--install" "$tmp/cmake-calls"; }
# kept_apart WHAT FOLDER SENTENCE [NAME=VALUE...]: run.sh with MOTRIVO_HOME
# set to FOLDER (and the variables given) fails, says SENTENCE on a line of
# its own, installs nothing and leaves build/bin and FOLDER as they were.
kept_apart() {
    local what="$1" folder="$2" sentence="$3"
    shift 3
    snapshot "$bin" > "$tmp/bin.before"
    snapshot "$folder" > "$tmp/home.before"
    rm -f "$tmp/cmake-calls"
    env "$@" MOTRIVO_HOME="$folder" timeout 30 "$tree/run.sh" > "$tmp/out" 2> "$tmp/err"
    local rc=$?
    check "$what: run.sh fails" test "$rc" -ne 0 -a "$rc" -ne 124
    check "$what: run.sh says so in one sentence naming both folders" grep -qxF "$sentence" "$tmp/err"
    check "$what: build/bin is as it was" test "$(snapshot "$bin")" = "$(cat "$tmp/bin.before")"
    check "$what: the program folder is as it was" test "$(snapshot "$folder")" = "$(cat "$tmp/home.before")"
    check "$what: nothing was installed" not_installed
}
kept_apart "a settings file of another workshop in $verdi" "$verdi" \
    "\"$bin/Numerazione.ini\" and \"$verdi/Numerazione.ini\" are not the same, so neither folder was changed and Motrivo was not installed: keep the one the workshop needs, move the other out of its folder and run ./run.sh again."
for folder in "$home" "$tmp/Officina Gialli"; do
    kept_apart "the workshop's files in $bin and $folder" "$folder" \
        "The workshop's files are both in \"$bin\" (left there by an earlier ./run.sh) and in \"$folder\", so neither folder was changed: keep one set, move the other out of its folder and run ./run.sh again."
done
check "the link still leads to the other disk" test "$(readlink "$tmp/Officina Gialli")" = "$gialli"
check "the folder on the other disk is unchanged" test "$(snapshot "$gialli")" = "$(cat "$tmp/gialli.before")"

# A move that breaks off (a full disk, a copy across disks that fails) is
# undone: run.sh stops with a sentence naming both folders, build/bin is as
# it was to the byte, and the program folder as it was, a folder made for it
# removed again, the initial password store it replaced put back. Each row:
# the call of cp or mv that fails (10 names, Documenti_Allegati a whole
# folder among them: copied by calls 1-10, put in place by the next mv
# calls, the initial password store set aside by the one before the last),
# the folder as it was, and a name.
failed_move() {
    local at="$1" folder="$2" what="$3"
    rm -f "$tmp/fault-calls"
    kept_apart "$what" "$folder" \
        "The workshop's files could not be moved from \"$bin\" into \"$folder\" (the error above says why), so neither folder was changed and Motrivo was not installed: mend the cause and run ./run.sh again." \
        PATH="$faults:$PATH" FAULT_AT="$at"
    check "$what: the fault was met" test "$(cat "$tmp/fault-calls")" -ge "$at"
}
neri="$tmp/new disk/Officina Neri"
failed_move 1 "$neri" "the first copy fails"
check "no folder is left where there was none" test ! -e "$tmp/new disk"
mkdir "$tmp/Officina Neri"
failed_move 5 "$tmp/Officina Neri" "the fifth copy fails, into an empty folder"
check "the empty folder stays" test -d "$tmp/Officina Neri"
cp "$tmp/initial.dll" "$tmp/Officina Neri/unins000.dll"
failed_move 10 "$tmp/Officina Neri" "the last copy fails, into a folder holding the initial password store"
failed_move 15 "$tmp/Officina Neri" "putting a copy in place fails"
failed_move 20 "$tmp/Officina Neri" "setting the initial password store aside fails"
failed_move 21 "$tmp/Officina Neri" "putting the last copy in place fails, the initial password store set aside"
rm -r "$tmp/Officina Neri"

# A disk that fills up: the folder on a file system of 64 KiB, a settings
# file of 256 KiB among the workshop's. Mounting needs root.
mkdir "$tmp/small disk"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$tmp/small disk" 2>/dev/null; then
    full="$tmp/small disk"
    head -c 262144 /dev/urandom > "$bin/Quintaris.ini"
    failed_move 0 "$full/Officina Neri" "the disk fills up"
    check "the small disk is empty again" test -z "$(ls -A "$full")"
    umount "$full" && full=""
    cp "$tmp/workshop/Quintaris.ini" "$bin/Quintaris.ini"
else
    echo "the disk that fills up is skipped: a small file system cannot be mounted here"
fi

# Whatever step fails or stops the move, nothing is lost, and at most two
# plain runs after it find every file of the workshop whole in the program
# folder, none left in build/bin but the build's own, nothing hidden of the
# move in either folder; every line a run prints is a sentence true of the
# folders when it ends, or a tool's error. Each row on a scene of its own: a
# tree whose build/bin holds the build's files and three of the workshop's
# (a year archive, the attachments folder with a folder in it, a changed
# password), and a program folder holding the initial password store. The
# move is 13 calls: the 3 copies, 4 renames putting them in place (the
# initial store set aside first), 3 taking them out of build/bin, the
# removal of the hidden folder in the program folder, then of the one in
# build/bin, then of the initial store written to compare with. Each call
# in turn fails; fails and so does the next; fails with every call after
# it, as on a disk turned read-only; or the run is killed there, once after
# its last call, and inside each removal after one entry and more. Between
# the stopped run and the next the program folder may be removed, removed
# and made again, or given a password store of the user's; the next run may
# fail at every call or be killed inside a removal of its own. A move of the
# kind that kept a journal is met with the journal whole, cut short,
# emptied or removed. Most rows run what ./run.sh runs before it installs,
# adopt_build_files, alone, four at a time, with stand-ins for the tool
# writing the initial password store and for sync, which returns at once: a
# killed run leaves what it wrote to the kernel, so these rows need nothing
# on the disk itself, and flushing it, among the writes of other processes,
# would make each row slow. Two rows run ./run.sh itself, with the real
# sync, and start the program.
scene="$tmp/scene"
mkdir -p "$scene/tree/scripts" "$scene/tree/build/tools" "$scene/Officina Ferri" \
    "$tmp/few/Documenti_Allegati/foto" "$tmp/built"
cp "$tree/run.sh" "$scene/tree/run.sh"
cp "$tree/scripts/setup.sh" "$scene/tree/scripts/setup.sh"
printf '#!/bin/sh\ncat "%s" > "$1"\n' "$tmp/initial.dll" > "$tmp/mkstore"
mkdir "$tmp/quick"
printf '#!/bin/sh\nexit 0\n' > "$tmp/quick/sync"
chmod +x "$tmp/mkstore" "$tmp/quick/sync"
ln -s "$tmp/mkstore" "$scene/tree/build/tools/mkpasswordstore"
printf 'the build'"'"'s executable' > "$tmp/built/motrivo"
cp "$src/resources/sounds/Avviso.mp3" "$build/bin/Guida.pdf" "$tmp/built/"
for f in 2024.fat Documenti_Allegati/libretto.pdf Documenti_Allegati/foto/tagliando.jpg unins000.dll; do
    printf 'the Ferri workshop'"'"'s %s' "$f" > "$tmp/few/$f"
done
head -c 70000 /dev/urandom >> "$tmp/few/2024.fat"
printf 'the password the user set since' > "$tmp/user.dll"
cp "$tmp/initial.dll" "$scene/Officina Ferri/unins000.dll"
cp -R "$scene/Officina Ferri" "$tmp/ferri"
cp -R "$tmp/built" "$scene/tree/build/bin"
cp -R "$tmp/few/." "$scene/tree/build/bin/"
cp -R "$scene/tree/build/bin" "$tmp/whole"
mapfile -d '' -t few < <(cd "$tmp/few" && find . -type f -printf '%P\0')
# alike A B: the same names in A and B at every depth, hidden ones too, and
# each file the same bytes.
alike() { diff -r -- "$1" "$2" > /dev/null; }
said() { grep -cxF "$1" "$2"; }
# within KEPT PLACE: the file KEPT is PLACE, or the beginning of it.
within() {
    [ -f "$2" ] && [ "$(stat -c %s -- "$1")" -le "$(stat -c %s -- "$2")" ] &&
        cmp -s -n "$(stat -c %s -- "$1")" -- "$1" "$2"
}
# hidden ROW: every hidden folder of a move in the row's two folders.
hidden() { find "$1/tree/build/bin" "$1/Officina Ferri" -maxdepth 1 -name '.~motrivo-move-*' 2> /dev/null; }
# look ROW: the bytes of every file in the row's two folders, hidden ones
# too, by path, into sum_at; want holds those of the workshop's files, by
# name, and of the user's password store.
declare -A want=() sum_at=()
while read -r sum path; do want["${path#"$tmp/few/"}"]="$sum"; done < <(find "$tmp/few" -type f -exec md5sum {} +)
read -r sum path < <(md5sum "$tmp/user.dll")
want["$tmp/user.dll"]="$sum"
look() {
    local sum path
    sum_at=()
    while read -r sum path; do sum_at["$path"]="$sum"; done < \
        <(find "$1/tree/build/bin" "$1/Officina Ferri" -type f -exec md5sum {} + 2> /dev/null)
}
# stands F: as look last saw them, the workshop's file F stands whole in
# build/bin, in the program folder or in a hidden folder of a move in either.
stands() {
    local path
    for path in "${!sum_at[@]}"; do
        [[ "$path" == */"$1" && "${sum_at[$path]}" == "${want[$1]}" ]] && return 0
    done
    return 1
}
# all_in ROW [STORE] [any]: every file of the workshop whole in the program
# folder (the password store there STORE, when given), no name of it in
# build/bin unless "any".
all_in() {
    local f sum
    look "$1"
    for f in "${few[@]}"; do
        sum="${want[$f]}"
        [ -z "${2:-}" ] || [ "$f" != unins000.dll ] || sum="${want[$2]}"
        [ "${sum_at["$1/Officina Ferri/$f"]:-}" = "$sum" ] || return 1
    done
    [ -n "${3:-}" ] || test -z "$(ls -A "$1/tree/build/bin" | grep -vxE 'motrivo|Avviso\.mp3|Guida\.pdf|\.~motrivo-move-.*')"
}
# only_here ASIDE ROW: ASIDE holds a file that stands nowhere else under
# its name in the row's two folders, and is not the initial password store.
only_here() {
    local file name
    while IFS= read -r -d '' file; do
        ! same "$file" "$tmp/initial.dll" || continue
        name="${file#"$1"/}"
        name="${name#new/}" name="${name#old/}" name="${name#out/}"
        within "$file" "$2/tree/build/bin/$name" || within "$file" "$2/Officina Ferri/$name" || return 0
    done < <(find "$1" -type f -print0)
    return 1
}
# told WHAT ROW LOG BEFORE [STORE]: each line of LOG is a tool's error, or a
# sentence of the move true of the row's folders now; BEFORE holds their
# snapshot from before the run.
told() {
    local what="$1" row="$2" log="$3" before="$4" store="${5:-}" line aside name
    local sbin="$row/tree/build/bin" ferri="$row/Officina Ferri" again="mend the cause and run ./run.sh again"
    local cannot="The workshop's files could not be moved from \"$sbin\" into \"$ferri\"" errors=0
    while IFS= read -r line; do
        [[ "$line" != *"so neither folder was changed"* ]] ||
            check "$what: it is true that neither folder changed: $line" \
                test "$(snapshot "$sbin"; snapshot "$ferri")" = "$(cat "$before")"
        if [[ "$line" == *"(the error above says why)"* || "$line" == *"(the errors above say why)"* ]]; then
            check "$what: the error it points at is above it: $line" test "$errors" -gt 0
        fi
        case "$line" in
            "cp: "* | "mv: "* | "rm: "* | "rmdir: "* | "mkdir: "* | "find: "* | \
            "\"$row/"*"\" cannot be moved to \"$row/"*"\": a file of that name is already there.")
                errors=$((errors + 1)) ;;
            "\"$row/"*"\" cannot be read, so "*" and Motrivo was not installed: let the user who runs ./run.sh read it, and run ./run.sh again." | \
            "\"$row/"*"\" cannot be read, so what a move of the workshop's files left in \""*"\" was kept: let the user who runs ./run.sh read it, and run ./run.sh again.")
                name="${line#\"}" name="${name%%\"*}"
                check "$what: it is true that $name cannot be read" as_user test ! -r "$name" ;;
            "Moved the workshop's files from \"$sbin\" into \"$ferri\", the program's folder." | \
            "An earlier ./run.sh stopped while moving the workshop's files out of \"$sbin\": the move was finished, and they are all in \"$ferri\", the program's folder.")
                check "$what: it is true that every file is in the program folder alone: $line" all_in "$row" "$store" ;;
            "The workshop's files stand whole in \"$ferri\", but taking them out of \"$sbin\" failed (the error above says why), so Motrivo was not installed: nothing is lost; $again, which ends the move.")
                check "$what: it is true that every file stands in the program folder: $line" all_in "$row" "$store" any ;;
            "$cannot (the error above says why), so neither folder was changed and Motrivo was not installed: $again." | \
            "$cannot (the error above says why), so Motrivo was not installed: nothing is lost; $again." | \
            "$cannot, and taking back what was put there failed too (the errors above say why), so Motrivo was not installed: nothing is lost; $again, which ends the move.") ;;
            "What a move of the workshop's files left in \""*"\" is not all whole in \"$sbin\" or in \"$ferri\", so it was kept: look into it, and remove it once nothing in it is needed.")
                aside="${line#*left in \"}" aside="${aside%%\"*}"
                check "$what: it is true that $aside holds what stands nowhere else" only_here "$aside" "$row" ;;
            "What a move of the workshop's files left in \""*"\" stands whole in \"$sbin\" or in \"$ferri\", but it could not be removed (the error above says why): nothing in it is needed, and a later ./run.sh removes it.")
                aside="${line#*left in \"}" aside="${aside%%\"*}"
                check "$what: it is true that $aside is there and holds nothing of its own" \
                    eval '[ -d "$aside" ] && ! only_here "$aside" "$row"' ;;
            "\"$sbin/"*"\" and \"$ferri/"*"\" are not the same, so "*" and Motrivo was not installed: keep the one the workshop needs, move the other out of its folder and run ./run.sh again.")
                name="${line#\"$sbin/}" name="${name%%\"*}"
                check "$what: it is true that the two $name are not the same" \
                    eval '[ -e "$sbin/$name" ] && [ -e "$ferri/$name" ] && ! alike "$sbin/$name" "$ferri/$name"' ;;
            *) fail "$what: a line that is no sentence of the move: $line" ;;
        esac
    done < "$log"
}
# nothing_lost WHAT ROW [STORE]: every file of the workshop stands whole
# somewhere; with STORE, the password store the user put in the program
# folder is still there, and the workshop's own is not looked for.
nothing_lost() {
    local f
    look "$1"
    for f in "${few[@]}"; do
        [ -n "${3:-}" ] && [ "$f" = unins000.dll ] && continue
        check "$2: no bytes of $f are lost" stands "$f"
    done
    [ -z "${3:-}" ] || check "$2: the user's password store is still in the program folder" \
        same "$1/Officina Ferri/unins000.dll" "$3"
}
# detached OUT COMMAND...: COMMAND in a process group of its own, which a
# stand-in may kill (the shell's notice of that kept out of the log); what it
# says in OUT.log; its status.
detached() {
    local out="$1"
    shift
    (setsid -w "$@" > "$out.log" 2>&1; exit $?) 2> /dev/null
}
# adopt ROW NAME [NAME=VALUE...]: what ./run.sh runs before it installs, on
# the row's folders, with the stand-ins and the variables given; what it says
# in ROW/NAME.log, the folders before it in ROW/NAME.before, its status.
adopt() {
    local row="$1" name="$2"
    shift 2
    { snapshot "$row/tree/build/bin"; snapshot "$row/Officina Ferri"; } > "$row/$name.before"
    detached "$row/$name" env PATH="$tmp/quick:$faults:$PATH" FAULT_CALLS="$row/$name.calls" "$@" \
        bash -c 'source "$1/scripts/setup.sh"; adopt_build_files "$1/build" "$2" || exit $?' \
        adopt "$row/tree" "$row/Officina Ferri"
}
# journal_move ROW whole|cut|empty|removed: what a move of the kind that
# kept a journal left on the row's scene when stopped while taking the
# files out of build/bin: the copies in place, the initial store set aside,
# the year archive taken out; its journal as the word says.
journal_move() {
    local sbin="$1/tree/build/bin" ferri="$1/Officina Ferri" aside=.~motrivo-move-Jr7Kq2
    mkdir -p "$sbin/$aside/out" "$ferri/$aside/new" "$ferri/$aside/old"
    printf '%s\0' "motrivo-move 1" "$ferri" 0 3 new 2024.fat new Documenti_Allegati held unins000.dll end \
        > "$sbin/$aside/.~motrivo-journal"
    : > "$sbin/$aside/.~motrivo-placing"
    mv "$ferri/unins000.dll" "$ferri/$aside/old/"
    cp -R "$tmp/few/." "$ferri/"
    mv "$sbin/2024.fat" "$sbin/$aside/out/"
    case "$2" in
        cut) truncate -s 20 "$sbin/$aside/.~motrivo-journal" ;;
        empty) truncate -s 0 "$sbin/$aside/.~motrivo-journal" ;;
        removed) rm "$sbin/$aside/.~motrivo-journal" ;;
    esac
}
# broken_move ROW WHAT HOW BETWEEN [NAME=VALUE...]: on a fresh scene in the
# folder ROW, the move with the variables given, through adopt (HOW "adopt")
# or ./run.sh (HOW "run"), or "journal:HOW" what journal_move HOW leaves;
# then BETWEEN, steps parted by commas: "-" nothing, "removed" the program
# folder removed, "remade" removed and made again, "fresh" made again by a
# fresh install (the initial password store alone), "store" the user's
# password store put in it, "lose:NAME" the user's deletion of NAME in it,
# "fails" a run whose every call fails, "fault:J" a run whose call J
# fails, "rmdir" a run whose every rmdir fails, or "kill:J[:K]" a run
# killed at its call J (once K entries are removed); then
# plain runs, two at most, until the workshop stands whole in the program
# folder. A password store of the user's that the run says stands against
# the workshop's is kept by the user, who removes the one in build/bin.
broken_move() {
    local row="$1" what="$2" how="$3" between="$4"
    shift 4
    local sbin="$row/tree/build/bin" ferri="$row/Officina Ferri" store="" rc runs at entry
    rm -rf "$row"
    cp -R "$scene" "$row"
    if [[ "$how" == journal:* ]]; then
        journal_move "$row" "${how#journal:}"
    elif [ "$how" = run ]; then
        { snapshot "$sbin"; snapshot "$ferri"; } > "$row/broken.before"
        detached "$row/broken" env PATH="$faults:$PATH" FAULT_CALLS="$row/broken.calls" "$@" \
            MOTRIVO_HOME="$ferri" "$row/tree/run.sh"
    else
        adopt "$row" broken "$@"
    fi
    rc=$?
    case "$how $*" in
        journal:*) ;;
        *KILL*) check "$what: the run was killed" test "$rc" -eq 137 ;;
        *)
            # A hidden folder that cannot be removed once all is in place
            # fails nothing: the run says so, and goes on.
            local installed=yes
            ! grep -q "was not installed" "$row/broken.log" || installed=""
            check "$what: the run fails where it says it did not install, and only there" \
                eval '[ "$rc" -ne 137 ] && { { [ -n "$installed" ] && [ "$rc" -eq 0 ]; } || { [ -z "$installed" ] && [ "$rc" -ne 0 ]; }; }' ;;
    esac
    [ "$how" != adopt ] || told "$what" "$row" "$row/broken.log" "$row/broken.before"
    nothing_lost "$row" "$what"

    local step steps=() n=0 vars said
    IFS=, read -ra steps <<< "$between"
    for step in "${steps[@]}"; do
        n=$((n + 1)) vars=() said=""
        case "$step" in
            -) ;;
            removed) rm -rf "$ferri" ;;
            remade) rm -rf "$ferri" && mkdir "$ferri" ;;
            fresh) rm -rf "$ferri" && mkdir "$ferri" && cp "$tmp/initial.dll" "$ferri/unins000.dll" ;;
            store) store="$tmp/user.dll" && cp "$store" "$ferri/unins000.dll" ;;
            lose:*) rm -r "$ferri/${step#lose:}" ;;
            fails) vars=(FAULT_FROM=1) said="a run whose every call fails" ;;
            fault:*) vars=(FAULT_AT="${step#fault:}") said="a run whose call ${step#fault:} fails" ;;
            rmdir) vars=(FAULT_RMDIR=yes) said="a run whose every rmdir fails" ;;
            kill:*)
                IFS=: read -r _ at entry <<< "$step"
                vars=(KILL_AT="$at" KILL_ENTRY="$entry") said="a run killed at its call $at${entry:+ once $entry entries are removed}" ;;
            *) fail "$what: no such step between the runs: $step" ;;
        esac
        [ -n "$said" ] || continue
        adopt "$row" "between$n" "${vars[@]}"
        rc=$?
        [[ "$step" != kill:* ]] || check "$what, then $said: it was killed" test "$rc" -eq 137
        told "$what, then $said" "$row" "$row/between$n.log" "$row/between$n.before" "$store"
        nothing_lost "$row" "$what, then $said" "$store"
    done

    for runs in 1 2; do
        if [ "$how" = run ]; then
            check "$what: plain run $runs starts the program" run_and_start "$ferri" "$row/tree"
            cp "$tmp/run.log" "$row/plain$runs.log"
        else
            adopt "$row" "plain$runs"
            told "$what: plain run $runs" "$row" "$row/plain$runs.log" "$row/plain$runs.before" "$store"
        fi
        nothing_lost "$row" "$what: plain run $runs" "$store"
        if [ -n "$store" ] && grep -qF "\"$sbin/unins000.dll\" and \"$ferri/unins000.dll\" are not the same" "$row/plain$runs.log"; then
            rm "$sbin/unins000.dll"
            continue
        fi
        all_in "$row" "$store" && [ -z "$(hidden "$row")" ] && break
        [ -n "$store" ] && grep -q "so it was kept" "$row/plain$runs.log" && break
    done
    if [ "$how" = run ]; then
        local f
        for f in "${few[@]}"; do
            check "$what: $f is whole in the program folder" same "$ferri/$f" "$tmp/few/$f"
        done
    else
        check "$what: the program folder holds every file whole, and no more" \
            eval 'if [ -z "$store" ]; then alike "$ferri" "$tmp/few"; else all_in "$row" "$store" && test "$(ls -A "$ferri" | grep -v "^\.~motrivo-move-")" = "$(ls -A "$tmp/few")"; fi'
    fi
    check "$what: build/bin holds the build's own files alone" \
        eval 'test "$(ls -A "$sbin" | grep -v "^\.~motrivo-move-")" = "$(ls -A "$tmp/built")" && alike "$sbin/motrivo" "$tmp/built/motrivo"'
    # A store the user set beside the workshop's leaves the workshop's whole
    # nowhere else but in a hidden folder, which a sentence names.
    local aside
    while IFS= read -r aside; do
        [ -n "$aside" ] || continue
        [ -n "$store" ] && grep -qF "left in \"$aside\" is not all whole" "$row/plain$runs.log" ||
            fail "$what: nothing hidden of the move is left, but $aside is"
    done <<< "$(hidden "$row")"
}
rows="$tmp/rows"
mkdir "$rows"
# in_background ROW ...: broken_move ROW ... as a job, four at most at once,
# what it says in ROW.log, ending with a line saying the row ended.
running=0 scheduled=0
in_background() {
    if [ "$running" -ge 4 ]; then
        wait -n
        running=$((running - 1))
    fi
    (broken_move "$@"; echo "the row ended") > "$1.log" 2>&1 &
    running=$((running + 1)) scheduled=$((scheduled + 1))
}
mkdir "$rows/counted"
cp -R "$scene/." "$rows/counted"
adopt "$rows/counted" move
check "the move of the three names succeeds with the stand-ins" test $? -eq 0
check "and says so" test "$(said "Moved the workshop's files from \"$rows/counted/tree/build/bin\" into \"$rows/counted/Officina Ferri\", the program's folder." "$rows/counted/move.log")" -eq 1
calls="$(cat "$rows/counted/move.calls")"
check "the move of the three names is 13 calls of cp, mv and rm" test "$calls" -eq 13
for ((at = 1; at <= calls; at++)); do
    in_background "$rows/fails-$at" "call $at of the move fails" adopt - FAULT_AT="$at"
    in_background "$rows/killed-$at" "the run is killed at call $at" adopt - KILL_AT="$at"
done
in_background "$rows/killed-after" "the run is killed after its last call" adopt - KILL_AFTER="$calls"
# Inside the removals: the hidden folder of the program folder holds one
# entry, the initial store; the one of build/bin six.
in_background "$rows/killed-11-1" "the run is killed once the initial store set aside is removed" adopt - KILL_AT=11 KILL_ENTRY=1
for entry in 1 2 3 4 5; do
    in_background "$rows/killed-12-$entry" "the run is killed inside the removal of build/bin's hidden folder, after $entry entries" \
        adopt - KILL_AT=12 KILL_ENTRY="$entry"
done
wait
running=0
for ((at = 1; at <= calls; at++)); do
    [ "$(cat "$rows/fails-$at/broken.calls")" -gt "$at" ] || continue
    in_background "$rows/next-$at" "call $at fails, and so does the next" adopt - FAULT_AT="$at $((at + 1))"
    in_background "$rows/from-$at" "every call from $at on fails" adopt - FAULT_FROM="$at"
done
# Stopped while copying, while placing, after setting the initial store
# aside, while taking out of build/bin, and once all is taken out.
for at in 2 5 7 9 11; do
    in_background "$rows/removed-$at" "killed at call $at, the program folder removed" adopt removed KILL_AT="$at"
    in_background "$rows/remade-$at" "killed at call $at, the program folder removed and made again" adopt remade KILL_AT="$at"
    in_background "$rows/store-$at" "killed at call $at, a password store of the user's put in the program folder" adopt store KILL_AT="$at"
done
in_background "$rows/store-12" "killed inside the last removal, a password store of the user's put in the program folder" adopt store KILL_AT=12 KILL_ENTRY=3
# The next run fails at every call, or is killed inside its own removal of
# the hidden folders: after it took the last name out (call 1), the program
# folder's (call 2, one entry), then build/bin's where the stopped run took
# two names out (call 3, five entries deepest first).
in_background "$rows/twice-placing" "killed at call 6, and the next run fails" adopt fails KILL_AT=6
in_background "$rows/twice-undoing" "every call from 6 on fails, and the next run fails" adopt fails FAULT_FROM=6
in_background "$rows/twice-taking" "killed at call 10, and the next run fails" adopt fails KILL_AT=10
for entry in 1 2 3 4; do
    in_background "$rows/again-3-$entry" "killed at call 10, and the next run killed inside its removal of build/bin's hidden folder after $entry entries" \
        adopt "kill:3:$entry" KILL_AT=10
done
in_background "$rows/again-2-1" "killed at call 10, and the next run killed inside its removal of the program folder's hidden folder" adopt kill:2:1 KILL_AT=10
in_background "$rows/again-fault-2" "killed at call 10, and the next run's removal of the program folder's hidden folder fails" adopt fault:2 KILL_AT=10
in_background "$rows/again-fault-3" "killed at call 10, and the next run's removal of build/bin's hidden folder fails" adopt fault:3 KILL_AT=10
for journal in whole cut empty removed; do
    in_background "$rows/journal-$journal" "a move that kept a journal, the journal $journal" journal:$journal -
done
# Stopped while taking the names out (one, two or all three of them), the
# program folder removed, and the next run failing as it puts a name back,
# or at its first copy.
for at in 9 10 11; do
    for ((fault = 1; fault <= at - 7; fault++)); do
        in_background "$rows/back-$at-$fault" "killed at call $at, the program folder removed, and the next run's call $fault fails" \
            adopt "removed,fault:$fault" KILL_AT="$at"
    done
done
# Stopped once the year archive was taken out, then the user's deletion of
# a file in the program folder, and the next run killed at each call up to
# the take-out: the password store, still in build/bin, is copied (call 1)
# and placed (2), then it and the attachments are taken out (3, 4). Or the
# year archive, whose one copy is then in build/bin's hidden folder: put
# back (1), then taken out (4) once placed.
for at in 1 2 3 4; do
    in_background "$rows/lose-store-$at" "killed at call 9, the password store deleted in the program folder, and the next run killed at its call $at" \
        adopt "lose:unins000.dll,kill:$at" KILL_AT=9
done
for at in 1 4; do
    in_background "$rows/lose-year-$at" "killed at call 9, the year archive deleted in the program folder, and the next run killed at its call $at" \
        adopt "lose:2024.fat,kill:$at" KILL_AT=9
done
# Stopped late in the move, the program folder made again by a fresh install.
for at in 10 11 12; do
    in_background "$rows/fresh-$at" "killed at call $at, the program folder made again by a fresh install" adopt fresh KILL_AT="$at"
done
# An rmdir of a hidden folder that fails: the next plain run removes what
# is left, and says nothing of a stopped move, since none stopped.
in_background "$rows/rmdir" "every rmdir of the move fails" adopt - FAULT_RMDIR=yes
in_background "$rows/rmdir-next" "killed at call 10, and every rmdir of the next run fails" adopt rmdir KILL_AT=10
wait
for log in "$rows"/*.log; do
    if grep -q '^FAIL' "$log"; then
        cat "$log"
        failures=$((failures + $(grep -c '^FAIL' "$log")))
    fi
done
check "every row of the move's steps ran to its end" \
    test "$(grep -lx "the row ended" "$rows"/*.log | wc -l)" -eq "$scheduled"
for log in "$rows/rmdir/plain1.log" "$rows/rmdir-next/plain1.log"; do
    check "a run after one that could not remove a hidden folder says nothing stopped" lacks "stopped while moving" "$log"
done
broken_move "$rows/run-next" "./run.sh: taking the second file out fails, and so does the next step" run - FAULT_AT="9 10"
broken_move "$rows/run-killed" "./run.sh is killed while the copies are put in place" run - KILL_AT=6

# paused ROW: waits until a call of the row's move has paused, at most 30 s.
paused() {
    local i
    for ((i = 0; i < 300; i++)); do
        [ ! -e "$1/pause/paused" ] || return 0
        sleep 0.1
    done
    return 1
}

# Two ./run.sh at once on the same folders: while the first is paused in
# its move, the second changes nothing and says that another install is
# under way; the first then ends its move and starts the program.
row="$rows/two-runs"
cp -R "$scene" "$row"
mkdir "$row/pause"
MOTRIVO_HOME="$row/Officina Ferri" PATH="$faults:$PATH" FAULT_CALLS="$row/first.calls" PAUSE_AT=5 \
    PAUSE_DIR="$row/pause" "$row/tree/run.sh" > "$row/first.log" 2>&1 &
program=$!
check "two runs at once: the first pauses in its move" paused "$row"
{ snapshot "$row/tree/build/bin"; snapshot "$row/Officina Ferri"; } > "$row/second.before"
rm -f "$tmp/cmake-calls"
MOTRIVO_HOME="$row/Officina Ferri" timeout 30 "$row/tree/run.sh" > "$row/second.out" 2> "$row/second.err"
rc=$?
check "two runs at once: the second fails" test "$rc" -ne 0 -a "$rc" -ne 124
check "two runs at once: the second says another install is under way" grep -qxF \
    "Another ./run.sh is installing Motrivo from \"$row/tree/build\" at this moment, so this one changed nothing: once it has started the program, run ./run.sh again if need be." \
    "$row/second.err"
check "two runs at once: the second says nothing else" test "$(wc -l < "$row/second.err")" -eq 1 -a ! -s "$row/second.out"
check "two runs at once: the second changed neither folder" \
    test "$(snapshot "$row/tree/build/bin"; snapshot "$row/Officina Ferri")" = "$(cat "$row/second.before")"
check "two runs at once: the second installed nothing" not_installed
touch "$row/pause/go"
check "two runs at once: the first ends its move and starts the program" started "$row/Officina Ferri" "$row/first.log"
check "two runs at once: the first moved every file" all_in "$row"
check "two runs at once: the first says so" grep -qxF \
    "Moved the workshop's files from \"$row/tree/build/bin\" into \"$row/Officina Ferri\", the program's folder." "$row/first.log"

# A rename into place never replaces a name that is there: a file the user
# puts under a name just before the move's copy is renamed there stays, and
# the move is undone, saying which file stood in its way.
row="$rows/no-replace"
cp -R "$scene" "$row"
mkdir "$row/pause"
printf 'the user'"'"'s own year archive' > "$row/user.fat"
cp "$row/user.fat" "$row/Officina Ferri/2024.fat"
{ snapshot "$row/tree/build/bin"; snapshot "$row/Officina Ferri"; } > "$row/with-user.before"
rm "$row/Officina Ferri/2024.fat"
adopt "$row" paused PAUSE_AT=4 PAUSE_DIR="$row/pause" &
check "a name taken during the move: the move pauses as it places its first copy" paused "$row"
cp "$row/user.fat" "$row/Officina Ferri/2024.fat"
touch "$row/pause/go"
wait $!
check "a name taken during the move: the run fails" test $? -eq 1
check "a name taken during the move: the user's file stays" same "$row/Officina Ferri/2024.fat" "$row/user.fat"
check "a name taken during the move: the run says the name was taken" grep -qxF \
    "\"$row/Officina Ferri/.~motrivo-move-*/new/2024.fat\" cannot be moved to \"$row/Officina Ferri/2024.fat\": a file of that name is already there." \
    <(sed 's/move-....../move-*/' "$row/paused.log")
told "a name taken during the move" "$row" "$row/paused.log" "$row/with-user.before"
nothing_lost "$row" "a name taken during the move"

# A file that cannot be read, by a user who is not root: the run names it,
# rather than call it other than its copy; once it can be read, one plain
# run ends the move. unreadable ROW WHAT FILE STATUS SENTENCE: on the row's
# folders, given to that user, FILE made unreadable; the run as that user
# ends with STATUS and says SENTENCE.
unreadable() {
    local row="$1" what="$2" file="$3" status="$4" sentence="$5"
    [ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$row"
    chmod 000 "$file"
    { snapshot "$row/tree/build/bin"; snapshot "$row/Officina Ferri"; } > "$row/unreadable.before"
    as_user env PATH="$tmp/quick:$faults:$PATH" FAULT_CALLS="$row/unreadable.calls" \
        bash -c 'source "$1/scripts/setup.sh"; adopt_build_files "$1/build" "$2"' \
        adopt "$row/tree" "$row/Officina Ferri" > "$row/unreadable.log" 2>&1
    check "$what: the run ends with $status" test $? -eq "$status"
    check "$what: the run names it" grep -qxF "$sentence" "$row/unreadable.log"
    check "$what: it is not called other than its copy" \
        eval 'lacks "not the same" "$row/unreadable.log" && lacks "not all whole" "$row/unreadable.log"'
    told "$what" "$row" "$row/unreadable.log" "$row/unreadable.before"
    chmod 644 "$file"
    adopt "$row" plain1
    told "$what, then read: plain run 1" "$row" "$row/plain1.log" "$row/plain1.before"
    nothing_lost "$row" "$what, then read: plain run 1"
    check "$what, then read: one plain run ends the move" eval 'all_in "$row" && [ -z "$(hidden "$row")" ]'
}
# A file of build/bin whose copy stands in the program folder: nothing
# changes until it can be read.
row="$rows/unreadable-bin"
cp -R "$scene" "$row"
cp "$row/tree/build/bin/2024.fat" "$row/Officina Ferri/2024.fat"
unreadable "$row" "a file of build/bin that cannot be read" "$row/tree/build/bin/2024.fat" 1 \
    "\"$row/tree/build/bin/2024.fat\" cannot be read, so neither folder was changed and Motrivo was not installed: let the user who runs ./run.sh read it, and run ./run.sh again."
# A file a move took out of build/bin, the run stopped before removing it:
# its hidden folder stays until it can be read.
row="$rows/unreadable-hidden"
cp -R "$scene" "$row"
adopt "$row" broken KILL_AT=11
aside="$(find "$row/tree/build/bin" -maxdepth 1 -name '.~motrivo-move-*')"
unreadable "$row" "a file a stopped move took out of build/bin that cannot be read" "$aside/out/2024.fat" 0 \
    "\"$aside/out/2024.fat\" cannot be read, so what a move of the workshop's files left in \"$aside\" was kept: let the user who runs ./run.sh read it, and run ./run.sh again."

# Into a program folder without archives they are moved; the build's own
# files, the executable, the manual and the chime, stay. What a move of an
# earlier kind, with no journal, left aside in either folder under a name
# no user gives a file goes once each file in it stands whole in its place
# (a part copy, an old copy); a file in build/bin's that stands nowhere else
# is put back and moved with the rest; one in the program folder's stays,
# and run.sh says so. It says in one line that the earlier move is finished.
bianchi="$tmp/Officina Bianchi"
mkdir -p "$bianchi/.~motrivo-move-a1B2c3/new" "$bin/.~motrivo-move-d4E5f6" \
    "$bianchi/.~motrivo-move-m4N5o6/new" "$bin/.~motrivo-move-p7Q8r9"
: > "$bianchi/.~motrivo-move-a1B2c3/new/Magazzino.pro"
cp "$tmp/workshop/2023.lav" "$bin/.~motrivo-move-d4E5f6/"
printf 'the only copy of the quotes' > "$bianchi/.~motrivo-move-m4N5o6/new/Preventivi.pro"
printf 'the only copy of the job cards of 2021' > "$bin/.~motrivo-move-p7Q8r9/2021.lav"
check "run.sh moves the workshop's files and starts the program" run_and_start "$bianchi"
check "the part copy left in the program folder goes" test ! -e "$bianchi/.~motrivo-move-a1B2c3"
check "the old copies left in build/bin go" test ! -e "$bin/.~motrivo-move-d4E5f6"
check "nothing of them is moved" test ! -e "$bianchi/.~motrivo-move-d4E5f6"
check "a copy whole nowhere else stays in the program folder" \
    test "$(cat "$bianchi/.~motrivo-move-m4N5o6/new/Preventivi.pro")" = "the only copy of the quotes"
check "run.sh says it kept it" grep -qxF \
    "What a move of the workshop's files left in \"$bianchi/.~motrivo-move-m4N5o6\" is not all whole in \"$bin\" or in \"$bianchi\", so it was kept: look into it, and remove it once nothing in it is needed." \
    "$tmp/run.log"
check "a copy in build/bin whole nowhere else is moved into the program folder" \
    test "$(cat "$bianchi/2021.lav")" = "the only copy of the job cards of 2021"
check "and its hidden folder goes" test ! -e "$bin/.~motrivo-move-p7Q8r9" -a ! -e "$bin/2021.lav"
rm -r "$bianchi/.~motrivo-move-m4N5o6"
for f in "${workshop[@]}"; do
    check "$f is moved into the program folder" same "$bianchi/$f" "$tmp/workshop/$f"
    check "$f is no longer in the build tree" test ! -e "$bin/$f"
done
check "the attachments folder is moved whole" test ! -e "$bin/Documenti_Allegati"
for f in motrivo Avviso.mp3 Guida.pdf; do
    check "the build's $f stays in the build tree" test -f "$bin/$f"
done
check "nothing hidden is left in build/bin" test -z "$(find "$bin" -name '.~motrivo-move-*')"
check "the installed manual" same "$bianchi/Guida.pdf" "$build/bin/Guida.pdf"
check "run.sh says so in one line naming both folders" test "$(grep -c "workshop's files" "$tmp/run.log")" -eq 2 -a \
    "$(said "An earlier ./run.sh stopped while moving the workshop's files out of \"$bin\": the move was finished, and they are all in \"$bianchi\", the program's folder." "$tmp/run.log")" -eq 1

# Without MOTRIVO_HOME the folder is ~/Motrivo.
check "the default folder is ~/Motrivo" \
    test "$(unset MOTRIVO_HOME; source "$src/scripts/setup.sh"; program_home)" = "$HOME/Motrivo"

# A MOTRIVO_HOME that cannot be the program's folder: run.sh stops with a
# sentence before it installs, builds or changes anything.
printf 'not a folder' > "$tmp/afile"
bad() {
    local folder="$1" sentence="$2"
    rm -f "$tmp/cmake-calls"
    MOTRIVO_HOME="$folder" timeout 30 "$tree/run.sh" > "$tmp/out" 2> "$tmp/err"
    local rc=$?
    check "run.sh with MOTRIVO_HOME=$folder fails" test "$rc" -ne 0
    check "run.sh with MOTRIVO_HOME=$folder says: $sentence" grep -qF "$sentence" "$tmp/err"
    check "run.sh with MOTRIVO_HOME=$folder does nothing else" test ! -e "$tmp/cmake-calls" -a ! -e "$called"
    check "the file in its place is kept" test "$(cat "$tmp/afile")" = "not a folder"
}
bad "$tmp/afile" "Motrivo cannot be installed in \"$tmp/afile\": it is a file, not a folder."
ln -s "$tmp/nowhere" "$tmp/alink"
bad "$tmp/alink" "Motrivo cannot be installed in \"$tmp/alink\": it is a link to \"$tmp/nowhere\", which is not a folder."
check "no folder appeared for the link" test ! -e "$tmp/nowhere"
bad "$tmp/afile/Motrivo" "\"$tmp/afile\" is a file, so the folder cannot be created."
check "no folder appeared" test ! -e "$tmp/afile/Motrivo"
# A backslash makes cmake --install read the path as other folders; a line
# break would cut the desktop entry's Exec line in two.
bad "$tmp/Officina\\Neri" "Motrivo cannot be installed in \"$tmp/Officina\\Neri\": the install cannot take a path with a backslash."
check "no folder appeared for the backslash" test ! -e "$tmp/Officina\\Neri" -a ! -e "$tmp/Officina"
bad "$tmp/Officina"$'\n'"Neri" "the install cannot take a path with a line break."
check "no folder appeared for the line break" test ! -e "$tmp/Officina"$'\n'"Neri"

# A folder inside the build folder would be deleted with the build, and a
# move into a folder inside build/bin moves it into itself: refused with a
# sentence before anything changes, whether the folder is still to be made,
# is there and empty, is build/bin itself or the build folder, is reached
# through a link, or holds what a run before this check moved into it.
ln -s "$bin/Officina" "$tmp/Officina Link"
in_build() {
    local folder="$1" what="$2"
    snapshot "$tree/build" > "$tmp/build.before"
    bad "$folder" "Motrivo cannot be installed in \"$folder\": it is inside the build folder \"$tree/build\", and removing the build would delete the workshop's files with it."
    check "$what: the build folder is unchanged" test "$(snapshot "$tree/build")" = "$(cat "$tmp/build.before")"
}
cp -R "$tmp/workshop/." "$bin/"
in_build "$bin/Officina" "a folder to be made in build/bin"
check "no folder appeared in build/bin" test ! -e "$bin/Officina"
mkdir "$bin/Officina"
in_build "$bin/Officina" "an empty folder in build/bin"
in_build "$tmp/Officina Link" "a link to a folder in build/bin"
in_build "$bin" "build/bin itself"
in_build "$tree/build" "the build folder"
in_build "$tree/build/Officina" "a folder in the build folder"
for f in "$tmp"/workshop/* "$bin/Officina"; do
    rm -r "${bin:?}/${f##*/}"
done
cp -R "$tmp/workshop" "$bin/Officina"
in_build "$bin/Officina" "a folder in build/bin a run before moved the workshop's files into"
check "the sentence is not that both folders hold them" lacks "both in" "$tmp/err"

# build/bin and the program folder are never one folder, through a link
# either way: a program folder that leads to build/bin is inside the build
# folder; a build/bin that leads to the program folder, or into it, is
# refused alike, before anything changes.
ln -s "$bin" "$tmp/Officina Bin"
in_build "$tmp/Officina Bin" "a link to build/bin"
linked="$tmp/linked"
mkdir -p "$linked/tree/scripts" "$linked/tree/build" "$linked/Officina Viola/bin"
cp "$tree/run.sh" "$linked/tree/run.sh"
cp "$tree/scripts/setup.sh" "$linked/tree/scripts/setup.sh"
cp -R "$tmp/workshop/." "$linked/Officina Viola/"
for target in "$linked/Officina Viola" "$linked/Officina Viola/bin"; do
    ln -sfn "$target" "$linked/tree/build/bin"
    snapshot "$linked" > "$tmp/linked.before"
    rm -f "$tmp/cmake-calls"
    MOTRIVO_HOME="$linked/Officina Viola" timeout 30 "$linked/tree/run.sh" > "$tmp/out" 2> "$tmp/err"
    rc=$?
    what="build/bin a link to $target"
    check "$what: run.sh fails" test "$rc" -ne 0 -a "$rc" -ne 124
    check "$what: run.sh says so in one sentence naming both folders" grep -qxF \
        "Motrivo cannot be installed in \"$linked/Officina Viola\": it and \"$linked/tree/build/bin\", where the program is built, are one folder through a link, or one inside the other, so the workshop's files could not be told from the build's. Set MOTRIVO_HOME to a folder the program may use." \
        "$tmp/err"
    check "$what: nothing changed" test "$(snapshot "$linked")" = "$(cat "$tmp/linked.before")"
    check "$what: nothing was built or installed" test ! -e "$tmp/cmake-calls"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install: every check passed"
