#!/bin/sh
# Converts a script with --faithful, builds the project with CMake around
# the probe (probe_main.cpp), runs it offscreen once per expected printout
# and compares. The expected folder holds `arguments` (one line: options for
# morvane-convert before the script, where @SOURCE@ stands for the source
# tree's tests folder), `probe` (one line: the probe's options) and one
# printout per locale, named <locale>.txt.
# Arguments: morvane-convert, the script, a scratch folder, the probe's
# folder, the expected folder, the tests folder.
set -eu
convert=$1
script=$2
work=$3
probe=$4
expected=$5
tests=$6

if [ ! -f "$script" ]; then
    echo "no script $script: skipped"
    exit 77
fi
if ! command -v cmake >/dev/null 2>&1 || ! command -v qmake6 >/dev/null 2>&1; then
    echo "no CMake or Qt 6: skipped"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work"
arguments=$(sed "s#@SOURCE@#$tests#g" "$expected/arguments" 2>/dev/null || true)
# shellcheck disable=SC2086 # options split as written
"$convert" --quiet --faithful $arguments "$script" "$work/project" >/dev/null

cmake -S "$work/project" -B "$work/build" -DCMAKE_PROJECT_INCLUDE="$probe/probe.cmake" \
    -DMORVANE_PROBE_DIR="$probe" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" -j2 >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; exit 1; }

status=0
for printout in "$expected"/*.txt; do
    locale=$(basename "$printout" .txt)
    # shellcheck disable=SC2046 # one option per word
    LANGUAGE=${locale%%_*} LC_ALL=$locale.UTF-8 LANG=$locale.UTF-8 QT_QPA_PLATFORM=offscreen \
        "$work/build/probe" $(cat "$expected/probe") >"$work/$locale.txt" 2>"$work/$locale.log" || {
        echo "probe failed in $locale:"
        cat "$work/$locale.log"
        status=1
    }
    if ! diff -u "$printout" "$work/$locale.txt"; then
        echo "printout differs in $locale (above: expected, actual)"
        status=1
    fi
done
exit $status
