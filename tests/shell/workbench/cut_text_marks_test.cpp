// A converted project with one dialog whose button is too narrow for its
// text and one whose texts fit: the preview outlines exactly that button,
// and the Class View marks only its dialog.
#include "workbench/cut_text_marks.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTreeWidget>

#include "conversion_host/output_folder_dialog.h"
#include "panes/class_view.h"
#include "panes/view_tree.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"
#include "support/test_support.h"
#include "workbench/dialog_preview.h"
#include "workbench/project_trees.h"
#include "workbench/workbench.h"

namespace morvane::test {
namespace {

// The two dialogs share size, font and the OK button. What sets them apart is button 1001: 35
// characters in a width of 30 dialog units, while OK has 50 units for two characters. Exactly one
// text is therefore cut, in one dialog.
constexpr char kScript[] = R"(IDD_CUT DIALOG 0, 0, 200, 60
CAPTION "Cut"
FONT 8, "MS Shell Dlg"
BEGIN
    PUSHBUTTON "A text far too long for this button", 1001, 5, 5, 30, 14
    PUSHBUTTON "OK", 1, 100, 5, 50, 14
END

IDD_FITS DIALOG 0, 0, 200, 60
CAPTION "Fits"
FONT 8, "MS Shell Dlg"
BEGIN
    PUSHBUTTON "OK", 1, 100, 5, 50, 14
END
)";

using CutTextMarksTest = AppTest;

// The whole path is run as a user would: the script is opened, the folder dialog and the summary
// are answered, the texts are measured, and then the Class View and the preview are asked about
// the same cut button.
TEST_F(CutTextMarksTest, ThePreviewOutlinesTheCutWidgetAndTheClassViewMarksItsDialog)
{
    ASSERT_TRUE(Start());
    ScratchFolder scratch;
    WriteWholeFile(scratch.Path() / "Cut.rc", kScript);
    std::filesystem::create_directory(scratch.Path() / "out");

    CWorkbench& bench = *app->Workbench();
    ModalScript steps;
    // The answers are queued before openScript, because the dialogs they are meant for come up
    // during the run.
    steps.Then<COutputFolderDialog>(QStringLiteral("folder dialog"), [&](COutputFolderDialog* dialog) {
        FileNameField(dialog)->setText(QtPath(scratch.Path() / "out"));
        PressAccept(dialog);
    });
    steps.Then<QMessageBox>(QStringLiteral("summary"), [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    // Both spies are made before the run starts, since a QSignalSpy records nothing emitted before
    // it was constructed.
    QSignalSpy finished(&bench, &CWorkbench::conversionFinished);
    QSignalSpy marked(&bench.cutTextMarks(), &CCutTextMarks::allMarked);
    bench.openScript(QtPath(scratch.Path() / "Cut.rc"));
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(steps.Finished()) << steps.Problems().join(QLatin1Char('\n')).toStdString();
    // Measured in slices after the run; maybe all of them already.
    if (marked.isEmpty()) {
        // QSignalSpy::wait waits for a further emission. Called after allMarked had already come,
        // it would sit out its ten seconds and fail, hence the check around it.
        ASSERT_TRUE(marked.wait(10000));
    }

    const QTreeWidgetItem* root = app->MainFrame()->ClassView()->Tree().topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 2);
    QString cutForm;
    for (int i = 0; i < root->childCount(); ++i) {
        const QTreeWidgetItem* item = root->child(i);
        SCOPED_TRACE(item->text(0).toStdString());
        // The dialog is recognised by its label, so the test does not depend on the order of the
        // classes under the root.
        const bool cut = item->text(0).contains(QLatin1String("CUT"), Qt::CaseInsensitive);
        EXPECT_EQ(CutTextsMark(*item), cut ? 1 : 0);
        EXPECT_EQ(item->toolTip(0).contains(QLatin1String("1 text cut under this font")), cut);
        if (cut)
            cutForm = item->data(0, kFormRole).toString();
    }
    // Without a form name the selection below would have nothing to show, so a missing CUT item
    // stops the test here.
    ASSERT_FALSE(cutForm.isEmpty());

    bench.select(cutForm, QString());
    const QStringList outlined = bench.preview().cutWidgets();
    ASSERT_EQ(outlined.size(), 1);
    // cutWidgets gives object names; looking one up in the loaded form and reading its text proves
    // that the name belongs to the long-text button and not to OK.
    const auto* button = bench.preview().form()->findChild<QAbstractButton*>(outlined.first());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "A text far too long for this button");
    const QList<QWidget*> outlines =
        bench.preview().form()->findChildren<QWidget*>(QStringLiteral("previewCutOutline"));
    ASSERT_EQ(outlines.size(), 1);
    // Around the button, not somewhere else on the form.
    const QRect place(button->mapTo(bench.preview().form(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(outlines.first()->geometry().contains(place));
    // An outline around the whole form would also contain the button. The limit on the width rules
    // that out: it may be at most 9 pixels wider than the button.
    EXPECT_LT(outlines.first()->width(), place.width() + 10);
}

// A large project marks hundreds of classes: they all show one picture,
// made once, and a class no longer marked gets its plain picture back.
TEST(CutTextMarksPictureTest, MarkedClassesShareOnePicture)
{
    ConvertedProject project;
    // The forms are made in memory with just file name, class and Qt class, as the tree needs no
    // files on disk.
    for (const char* name : {"A", "B", "C"})
        project.forms.append(
            FormInfo{QString::fromLatin1(name) + ".ui", QString::fromLatin1(name), "QDialog", {}, {}, {}});
    QTreeWidget tree;
    FillProjectClasses(tree, "demo", project, 0);
    const QTreeWidgetItem* root = tree.topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 3);
    const QTreeWidgetItem& a = *root->child(0);
    const QTreeWidgetItem& b = *root->child(1);
    const QTreeWidgetItem& c = *root->child(2);
    // Taken before any mark is set, to serve as the reference for an unmarked class. A is compared
    // with it too, which works because the three classes start with the same picture.
    const QImage plain = c.icon(0).pixmap(16, 16).toImage();

    CCutTextMarks marks(tree);
    marks.setMeasured("A.ui", 1);
    marks.setMeasured("B.ui", 2);
    marks.setMeasured("C.ui", 0);
    // Equal cache keys mean shared picture data; two pictures drawn separately could look the same
    // and still have different keys. A has one cut text and B two, so the count must not lead to a
    // picture of its own.
    EXPECT_EQ(a.icon(0).cacheKey(), b.icon(0).cacheKey());
    EXPECT_NE(a.icon(0).pixmap(16, 16).toImage(), plain);
    EXPECT_EQ(c.icon(0).pixmap(16, 16).toImage(), plain);

    // A count of zero takes the mark away again. B stays marked, so the keys must now differ, and
    // A's pixels must match the plain picture.
    marks.setMeasured("A.ui", 0);
    EXPECT_NE(a.icon(0).cacheKey(), b.icon(0).cacheKey());
    EXPECT_EQ(a.icon(0).pixmap(16, 16).toImage(), plain);
}

}  // namespace
}  // namespace morvane::test
