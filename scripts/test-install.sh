#!/usr/bin/env bash
# The program's install into a folder of its own, as ./run.sh does it, on the
# already-built tree: run.sh installs into an empty MOTRIVO_HOME and starts
# the program there; a second run keeps what the workshop saved (archives,
# settings, attachments, logo, its own password) and puts back what is ours;
# a MOTRIVO_HOME that is a file or cannot be created stops run.sh with a
# sentence before anything changes.
#
# run.sh runs with stand-ins on PATH: dpkg-query finds every package
# installed, apt-get and sudo only record that they were called, and cmake
# installs the tree under test instead of configuring and building one.
#
# Usage: test-install.sh <source folder> <build folder> <cmake> <mkpasswordstore>
set -uo pipefail

src="$1" build="$2" real_cmake="$3" mkstore="$4"
tmp="$(mktemp -d)"
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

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

export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen
export PATH="$stubs:$PATH"
entry="$XDG_DATA_HOME/applications/motrivo.desktop"

# run_and_start FOLDER: ./run.sh with MOTRIVO_HOME=FOLDER; true once the
# program runs from FOLDER's executable, which is then ended.
run_and_start() {
    local folder="$1"
    MOTRIVO_HOME="$folder" "$src/run.sh" > "$tmp/run.log" 2>&1 &
    program=$!
    local i
    for ((i = 0; i < 600; i++)); do
        if [ "$(readlink "/proc/$program/exe" 2>/dev/null)" = "$folder/motrivo" ]; then
            kill "$program"
            wait "$program" 2>/dev/null
            program=""
            return 0
        fi
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    cat "$tmp/run.log"
    [ -n "$program" ] && kill "$program" 2>/dev/null
    program=""
    return 1
}

same() { cmp -s "$1" "$2"; }

# A first run into an empty folder.
home="$tmp/Officina Rossi"
mkdir "$home"
check "run.sh starts the program from the new folder" run_and_start "$home"
check "the executable" test -x "$home/motrivo"
check "the chime" same "$home/Avviso.mp3" "$src/resources/sounds/Avviso.mp3"
check "the manual" same "$home/Guida.pdf" "$build/bin/Guida.pdf"
check "the icon" same "$home/motrivo.svg" "$src/resources/desktop/motrivo.svg"
"$mkstore" "$tmp/initial.dll"
check "the password store holds the initial password" same "$home/unins000.dll" "$tmp/initial.dll"
check "the desktop entry" test -f "$entry"
for line in "Type=Application" "Name=Motrivo" "Exec=\"$home/motrivo\"" "Icon=$home/motrivo.svg" "Categories=Office;"; do
    check "the desktop entry says $line" grep -qxF "$line" "$entry"
done
check "nothing was installed from the package lists" test ! -e "$called"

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

# Without MOTRIVO_HOME the folder is ~/Motrivo.
check "the default folder is ~/Motrivo" \
    test "$(unset MOTRIVO_HOME; source "$src/scripts/setup.sh"; program_home)" = "$HOME/Motrivo"

# A MOTRIVO_HOME that cannot be the program's folder: run.sh stops with a
# sentence before it installs, builds or changes anything.
printf 'not a folder' > "$tmp/afile"
bad() {
    local folder="$1" sentence="$2"
    rm -f "$tmp/cmake-calls"
    MOTRIVO_HOME="$folder" "$src/run.sh" > "$tmp/out" 2> "$tmp/err"
    local rc=$?
    check "run.sh with MOTRIVO_HOME=$folder fails" test "$rc" -ne 0
    check "run.sh with MOTRIVO_HOME=$folder says: $sentence" grep -qF "$sentence" "$tmp/err"
    check "run.sh with MOTRIVO_HOME=$folder does nothing else" test ! -e "$tmp/cmake-calls" -a ! -e "$called"
    check "the file in its place is kept" test "$(cat "$tmp/afile")" = "not a folder"
}
bad "$tmp/afile" "Motrivo cannot be installed in \"$tmp/afile\": it is a file, not a folder."
bad "$tmp/afile/Motrivo" "\"$tmp/afile\" is a file, so the folder cannot be created."
check "no folder appeared" test ! -e "$tmp/afile/Motrivo"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install: every check passed"
