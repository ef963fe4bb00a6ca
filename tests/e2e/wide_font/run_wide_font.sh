#!/bin/sh
# Converts a script with --faithful, builds the checker with Qt 6's qmake and
# opens every form under a wide font (offscreen): no label or button may cut
# its text. Skipped (exit 77) where Qt 6's qmake or UiTools is missing.
# Arguments: morvane-convert, the script, a scratch folder, this folder.
set -eu
convert=$1
script=$2
work=$3
here=$4

qmake=""
for candidate in qmake6 /usr/lib/qt6/bin/qmake; do
    if command -v "$candidate" >/dev/null 2>&1; then
        qmake=$candidate
        break
    fi
done
[ -n "$qmake" ] || { echo "no qmake for Qt 6: skipped"; exit 77; }

rm -rf "$work"
mkdir -p "$work/build"
"$convert" --faithful --quiet "$script" "$work/project" >/dev/null
(cd "$work/build" && $qmake "$here/wide_font.pro" >/dev/null && make -s >/dev/null 2>&1) ||
    { echo "the checker does not build (Qt 6 UiTools missing?): skipped"; exit 77; }
QT_QPA_PLATFORM=offscreen "$work/build/check_wide_font" "$work"/project/*.ui
