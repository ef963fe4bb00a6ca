// The preview: a form loaded at its size, clicks that select instead of
// working the widget, and the outline on the selected widget.
#include "workbench/dialog_preview.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "support/test_support.h"

namespace morvane::test {
namespace {

// The check box sits in a group box, so its place in the form has to be added up: 10+10=20 across
// and 10+20=30 down. The click test relies on that.
constexpr char kForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>OptionsDialog</class>
 <widget class="QDialog" name="OptionsDialog">
  <property name="geometry"><rect><x>0</x><y>0</y><width>240</width><height>120</height></rect></property>
  <widget class="QGroupBox" name="box">
   <property name="geometry"><rect><x>10</x><y>10</y><width>200</width><height>60</height></rect></property>
   <widget class="QCheckBox" name="wrapCheck">
    <property name="geometry"><rect><x>10</x><y>20</y><width>100</width><height>20</height></rect></property>
    <property name="text"><string>Wrap</string></property>
   </widget>
  </widget>
 </widget>
</ui>
)";

// Every test starts with kForm loaded in a shown preview. The folder is declared before the
// preview and so is destroyed after it.
class DialogPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteWholeFile(folder.Path() / "IDD_OPTIONS.ui", kForm);
        preview.resize(400, 300);
        // Shown before the form is loaded, because a child widget is visible only when its parents
        // are. A failed load in the ASSERT below keeps the test body from running.
        preview.show();
        ASSERT_TRUE(preview.loadForm(QString::fromStdString((folder.Path() / "IDD_OPTIONS.ui").string())));
    }

    ScratchFolder folder;
    CDialogPreview preview;
};

TEST_F(DialogPreviewTest, LoadsTheFormAtItsSizeInsideTheView)
{
    QWidget* form = preview.form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), "OptionsDialog");
    EXPECT_EQ(form->size(), QSize(240, 120));
    // A QDialog is normally a window of its own; here it must be an embedded child of the view, at
    // the 240 by 120 its file gives.
    EXPECT_FALSE(form->isWindow());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(DialogPreviewTest, AClickSelectsAndOutlinesTheWidgetWithoutWorkingIt)
{
    QSignalSpy clicked(&preview, &CDialogPreview::widgetClicked);
    auto* check = preview.form()->findChild<QCheckBox*>(QStringLiteral("wrapCheck"));
    ASSERT_NE(check, nullptr);
    // The point is in the check box's own coordinates. A click that got through would tick the
    // box, which isChecked would show.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toString(), "wrapCheck");
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(preview.selectedWidget(), "wrapCheck");
    // The outline is in form coordinates: the group box at 10,10 plus the check box at 10,20 gives
    // 20,30.
    EXPECT_EQ(preview.outlineRect(), QRect(20, 30, 100, 20));

    // The dialog's own background selects the dialog: no outline.
    QTest::mouseClick(preview.form(), Qt::LeftButton, {}, QPoint(230, 110));
    // The point 230,110 is inside the 240 by 120 form but outside the group box, which ends at 209
    // across and 69 down. The signal still comes, with an empty name standing for the dialog
    // itself.
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[1][0].toString(), "");
    EXPECT_TRUE(preview.outlineRect().isEmpty());
}

TEST_F(DialogPreviewTest, SelectingByNameOutlinesAndAnUnknownNameClears)
{
    preview.selectWidget(QStringLiteral("box"));
    EXPECT_EQ(preview.outlineRect(), QRect(10, 10, 200, 60));
    // A widget is selected first so that there is an outline to clear. The unknown name is not
    // kept: selectedWidget is empty afterwards.
    preview.selectWidget(QStringLiteral("nothing"));
    EXPECT_TRUE(preview.outlineRect().isEmpty());
    EXPECT_EQ(preview.selectedWidget(), "");
}

// Two widgets that need special treatment: a tree with no columns, and an editable combo box given
// a height of 120, far more than one line of edit field.
constexpr char kWindowsForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>ListsDialog</class>
 <widget class="QDialog" name="ListsDialog">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>
  <widget class="QTreeWidget" name="report">
   <property name="geometry"><rect><x>10</x><y>10</y><width>120</width><height>100</height></rect></property>
  </widget>
  <widget class="QComboBox" name="simple">
   <property name="geometry"><rect><x>150</x><y>10</y><width>120</width><height>120</height></rect></property>
   <property name="editable"><bool>true</bool></property>
  </widget>
 </widget>
</ui>
)";

TEST_F(DialogPreviewTest, TheFormIsDrawnAsAWindowsDialogWhateverTheViewsColours)
{
    // A widget without colours of its own takes them from its parent. The view is therefore made
    // dark before the form is loaded, so that a form merely inheriting its palette would fail the
    // check for F0F0F0.
    QPalette grey = preview.palette();
    grey.setColor(QPalette::Window, Qt::darkGray);
    grey.setColor(QPalette::Mid, Qt::darkGray);
    preview.setPalette(grey);
    WriteWholeFile(folder.Path() / "IDD_LISTS.ui", kWindowsForm);
    ASSERT_TRUE(preview.loadForm(QString::fromStdString((folder.Path() / "IDD_LISTS.ui").string())));
    QWidget* form = preview.form();
    EXPECT_EQ(form->backgroundRole(), QPalette::Window);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));

    // A report list view with no columns given shows no "1" header.
    auto* report = form->findChild<QTreeWidget*>(QStringLiteral("report"));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isHeaderHidden());

    // A simple combo box: one line of edit field over its open list; a click
    // on the list selects the combo box, outlined whole.
    auto* combo = form->findChild<QComboBox*>(QStringLiteral("simple"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->height(), combo->sizeHint().height());
    QListWidget* list = nullptr;
    for (QListWidget* candidate : form->findChildren<QListWidget*>()) {
        // QRect::bottom is top + height - 1, so a list that starts directly under the combo box
        // has its top at bottom + 1.
        if (candidate->geometry().top() == combo->geometry().bottom() + 1)
            list = candidate;
    }
    ASSERT_NE(list, nullptr);
    // Edit field and list together fill the rectangle from the file: top 10 and height 120 end at
    // 10+120-1=129.
    EXPECT_EQ(list->geometry().bottom(), 129);
    QSignalSpy clicked(&preview, &CDialogPreview::widgetClicked);
    // An item view receives its mouse events on the viewport, so the click goes there. The list is
    // not in the form file, which is why the combo box's name has to be reported for it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toString(), "simple");
    EXPECT_EQ(preview.outlineRect(), QRect(150, 10, 120, 120));
}

// SetUp has already loaded a good form, so a null form after the failed load shows that the old
// one was dropped and not left standing.
TEST_F(DialogPreviewTest, AFormThatCannotBeLoadedLeavesThePreviewEmpty)
{
    WriteWholeFile(folder.Path() / "bad.ui", "not a form");
    EXPECT_FALSE(preview.loadForm(QString::fromStdString((folder.Path() / "bad.ui").string())));
    EXPECT_EQ(preview.form(), nullptr);
    EXPECT_FALSE(preview.loadForm(QString::fromStdString((folder.Path() / "missing.ui").string())));
}

}  // namespace
}  // namespace morvane::test
