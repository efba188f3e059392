#!/usr/bin/env bash
# Installs what is missing, builds and starts Motrivo.
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing
build build
exec build/bin/motrivo
