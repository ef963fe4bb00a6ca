// The dialog a form of the converted project was made from, found again in
// the input it was converted from and written out as a resource script of
// its own, for Wine to make it as Windows would.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace morvane {

// The dialog's script of its own, and the ids of its controls as written,
// which the default conversion's forms name their widgets after; else why
// it was not found.
struct FoundDialog {
    QByteArray script;
    QStringList idNames;
    QString error;
};

// The dialog whose form is `formStem` in `inputPath`, the script or Visual
// Studio project File > Open converted.
FoundDialog FindDialogOfForm(const QString& inputPath, const QString& formStem);

}  // namespace morvane
