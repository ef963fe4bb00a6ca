// The comparison with Windows: a dialog of a real script converted
// faithfully, shown in the preview and made by Wine's dialog manager beside
// it. Skipped where Wine is not installed.
#include "workbench/compare_view.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QSignalSpy>

#include "output/disk_folder.h"
#include "pipeline/convert_script_faithfully.h"
#include "rc/disk_source_files.h"
#include "support/test_support.h"
#include "support/wine.h"
#include "workbench/converted_project.h"
#include "workbench/dialog_preview.h"
#include "workbench/windows_snapshot.h"

namespace morvane::test {
namespace {

constexpr char kScriptName[] = "larryli__PuTTY__windows_puttygen.rc";
QString ScriptPath()
{
    return QString::fromUtf8(MORVANE_TEST_SCRIPTS_DIR) + QLatin1Char('/') + QLatin1String(kScriptName);
}

// Converts the script into a scratch folder and reads the project back from disk, so the tests
// start from the files a user's run would leave there.
class CompareViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string script = ReadWholeFile(ScriptPath().toStdString());
        DiskFolder out("", folder.Directory());
        rc::DiskSourceFiles files;
        ConvertScriptFaithfully(FaithfulRequestFor(ScriptPath().toStdString()), script, files, out);
        QStringList written;
        // The folder starts as the fixture's own, so its entries after the conversion are taken as
        // the list of written files.
        for (const std::string& name : FolderEntries(folder.Path()))
            written.append(QString::fromStdString(name));
        project = ReadConvertedProject(QString::fromStdString(folder.Path().string()), written);
        ReadProjectReport(project);
        // The tests pick their dialogs from this report; without it the body is not run.
        ASSERT_TRUE(project.report.present);
    }

    ScratchFolder folder;
    ConvertedProject project;
};

TEST_F(CompareViewTest, WineDrawsTheSelectedDialogAndItsControlsAreTheScripts)
{
    if (const std::string reason = WineSkipReason(); !reason.empty())
        GTEST_SKIP() << reason;
    // The dialog with the most controls.
    const ReportDialog* dialog = nullptr;
    // The strict comparison keeps the first of several dialogs with equally many controls.
    for (const ReportDialog& candidate : project.report.dialogs) {
        if (dialog == nullptr || candidate.controls.size() > dialog->controls.size())
            dialog = &candidate;
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->controls.isEmpty());

    // Declared before its two children, so they are destroyed first and leave their parent;
    // otherwise the window would try to delete objects that live on the stack.
    QWidget window;
    CDialogPreview preview(&window);
    CCompareView view(preview, &window);
    window.resize(1200, 700);
    preview.setGeometry(0, 0, 600, 700);
    view.setGeometry(600, 0, 600, 700);
    window.show();
    // Loaded before the comparison, so that the preview already shows the form named to compare.
    ASSERT_TRUE(preview.loadForm(QDir(project.folder).filePath(dialog->form)));

    // Connected before compare starts, and waited on afterwards from the event loop.
    QSignalSpy compared(&view, &CCompareView::compared);
    view.compare(ScriptPath(), project, dialog->form);
    EXPECT_TRUE(view.isRunning());
    ASSERT_TRUE(compared.wait(kWineMs)) << view.status().toStdString();

    const WindowsSnapshot& windows = view.snapshot();
    ASSERT_TRUE(windows.error.isEmpty()) << windows.error.toStdString();
    EXPECT_FALSE(view.isRunning());
    // Windows' client area, drawn: not one colour.
    ASSERT_FALSE(windows.picture.isNull());
    // The picture covers exactly the client area, without title bar or frame.
    EXPECT_EQ(windows.picture.size(), windows.client);
    EXPECT_GT(windows.client.width(), 0);
    bool drawn = false;
    // One fixed format, so that pixels are compared by colour alone and not by differing alpha.
    const QImage picture = windows.picture.convertToFormat(QImage::Format_RGB32);
    // Looks for the first pixel unlike the top left one; both loops stop as soon as it is found.
    for (int y = 0; y < picture.height() && !drawn; ++y) {
        for (int x = 0; x < picture.width() && !drawn; ++x)
            drawn = picture.pixel(x, y) != picture.pixel(0, 0);
    }
    EXPECT_TRUE(drawn);

    // One child window per control of the script, in its order and class.
    ASSERT_EQ(windows.controls.size(), dialog->controls.size());
    // The sizes were asserted equal, so one index serves both lists.
    for (qsizetype i = 0; i < windows.controls.size(); ++i) {
        // Window class names are case-insensitive in Windows, so "BUTTON" and "Button" count as
        // the same.
        EXPECT_EQ(windows.controls[i].windowsClass.toLower(), dialog->controls[i].windowsClass.toLower())
            << dialog->controls[i].where.toStdString();
    }

    // Every difference is listed, and names a control Windows made.
    auto* list = view.findChild<QListWidget*>(QStringLiteral("compareDifferences"));
    ASSERT_NE(list, nullptr);
    // One row per difference, and no extra row when there are none.
    EXPECT_EQ(list->count(), view.differences().size());
    for (const ControlDifference& difference : view.differences()) {
        // The difference's control is an index into the snapshot's list: with 5 controls it may be
        // 0 to 4.
        ASSERT_LT(difference.control, windows.controls.size());
        EXPECT_TRUE(difference.placeDiffers || difference.textDiffers);
    }
    // Printed for the reader; the number of differences is not held to a limit.
    std::printf("[ compare  ] %s: %lld of %lld controls differ\n", qPrintable(dialog->form),
                static_cast<long long>(view.differences().size()), static_cast<long long>(windows.controls.size()));
}

// A form that no dialog of the script makes is said plainly; Wine is not asked.
TEST_F(CompareViewTest, AFormOfNoDialogIsSaidPlainly)
{
    // No window is shown and no form is loaded, and the test does not skip where Wine is missing.
    CDialogPreview preview;
    CCompareView view(preview);
    QSignalSpy compared(&view, &CCompareView::compared);
    view.compare(ScriptPath(), project, QStringLiteral("NO_SUCH_DIALOG.ui"));
    // The signal comes even when nothing could be compared, so a caller can wait for it in both
    // cases; the reason is then in status.
    ASSERT_TRUE(compared.wait(30000));
    EXPECT_TRUE(view.status().contains("NO_SUCH_DIALOG.ui")) << view.status().toStdString();
    EXPECT_TRUE(view.differences().isEmpty());
}

}  // namespace
}  // namespace morvane::test
