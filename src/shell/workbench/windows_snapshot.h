// What Windows made of one dialog, as the snapshot program run under Wine
// tells it: the picture of its client area and each child window, in z-order
// (the template's order), with its place in client pixels and its text.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace morvane {

struct WindowsControl {
    int id = 0;
    QString windowsClass;
    QRect rect;  // client pixels
    QString text;
};

struct WindowsSnapshot {
    QSize client;
    QList<WindowsControl> controls;
    QImage picture;  // the client area as drawn
    QString error;   // what went wrong, in words; empty when all went well
};

// The snapshot program's lines; `error` says so when they hold no dialog.
WindowsSnapshot ReadSnapshotLines(const QByteArray& lines);

// The programs a comparison needs that are not on the PATH: Wine, its
// resource compiler and its C compiler, and a virtual X display when no
// display is set.
QStringList MissingWineTools();

// What to do about them.
QString HowToGetWine(const QStringList& missing);

}  // namespace morvane
