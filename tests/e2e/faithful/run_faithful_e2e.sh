#!/bin/sh
# Converts one script with --faithful, then builds the project three ways
# (Qt 6 through CMake, qmake of Qt 5, qmake of Qt 6), each time with the
# harness main in place of main.cpp, and lets the harness open every form.
# A build system that is not installed is skipped with a note; when none is,
# the test is skipped (exit 77).
# Arguments: morvane-convert, the script, a scratch folder, the harness folder.
set -eu
convert=$1
script=$2
work=$3
harness=$4

rm -rf "$work"
mkdir -p "$work"
project=$work/project
summary=$("$convert" --faithful --quiet "$script" "$project")
count=$(printf '%s\n' "$summary" | sed -n 's/^\([0-9]*\) dialogs converted$/\1/p')
if [ -z "$count" ]; then
    echo "unexpected summary: $summary"
    exit 1
fi
# The project as a user gets it must configure; the harness main then replaces main.cpp.
cp "$harness/harness_main.cpp" "$project/main.cpp"

built=0
run() {
    QT_QPA_PLATFORM=offscreen "$1" "$count"
    built=$((built + 1))
}

if command -v cmake >/dev/null 2>&1 && command -v qmake6 >/dev/null 2>&1; then
    mkdir -p "$work/cmake6" && cd "$work/cmake6"
    cmake -DCMAKE_PREFIX_PATH="$(qmake6 -query QT_INSTALL_PREFIX)" "$project" >/dev/null
    cmake --build . -j2 >/dev/null
    run "$(find . -maxdepth 1 -type f -perm -u+x | head -n 1)"
else
    echo "no Qt 6 for CMake: CMake build skipped"
fi

for qmake in "qmake -qt=qt5" qmake6; do
    set -- $qmake
    if ! command -v "$1" >/dev/null 2>&1 || ! $qmake -query QT_VERSION >/dev/null 2>&1; then
        echo "no $qmake: skipped"
        continue
    fi
    dir=$work/$(echo "$qmake" | tr -c 'a-z0-9\n' '_')
    mkdir -p "$dir" && cd "$dir"
    $qmake "$project" >/dev/null
    make -j2 >/dev/null
    run "$(find . -maxdepth 1 -type f -perm -u+x | head -n 1)"
done

if [ "$built" -eq 0 ]; then
    echo "no Qt build system: skipped"
    exit 77
fi
echo "$built builds opened all $count forms"
