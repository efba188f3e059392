#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it into its own
# folder and starts it from there. The folder is MOTRIVO_HOME, by default
# ~/Motrivo: the workshop's archives, settings, attachments, logo and password
# store live in it, away from the build tree, and an install never touches
# them. Those an earlier ./run.sh left in build/bin are moved into it first,
# all or nothing. A folder inside build/ is refused: removing the build would
# delete it; so is one that build/bin leads to. One ./run.sh installs at a
# time: a second one meanwhile stops before it changes anything.
# The program is installed without its debug information.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/setup.sh"
home="$(program_home "$here/build")" || exit 1
one_install_at_a_time "$here/build" || exit 1
cd "$here"
install_missing
build build motrivo
adopt_build_files "$here/build" "$home" || exit 1
cmake --install build --prefix "$home" --strip
# The program runs on without the lock.
exec {install_lock}>&-
exec "$home/motrivo"
