#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing
build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 180 -j"$(nproc)"
