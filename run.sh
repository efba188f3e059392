#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it into its own
# folder and starts it from there. The folder is MOTRIVO_HOME, by default
# ~/Motrivo: the workshop's archives, settings, attachments, logo and password
# store live in it, away from the build tree, and an install never touches
# them.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/setup.sh"
home="$(program_home)" || exit 1
cd "$here"
install_missing
build build motrivo
cmake --install build --prefix "$home"
exec "$home/motrivo"
