// Texts cut under this platform's font: a label, button or group box title
// that needs more room than its widget gives it, in the font and style it is
// drawn with. A dialog laid out by Windows' rectangles for Windows' font
// often cuts its texts here; the preview outlines such widgets and the Class
// View marks the dialogs that have any.
#pragma once

#include <QList>
#include <QSize>

class QString;
class QStyle;
class QWidget;

namespace morvane {

// How many pixels `widget`'s text lacks across and down: 0 x 0 when it fits,
// when it has no text, or when the widget is not a kind that draws one.
QSize TextShortfall(const QWidget& widget);

// The widgets of the loaded form `form`, its layouts applied first, whose
// text is cut, in the form's order. Hidden widgets are left out.
QList<QWidget*> CutTextWidgets(QWidget& form);

// Draws `form` and every widget in it in `style`, as the preview draws a
// form (a widget's style reaches none of its children); nothing changes when
// `style` is null.
void ApplyStyle(QWidget& form, QStyle* style);

// How many texts of the form file at `path` are cut when it is drawn at its
// own size in `style` (each widget's own when null), as the preview draws
// it; -1 when the form cannot be loaded.
int CountCutTexts(const QString& path, QStyle* style);

}  // namespace morvane
