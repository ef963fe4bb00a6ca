#include "workbench/cut_texts.h"

#include <memory>

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QUiLoader>

namespace morvane {
namespace {

constexpr QSize kFits{0, 0};

QSize Lacking(QSize needed, QSize given)
{
    return {qMax(0, needed.width() - given.width()), qMax(0, needed.height() - given.height())};
}

bool IsPlainText(const QLabel& label)
{
    if (label.textFormat() == Qt::RichText)
        return false;
    return label.textFormat() != Qt::AutoText || !Qt::mightBeRichText(label.text());
}

// The label says itself what its text needs: the widest line, or with word
// wrap the longest word, across; the lines at its width down.
QSize LabelShortfall(const QLabel& label)
{
    if (label.text().trimmed().isEmpty() || !IsPlainText(label) || !label.pixmap().isNull())
        return kFits;
    const QSize least = label.minimumSizeHint();
    const int height = label.wordWrap() ? label.heightForWidth(label.width()) : least.height();
    return Lacking({least.width(), height}, label.size());
}

// A button draws its text in the part its style leaves inside the bevel, or
// beside the check mark; the text needs its width there and its height in
// the whole button.
QSize ButtonShortfall(const QAbstractButton& button, QStyle::SubElement contents)
{
    if (button.text().trimmed().isEmpty())
        return kFits;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull())
        needed.rwidth() += button.iconSize().width() + button.fontMetrics().averageCharWidth();
    return Lacking(needed, {room.width(), button.height()});
}

// A group box's title goes where its style puts it; past the box's edge it
// is cut.
QSize GroupBoxShortfall(const QGroupBox& box)
{
    if (box.title().trimmed().isEmpty())
        return kFits;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box.isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return {qMax(0, title.right() - box.rect().right()), 0};
}

// Qt's own parts of a widget (a spin box's field, a calendar's buttons) have
// no name or a "qt_" one; only the form's widgets count.
bool IsFormWidget(const QWidget& widget)
{
    const QString name = widget.objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// A form loaded but not shown has its layouts still to apply; parents go
// first, since a child's layout fills the place its parent's gave it.
void ApplyLayouts(QWidget& form)
{
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    widgets.prepend(&form);
    for (QWidget* widget : widgets)
        widget->ensurePolished();
    for (QWidget* widget : widgets) {
        if (QLayout* layout = widget->layout())
            layout->activate();
    }
}

}  // namespace

QSize TextShortfall(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return LabelShortfall(*label);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return GroupBoxShortfall(*box);
    // A command link draws a description under its title: a layout of its own.
    if (qobject_cast<const QCommandLinkButton*>(&widget) != nullptr)
        return kFits;
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return ButtonShortfall(*button, QStyle::SE_PushButtonContents);
    if (const auto* check = qobject_cast<const QCheckBox*>(&widget))
        return ButtonShortfall(*check, QStyle::SE_CheckBoxContents);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return ButtonShortfall(*radio, QStyle::SE_RadioButtonContents);
    return kFits;
}

QList<QWidget*> CutTextWidgets(QWidget& form)
{
    ApplyLayouts(form);
    QList<QWidget*> cut;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (IsFormWidget(*widget) && widget->isVisibleTo(&form) && !TextShortfall(*widget).isNull())
            cut.append(widget);
    }
    return cut;
}

void ApplyStyle(QWidget& form, QStyle* style)
{
    if (style == nullptr)
        return;
    form.setStyle(style);
    for (QWidget* child : form.findChildren<QWidget*>())
        child->setStyle(style);
}

int CountCutTexts(const QString& path, QStyle* style)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QUiLoader loader;
    const std::unique_ptr<QWidget> form(loader.load(&file));
    if (form == nullptr)
        return -1;
    // As the preview draws it: every widget in the style, the form at the
    // size it was given.
    ApplyStyle(*form, style);
    form->setFixedSize(form->size());
    return static_cast<int>(CutTextWidgets(*form).size());
}

}  // namespace morvane
