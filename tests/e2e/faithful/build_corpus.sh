#!/bin/sh
# Builds the faithful conversion of every script of a corpus: each script goes
# through run_faithful_e2e.sh (convert with --faithful, build with Qt 6 through
# CMake and with qmake of Qt 5 and Qt 6, open every form offscreen), builds
# without optimisation at the lowest priority, and one line per script and
# build goes to OUT/results.tsv: script, dialogs, build, result, seconds, and
# the warning lines ("warning:", from uic or the compiler) of the build log and
# the QWidget or Cannot lines of the program's errors. A result is "ok" only with no such line.
#
# Usage: build_corpus.sh MORVANE-CONVERT OUT [SCRIPT|FOLDER]...
#   A folder stands for its .rc, .rc2, .dlg and .Rc files, smallest first;
#   without any, ../shared/corpus beside the source tree.
# Settings: CORPUS_BUILDS (default "cmake6 qmake5 qmake6"); CORPUS_MAIN=app
#   builds the project's own main.cpp and checks that it starts, =both does
#   the harness and then the own main.cpp (see run_faithful_e2e.sh);
#   CORPUS_UNITY=0 builds one file at a time, without precompiled headers;
#   CORPUS_CMAKE_ARGS and CORPUS_QMAKE_ARGS add arguments. Builds already recorded as ok in OUT/results.tsv are
#   not run again; CORPUS_KEEP=1 keeps each build folder.
set -eu
convert=$(realpath "$1")
out=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
if [ "$#" -eq 0 ]; then
    set -- "$here/../../../../shared/corpus"
fi
builds=${CORPUS_BUILDS:-cmake6 qmake5 qmake6}
main=${CORPUS_MAIN:-harness}
# CMake compiles the forms in batches (a unity build), since parsing Qt's
# headers once per form dominates an unoptimised build.
unity="-DCMAKE_UNITY_BUILD=ON"
# qmake has no unity build: the common Qt headers are precompiled instead.
pch="CONFIG+=precompile_header PRECOMPILED_HEADER=$here/corpus_pch.h"
if [ "${CORPUS_UNITY:-1}" = 0 ]; then
    unity=""
    pch=""
fi
mkdir -p "$out"
results=$out/results.tsv
if [ ! -f "$results" ]; then
    printf 'script\tdialogs\tbuild\tresult\tseconds\twarnings\n' >"$results"
fi

# The scripts, folders expanded smallest first.
list() {
    for item in "$@"; do
        if [ -d "$item" ]; then
            find "$item" -maxdepth 1 -type f \( -name '*.rc' -o -name '*.rc2' -o -name '*.dlg' -o -name '*.Rc' \) \
                -printf '%s %p\n' | sort -n | cut -d' ' -f2-
        else
            echo "$item"
        fi
    done
}

# The result lines one build gives: the harness, the application, or both.
tags() {
    case $main in
    app) echo "$1-app" ;;
    both) echo "$1 $1-app" ;;
    *) echo "$1" ;;
    esac
}

list "$@" | while IFS= read -r script; do
    name=$(basename "$script")
    todo=""
    for kind in $builds; do
        for tag in $(tags "$kind"); do
            if ! grep -q "^$name	[0-9]*	$tag	ok	" "$results"; then
                todo="$todo $kind"
                break
            fi
        done
    done
    [ -n "$todo" ] || continue
    work=$out/$name
    log=$out/$name.log
    MORVANE_E2E_BUILDS=$todo \
        MORVANE_E2E_QMAKE_ARGS="CONFIG+=debug QMAKE_CXXFLAGS_DEBUG=-O0 $pch ${CORPUS_QMAKE_ARGS:-}" \
        MORVANE_E2E_CMAKE_ARGS="$unity ${CORPUS_CMAKE_ARGS:-}" \
        MORVANE_E2E_MAIN=$main MORVANE_E2E_WRAP="nice -n 19" \
        sh "$here/run_faithful_e2e.sh" "$convert" "$script" "$work" "$here" </dev/null >"$log" 2>&1 || true
    dialogs=$(sed -n 's/^dialogs //p' "$log")
    for tag in $(for kind in $todo; do tags "$kind"; done); do
        line=$(grep "^$tag \(ok\|failed\)" "$log" || true)
        if [ -z "$line" ]; then
            result="failed(convert)"
            seconds=0
        else
            result=$(echo "$line" | cut -d' ' -f2)
            seconds=$(echo "$line" | cut -d' ' -f3 | tr -d s)
        fi
        warnings=$(cat "$work/$tag.log" "$work/$tag.err" 2>/dev/null |
            grep -ci 'warning:\|QWidget\|Cannot' || true)
        if [ "$result" = ok ] && [ "$warnings" -ne 0 ]; then
            result=warned
        fi
        # One line per script and build: a new run replaces the old line.
        awk -F '\t' -v n="$name" -v t="$tag" '!($1 == n && $3 == t)' "$results" >"$results.new"
        printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "${dialogs:-?}" "$tag" "$result" "$seconds" "$warnings" >>"$results.new"
        mv "$results.new" "$results"
        printf '%s %s %s %ss\n' "$name" "$tag" "$result" "$seconds"
        # The next run of this script starts from a clean folder: keep what a fault left.
        if [ "$result" != ok ]; then
            mkdir -p "$out/faults"
            cat "$log" "$work/$tag.log" "$work/$tag.err" >"$out/faults/$name.$tag.txt" 2>/dev/null || true
        fi
    done
    if [ "${CORPUS_KEEP:-}" != 1 ]; then
        for kind in $todo; do
            if ! grep -q "^$name	[0-9]*	${kind}[-a-z]*	\(failed\|warned\)" "$results"; then
                rm -rf "${work:?}/$kind"
            fi
        done
    fi
done
