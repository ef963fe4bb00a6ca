// Where a converted form and Windows disagree about a dialog's controls: for
// each control Windows made, whether the form's widget for it stands
// elsewhere (any edge more than a pixel off, Windows' rectangle brought to
// the form's pixel scale) or shows another text.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "workbench/windows_snapshot.h"

namespace morvane {

// The form's widget of one of the dialog's controls, as laid out.
struct FormControl {
    QString name;          // empty: no widget was made for the control
    bool unknown = false;  // several widgets have its name: which one is not known
    QRect rect;            // in the form's coordinates
    bool hasText = false;
    QString text;
};

struct ControlDifference {
    int control = 0;    // its place in the snapshot's controls
    QString widget;     // empty when the form has none for it
    QRect windowsRect;  // as Windows has it
    QRect scaledRect;   // in the form's pixel scale
    QRect formRect;
    bool placeDiffers = false;
    bool textDiffers = false;
    QString windowsText;
    QString formText;
};

// The controls that differ; `form` lists the widgets in the order of the
// dialog's controls, which is the order Windows made them in. A control
// without a widget differs in place; one whose widget is unknown is left out.
// Windows' client area counts as `formSize` (its font may give it other
// base units than the conversion assumed); an empty size keeps its pixels.
QList<ControlDifference> DifferingControls(const WindowsSnapshot& windows, const QList<FormControl>& form,
                                           const QSize& formSize);

// One line for a list of differences: "IDC_NAME: 3 px right, 2 px lower,
// 4 px narrower; text "&Name:" in Windows, "Name:" here".
QString DescribeDifference(const ControlDifference& difference, const WindowsControl& control);

}  // namespace morvane
