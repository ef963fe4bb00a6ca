// Texts cut under this font, measured on small forms built here: a widget
// whose text needs more room than it has is cut, one with room is not, a
// hidden one is left out; a word-wrapped label is judged at its width.
#include "workbench/cut_texts.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace morvane::test {
namespace {

constexpr char kLongText[] = "A text far longer than its widget";

// `child`, named, at `size` in a form of its own.
template <class W>
W* Place(QWidget& form, const char* name, QSize size)
{
    auto* widget = new W(&form);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(QRect(QPoint(10, 10), size));
    return widget;
}

QStringList Names(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets)
        names.append(widget->objectName());
    return names;
}

TEST(CutTexts, AWidgetIsCutWhenItsTextNeedsMoreRoomThanItHas)
{
    QWidget form;
    form.resize(800, 400);
    const int wide = form.fontMetrics().horizontalAdvance(QString::fromLatin1(kLongText)) + 60;
    const int line = form.fontMetrics().height() + 12;

    Place<QPushButton>(form, "narrowButton", {40, line})->setText(kLongText);
    Place<QPushButton>(form, "wideButton", {wide, line})->setText(kLongText);
    Place<QPushButton>(form, "hiddenButton", {40, line})->setText(kLongText);
    form.findChild<QWidget*>("hiddenButton")->hide();
    Place<QPushButton>(form, "emptyButton", {4, 4});
    Place<QCheckBox>(form, "narrowCheck", {40, line})->setText(kLongText);
    Place<QCheckBox>(form, "wideCheck", {wide, line})->setText(kLongText);
    Place<QLabel>(form, "narrowLabel", {40, line})->setText(kLongText);
    Place<QLabel>(form, "wideLabel", {wide, line})->setText(kLongText);
    // Room across but not for a second line.
    Place<QLabel>(form, "twoLines", {wide, line})->setText(QStringLiteral("One\nTwo\nThree"));
    // A mnemonic's ampersand takes no room in a button.
    QPushButton* mnemonic = Place<QPushButton>(form, "mnemonicButton", {10, line});
    mnemonic->setText(QStringLiteral("&&&&&&&&&&&&&O"));
    mnemonic->resize(mnemonic->sizeHint().width(), line);

    QLabel* wrapped = Place<QLabel>(form, "wrappedTall", {wide / 3, line});
    wrapped->setWordWrap(true);
    wrapped->setText(kLongText);
    wrapped->resize(wide / 3, wrapped->heightForWidth(wide / 3));
    QLabel* wrappedLow = Place<QLabel>(form, "wrappedLow", {wide / 3, line});
    wrappedLow->setWordWrap(true);
    wrappedLow->setText(kLongText);

    QGroupBox* fitting = Place<QGroupBox>(form, "fittingBox", {10, 80});
    fitting->setTitle(kLongText);
    fitting->resize(fitting->minimumSizeHint().width(), 80);
    Place<QGroupBox>(form, "narrowBox", {40, 80})->setTitle(kLongText);

    EXPECT_EQ(Names(CutTextWidgets(form)),
              (QStringList{"narrowButton", "narrowCheck", "narrowLabel", "twoLines", "wrappedLow", "narrowBox"}));
    EXPECT_GT(TextShortfall(*form.findChild<QWidget*>("narrowButton")).width(), 0);
    EXPECT_EQ(TextShortfall(*form.findChild<QWidget*>("twoLines")).width(), 0);
    EXPECT_GT(TextShortfall(*form.findChild<QWidget*>("twoLines")).height(), 0);
}

TEST(CutTexts, LayoutsArePlacedBeforeTheFormIsMeasured)
{
    // A form as a loader makes it: never shown, its layout not yet applied.
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* button = new QPushButton(QString::fromLatin1(kLongText), &form);
    button->setObjectName(QStringLiteral("laidOut"));
    button->resize(10, 10);
    layout->addWidget(button);
    form.resize(form.fontMetrics().horizontalAdvance(QString::fromLatin1(kLongText)) * 2, 200);
    EXPECT_TRUE(CutTextWidgets(form).isEmpty());
    EXPECT_GT(button->width(), 10);
}

}  // namespace
}  // namespace morvane::test
