#!/usr/bin/env bash
# The layers of src/, checked on the sources rather than trusted to habit:
#   - no file of src/common includes a header of src/app, src/shell or a
#     section folder (common is what the sections share, so an arrow back up
#     would tie every section to that one);
#   - the QtCore-only rules named after --rules include only one another and
#     QtCore (their own target builds against Qt6::Core alone; this keeps a
#     header such as seam.h, which compiles there, from pulling dialogs in).
# Usage: check-layers.sh <src folder> [--rules file...]
#        check-layers.sh --self-test
set -uo pipefail

readonly UPPER='app|shell|registries|warehouse|jobcards|quotes|transport|invoices|vehicles|reports'

check() {
    local src="$1"; shift
    local rules=()
    if [ "${1:-}" = "--rules" ]; then shift; rules=("$@"); fi
    local failed=0 file line text header

    while IFS=: read -r file line text; do
        header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$text")
        echo "${file#"$src"/}:$line: includes $header, above src/common"
        failed=1
    done < <(grep -rnHE --include='*.h' --include='*.cpp' \
                 "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\.\./)*($UPPER)/" "$src/common")

    local r base
    for r in "${rules[@]}"; do
        while IFS=: read -r line text; do
            header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]*[>"]).*/\1/' <<<"$text")
            case "$header" in
                \"*\")
                    base=$(basename "${header//\"/}")
                    # A here-string, not a pipe: grep -q stops at the first match,
                    # and under pipefail the writer's broken pipe would fail the
                    # test now and then.
                    if ! grep -qxF "$base" <<<"$(printf '%s\n' "${rules[@]}")"; then
                        echo "common/$r:$line: includes $base, which is not one of the QtCore-only rules"
                        failed=1
                    fi ;;
                \<Qt*/*\>)
                    if [[ "$header" != \<QtCore/* ]]; then
                        echo "common/$r:$line: includes $header, which is not QtCore"
                        failed=1
                    fi ;;
            esac
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$src/common/$r")
    done
    return $failed
}

self_test() {
    local tmp out
    tmp=$(mktemp -d) || return 1
    trap 'rm -rf "$tmp"' RETURN
    mkdir -p "$tmp/common"
    printf '#include "text.h"\n#include <QString>\n' >"$tmp/common/text.cpp"
    printf '#include <QtCore/QString>\n' >"$tmp/common/text.h"
    printf '#include "seam.h"\n#include "widgets.h"\n' >"$tmp/common/seam.cpp"
    if ! out=$(check "$tmp" --rules text.cpp text.h); then
        echo "self-test: a clean tree was refused:"; echo "$out"; return 1
    fi
    printf '#include "text.h"\n#include "shell/shareddialogs.h"\n' >"$tmp/common/editor.cpp"
    printf '#include "../warehouse/magazzino.h"\n' >"$tmp/common/editor.h"
    printf '#include "text.h"\n#include "seam.h"\n#include <QtWidgets/QWidget>\n' >"$tmp/common/text.cpp"
    if out=$(check "$tmp" --rules text.cpp text.h); then
        echo "self-test: breaches passed unnoticed"; return 1
    fi
    local expected
    for expected in "common/editor.cpp:2: includes shell/shareddialogs.h, above src/common" \
                    "common/editor.h:1: includes ../warehouse/magazzino.h, above src/common" \
                    "common/text.cpp:2: includes seam.h, which is not one of the QtCore-only rules" \
                    "common/text.cpp:3: includes <QtWidgets/QWidget>, which is not QtCore"; do
        if ! grep -qxF "$expected" <<<"$out"; then
            echo "self-test: missing \"$expected\" in:"; echo "$out"; return 1
        fi
    done
    echo "self-test passed"
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
else
    check "$@" && echo "layers kept"
fi
