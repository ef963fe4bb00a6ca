#!/bin/sh
# Converts one script with --faithful, then builds the project three ways
# (Qt 6 through CMake, qmake of Qt 5, qmake of Qt 6), each time with the
# harness main in place of main.cpp, and lets the harness open every form.
# A build system that is not installed is skipped with a note; when none is,
# the test is skipped (exit 77).
# Arguments: morvane-convert, the script, a scratch folder, the harness folder.
#
# Optional settings, so a corpus run can use the same steps:
#   MORVANE_E2E_BUILDS       builds to run, of "cmake6 qmake5 qmake6" (all by default)
#   MORVANE_E2E_CMAKE_ARGS   extra arguments for CMake's configure step
#   MORVANE_E2E_QMAKE_ARGS   extra arguments for qmake (e.g. CONFIG+=debug)
#   MORVANE_E2E_WRAP         prefix for the conversion and builds (e.g. "nice -n 19")
#   MORVANE_E2E_MAIN=app     keep the project's own main.cpp; the program must
#                            still be running offscreen after 5 seconds
#   MORVANE_E2E_MAIN=both    the harness, then the project's own main.cpp in the
#                            same build folder (reported as <build>-app)
# Each build writes <build>.log (configure, build), <build>.out and
# <build>.err (the program's output and errors) in the scratch folder and prints one line:
# "<build> ok|failed(<step>) <seconds>s". Any failed build fails the script.
set -eu
convert=$1
script=$2
work=$3
harness=$4
builds=${MORVANE_E2E_BUILDS:-cmake6 qmake5 qmake6}
wrap=${MORVANE_E2E_WRAP:-}
main=${MORVANE_E2E_MAIN:-harness}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
project=$work/project
# shellcheck disable=SC2086 # the prefix splits into words
# Status 1 says the script has errors of its own; the project is still written.
status=0
summary=$($wrap "$convert" --faithful --quiet "$script" "$project") || status=$?
if [ "$status" -gt 1 ]; then
    echo "conversion failed with status $status: $summary"
    exit 1
fi
count=$(printf '%s\n' "$summary" | sed -n 's/^\([0-9]*\) dialogs converted$/\1/p')
if [ -z "$count" ]; then
    echo "unexpected summary: $summary"
    exit 1
fi
echo "dialogs $count"
# The project as a user gets it must configure; the harness main then replaces main.cpp.
cp "$project/main.cpp" "$work/generated_main.cpp"
if [ "$main" != app ]; then
    cp "$harness/harness_main.cpp" "$project/main.cpp"
fi

built=0
failed=0

# Runs the program built in the current folder: the harness must open every
# form; the application must still be running when stopped.
run() {
    executable=$(find . -maxdepth 1 -type f -perm -u+x | head -n 1)
    if [ "$2" = app ]; then
        status=0
        QT_QPA_PLATFORM=offscreen timeout 5 "$executable" >"$1.out" 2>"$1.err" || status=$?
        [ "$status" -eq 124 ]
    else
        QT_QPA_PLATFORM=offscreen timeout 900 "$executable" "$count" >"$1.out" 2>"$1.err"
    fi
}

# Builds in the current folder, runs, and prints the result line: the name,
# the main in place (harness or app). The build output goes to <name>.log.
build_and_run() {
    start=$(date +%s)
    step=build
    # shellcheck disable=SC2086 # the prefix splits into words
    if $wrap $build_tool -j2 >>"$work/$1.log" 2>&1 && step=run && run "$work/$1" "$2"; then
        echo "$1 ok $(($(date +%s) - start + configured))s"
        built=$((built + 1))
    else
        echo "$1 failed($step) $(($(date +%s) - start + configured))s"
        tail -n 20 "$work/$1.log" "$work/$1.err" 2>/dev/null || true
        failed=$((failed + 1))
    fi
}

# Builds one way: the name, then the configure command. With MORVANE_E2E_MAIN=both
# the same build folder then builds the project's own main.cpp as <name>-app.
build() {
    name=$1
    shift
    dir=$work/$name
    mkdir -p "$dir"
    start=$(date +%s)
    # shellcheck disable=SC2086 # the prefix splits into words
    cd "$dir"
    if ! $wrap "$@" >"$work/$name.log" 2>&1; then
        echo "$name failed(configure) $(($(date +%s) - start))s"
        if [ "$main" = both ]; then
            echo "$name-app failed(configure) 0s"
        fi
        tail -n 20 "$work/$name.log"
        failed=$((failed + 1))
        return
    fi
    configured=$(($(date +%s) - start))
    if [ "$main" = app ]; then
        build_and_run "$name" app
        return
    fi
    cp "$harness/harness_main.cpp" "$project/main.cpp"
    build_and_run "$name" harness
    if [ "$main" = both ]; then
        cp "$work/generated_main.cpp" "$project/main.cpp"
        configured=0
        build_and_run "$name-app" app
    fi
}

for kind in $builds; do
    case $kind in
    cmake6)
        if command -v cmake >/dev/null 2>&1 && command -v qmake6 >/dev/null 2>&1; then
            build_tool="cmake --build ."
            # shellcheck disable=SC2086 # extra arguments split into words
            build cmake6 cmake -DCMAKE_PREFIX_PATH="$(qmake6 -query QT_INSTALL_PREFIX)" \
                ${MORVANE_E2E_CMAKE_ARGS:-} "$project"
        else
            echo "no Qt 6 for CMake: CMake build skipped"
        fi
        ;;
    qmake5 | qmake6)
        if [ "$kind" = qmake5 ]; then qmake="qmake -qt=qt5"; else qmake=qmake6; fi
        # shellcheck disable=SC2086 # the command and its option
        set -- $qmake
        if ! command -v "$1" >/dev/null 2>&1 || ! $qmake -query QT_VERSION >/dev/null 2>&1; then
            echo "no $qmake: skipped"
            continue
        fi
        build_tool="make"
        # shellcheck disable=SC2086 # extra arguments split into words
        build "$kind" $qmake ${MORVANE_E2E_QMAKE_ARGS:-} "$project"
        ;;
    *)
        echo "unknown build $kind"
        exit 2
        ;;
    esac
done

if [ "$failed" -ne 0 ]; then
    exit 1
fi
if [ "$built" -eq 0 ]; then
    echo "no Qt build system: skipped"
    exit 77
fi
if [ "$main" = app ]; then
    echo "$built builds started and kept running"
else
    echo "$built builds opened all $count forms"
fi
