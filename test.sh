#!/usr/bin/env bash
# Installs what is missing, builds everything in the test build (assertions on,
# warnings as errors) and runs every test, then each fuzz target for a few
# seconds from its corpus.
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing
build build-test all -DMOTRIVO_STRICT=ON
cd build-test
ctest --output-on-failure -j"$(nproc)"
cd ..
scripts/fuzz.sh
