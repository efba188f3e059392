#!/usr/bin/env bash
# The layers of src/, checked on the sources rather than trusted to habit.
# The folders are named lowest first; a file may include headers of its own
# folder and of the folders before it, never of one after it, so that the
# includes can form no circle. The first folder is the QtCore-only core: its
# own target builds against Qt6::Core alone, and here it may name no other
# Qt module either (a header that compiles there could still pull one in
# through a path the build does not see).
# Usage: check-layers.sh <src folder> <folder>...   (lowest first)
#        check-layers.sh --self-test
set -uo pipefail

check() {
    local src="$1"; shift
    local folders=("$@") failed=0 i
    for ((i = 0; i < ${#folders[@]}; i++)); do
        [ -d "$src/${folders[i]}" ] || { echo "${folders[i]}: no such folder under $src"; failed=1; continue; }
        # One pass over the folder's includes: a quoted header whose first
        # folder comes later in the order, or, in the core, a Qt module's
        # header other than QtCore's.
        grep -rnHE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$src/${folders[i]}" |
            awk -v src="$src/" -v index_="$i" -v order="${folders[*]}" '
                BEGIN { n = split(order, f, " "); for (k = 1; k <= n; k++) rank[f[k]] = k - 1 }
                {
                    split($0, part, ":"); file = part[1]; line = part[2]
                    sub("^" src, "", file)
                    if (match($0, /include[[:space:]]*"[^"]*"/)) {
                        header = substr($0, RSTART, RLENGTH); sub(/include[[:space:]]*"/, "", header); sub(/"$/, "", header)
                        top = header; sub(/^(\.\.\/)*/, "", top); sub(/\/.*/, "", top)
                        if (index(header, "/") && (top in rank) && rank[top] > index_) {
                            print file ":" line ": includes " header ", above " f[index_ + 1]; bad = 1
                        }
                    } else if (index_ == 0 && match($0, /<Qt[A-Za-z]*\/[^>]*>/)) {
                        header = substr($0, RSTART, RLENGTH)
                        if (header !~ /^<QtCore\//) { print file ":" line ": includes " header ", which is not QtCore"; bad = 1 }
                    }
                }
                END { exit bad }' || failed=1
    done
    return $failed
}

self_test() {
    local tmp out folders=(core ui reports designs shell registries app) i j expected
    tmp=$(mktemp -d) || return 1
    trap 'rm -rf "$tmp"' RETURN
    # A clean tree: each folder includes its own headers and every folder below.
    for ((i = 0; i < ${#folders[@]}; i++)); do
        mkdir -p "$tmp/${folders[i]}"
        printf '#include "a.h"\n#include <QtCore/QString>\n' >"$tmp/${folders[i]}/a.cpp"
        : >"$tmp/${folders[i]}/a.h"
        for ((j = 0; j < i; j++)); do
            printf '#include "%s/a.h"\n#include <QtWidgets/QWidget>\n' "${folders[j]}" >>"$tmp/${folders[i]}/a.cpp"
        done
    done
    if ! out=$(check "$tmp" "${folders[@]}"); then
        echo "self-test: a clean tree was refused:"; echo "$out"; return 1
    fi
    # An upward include planted in every folder, to the next one and to the top.
    for ((i = 0; i + 1 < ${#folders[@]}; i++)); do
        printf '#include "%s/a.h"\n#include "../%s/a.h"\n' "${folders[i + 1]}" "${folders[-1]}" >"$tmp/${folders[i]}/up.h"
    done
    printf '#include <QtWidgets/QWidget>\n' >"$tmp/core/widget.cpp"
    if out=$(check "$tmp" "${folders[@]}"); then
        echo "self-test: breaches passed unnoticed"; return 1
    fi
    local expected_lines=("core/widget.cpp:1: includes <QtWidgets/QWidget>, which is not QtCore")
    for ((i = 0; i + 1 < ${#folders[@]}; i++)); do
        expected_lines+=("${folders[i]}/up.h:1: includes ${folders[i + 1]}/a.h, above ${folders[i]}")
        expected_lines+=("${folders[i]}/up.h:2: includes ../${folders[-1]}/a.h, above ${folders[i]}")
    done
    for expected in "${expected_lines[@]}"; do
        if ! grep -qxF "$expected" <<<"$out"; then
            echo "self-test: missing \"$expected\" in:"; echo "$out"; return 1
        fi
    done
    if [ "$(wc -l <<<"$out")" -ne "${#expected_lines[@]}" ]; then
        echo "self-test: more reported than planted:"; echo "$out"; return 1
    fi
    echo "self-test passed"
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
else
    check "$@" && echo "layers kept"
fi
