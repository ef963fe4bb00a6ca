#!/bin/sh
# Converts the demo script, builds the generated project with Qt 5's qmake
# and make, then builds it again around a harness main that opens every
# dialog through the generated main window.
# Arguments: morvane-convert, the script, a scratch folder, the harness
# folder, the file of the dialog names the window must list (in order).
set -eu
convert=$1
script=$2
work=$3
harness=$4
expected=$5

qmake=""
for candidate in /usr/lib/qt5/bin/qmake /usr/lib/x86_64-linux-gnu/qt5/bin/qmake qmake-qt5; do
    if command -v "$candidate" >/dev/null 2>&1; then
        qmake=$candidate
        break
    fi
done
if [ -z "$qmake" ] && command -v qmake >/dev/null 2>&1 &&
    qmake -qt=qt5 -query QT_VERSION 2>/dev/null | grep -q '^5\.'; then
    qmake="qmake -qt=qt5"
fi
if [ -z "$qmake" ]; then
    echo "no qmake for Qt 5 (package qt5-qmake): skipped"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work/build"
project=$work/project

summary=$("$convert" --quiet "$script" "$project")
count=$(grep -c . "$expected")
if [ "$summary" != "$(printf 'Done\n%d dialogs converted' "$count")" ]; then
    echo "unexpected summary: $summary"
    exit 1
fi

name=$(basename "$script")
name=${name%.*}
cp "$harness/harness.pro" "$harness/harness_main.cpp" "$project/"

cd "$work/build"
# Unoptimised: whether it builds and runs is the question, and optimising
# only costs compile time.
unoptimised="QMAKE_CXXFLAGS_RELEASE-=-O2"
# The project as a user builds it...
$qmake "$unoptimised" "$project/$name.PRO"
make -j2
# ...then around the harness: the same objects, the harness main in place of main.cpp.
$qmake "$unoptimised" "PROJECT_FILE=$name.PRO" "$project/harness.pro"
make -j2

# shellcheck disable=SC2046 # one argument per dialog name
QT_QPA_PLATFORM=offscreen ./morvane_harness $(cat "$expected")
