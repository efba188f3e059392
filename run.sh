#!/usr/bin/env bash
# Installs what is missing, builds the program and its password store, and starts it.
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing
build build motrivo
exec build/bin/motrivo
