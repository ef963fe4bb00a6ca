/*
 * Finds and words the differences between Windows' controls and the form's widgets.
 * DifferingControls() pairs the two lists by position, brings each Windows rectangle to the form's
 * scale and compares edges and texts; DescribeDifference() turns one result into a line.
 */
#include "workbench/control_differences.h"

#include <QCoreApplication>
#include <QStringList>

namespace morvane {
namespace {

constexpr int kTolerance = 1;  // pixels: rounding dialog units differs by one

bool Near(int a, int b)
{
    return qAbs(a - b) <= kTolerance;
}

bool SamePlace(const QRect& a, const QRect& b)
{
    // Edges are compared, not sizes: x 10 to 29 and x 11 to 28 count as the same place although
    // the widths are 20 and 18.
    return Near(a.left(), b.left()) && Near(a.top(), b.top()) && Near(a.right(), b.right()) &&
           Near(a.bottom(), b.bottom());
}

// Line ends as Windows and Qt keep them mean the same.
QString Lines(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("ControlDifferences", text);
}

// "3 px right" for a positive offset, "3 px left" for a negative one.
void AddOffset(QStringList& parts, int by, const char* more, const char* less)
{
    if (by != 0)
        parts.append(Tr(by > 0 ? more : less).arg(qAbs(by)));
}

int Scaled(int value, int to, int from)
{
    // A size of zero or less on either side leaves the value as it is, which also avoids dividing
    // by zero. From 200 to 300 pixels, 75 becomes 112.5 and rounds to 113.
    return from > 0 && to > 0 ? qRound(double(value) * to / from) : value;
}

QRect ScaledRect(const QRect& rect, const QSize& to, const QSize& from)
{
    // Scales both edges rather than the width, so controls that touch still touch after rounding.
    // QRect's right edge is inclusive, hence the 1 taken off: from 200 to 300, left 10 and width
    // 20 give 15 to 44, a width of 30.
    const int left = Scaled(rect.left(), to.width(), from.width());
    const int top = Scaled(rect.top(), to.height(), from.height());
    return {QPoint(left, top), QPoint(Scaled(rect.left() + rect.width(), to.width(), from.width()) - 1,
                                      Scaled(rect.top() + rect.height(), to.height(), from.height()) - 1)};
}

}  // namespace

QList<ControlDifference> DifferingControls(const WindowsSnapshot& windows, const QList<FormControl>& form,
                                           const QSize& formSize)
{
    QList<ControlDifference> differences;
    for (qsizetype i = 0; i < windows.controls.size(); ++i) {
        const WindowsControl& control = windows.controls[i];
        if (i < form.size() && form[i].unknown)
            continue;
        ControlDifference difference;
        difference.control = static_cast<int>(i);
        difference.windowsRect = control.rect;
        difference.scaledRect = ScaledRect(control.rect, formSize, windows.client);
        difference.windowsText = control.text;
        // A list shorter than Windows' is treated like an empty name. The widget fields stay
        // empty, which DescribeDifference() takes as the sign of a missing widget.
        if (i >= form.size() || form[i].name.isEmpty()) {
            difference.placeDiffers = true;
            differences.append(difference);
            continue;
        }
        const FormControl& widget = form[i];
        difference.widget = widget.name;
        difference.formRect = widget.rect;
        difference.formText = widget.text;
        difference.placeDiffers = !SamePlace(difference.scaledRect, widget.rect);
        difference.textDiffers = widget.hasText && Lines(control.text) != Lines(widget.text);
        if (difference.placeDiffers || difference.textDiffers)
            differences.append(difference);
    }
    return differences;
}

QString DescribeDifference(const ControlDifference& difference, const WindowsControl& control)
{
    const QString who = (difference.widget.isEmpty() ? QStringLiteral("%1 %2").arg(control.windowsClass).arg(control.id)
                                                     : difference.widget);
    if (difference.widget.isEmpty())
        return Tr("%1: no widget for it").arg(who);
    QStringList parts;
    if (difference.placeDiffers) {
        // Offsets run from Windows to the form: 15 there and 18 here reads "3 px right". Once one
        // edge is beyond the tolerance, offsets of a single pixel are listed too.
        const QRect& w = difference.scaledRect;
        const QRect& q = difference.formRect;
        AddOffset(parts, q.left() - w.left(), "%1 px right", "%1 px left");
        AddOffset(parts, q.top() - w.top(), "%1 px lower", "%1 px higher");
        AddOffset(parts, q.width() - w.width(), "%1 px wider", "%1 px narrower");
        AddOffset(parts, q.height() - w.height(), "%1 px taller", "%1 px shorter");
    }
    // Both texts go into one arg() call, so a "%1" or "%2" within a dialog text is not taken for a
    // placeholder.
    if (difference.textDiffers)
        parts.append(Tr("text \"%1\" in Windows, \"%2\" here").arg(difference.windowsText, difference.formText));
    return QStringLiteral("%1: %2").arg(who, parts.join(QLatin1String(", ")));
}

}  // namespace morvane
