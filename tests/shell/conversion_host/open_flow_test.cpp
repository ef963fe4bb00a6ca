// File > Open end to end through the real dialogs: choosing the script and
// the folder, the summary, the remembered choices, both cancels and a typed
// folder that does not exist.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "conversion_host/input_script_dialog.h"
#include "conversion_host/output_folder_dialog.h"
#include "doc/morvane_doc.h"
#include "res/command_ids.h"
#include "res/settings_keys.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"
#include "support/test_support.h"
#include "workbench/workbench.h"

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

// Two dialogs with controls, as the resource editor writes them: UTF-16 with
// a byte-order mark and CR LF line ends.
constexpr char16_t kScript[] =
    u"#include \"resource.h\"\r\n"
    u"IDD_FIRST DIALOGEX 0, 0, 186, 60\r\n"
    u"STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
    u"CAPTION \"First\"\r\n"
    u"FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\r\n"
    u"BEGIN\r\n"
    u"    DEFPUSHBUTTON   \"OK\",IDOK,129,39,50,14\r\n"
    u"    LTEXT           \"Hello\",IDC_STATIC,7,7,60,8\r\n"
    u"END\r\n"
    u"\r\n"
    u"IDD_SECOND DIALOG 0, 0, 120, 40\r\n"
    u"CAPTION \"Second\"\r\n"
    u"BEGIN\r\n"
    u"    EDITTEXT        IDC_NAME,7,7,100,12,ES_AUTOHSCROLL\r\n"
    u"END\r\n";

// Writes the script as UTF-16 little-endian: the two mark bytes FF FE, then two bytes for each
// code unit.
void WriteUtf16Script(const fs::path& path)
{
    std::string bytes = "\xFF\xFE";
    // The view ends at the terminating zero of the array, so no null character is written after
    // the last line end.
    for (char16_t unit : std::u16string_view(kScript)) {
        // The low byte goes first, as the mark announces: '#' is 0x0023 and becomes 23 00.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    WriteWholeFile(path, bytes);
}

// Opens the settings afresh, so it sees what was stored and not a value held by the application.
// An absent entry reads as an empty string, so tests that expect nothing stored use contains()
// instead.
QString StoredChoice(const char* entry)
{
    return settings::OpenSettings()->value(settings::Key(settings::kConversion, entry)).toString();
}

// Puts one problem on each line, for the text printed when an assertion fails.
std::string Report(const ModalScript& script)
{
    return script.Problems().join(QLatin1Char('\n')).toStdString();
}

// The folder dialog is a QFileDialog too, so the first cast alone would accept it and a step meant
// for the script could answer the wrong dialog. A null pointer gives false.
bool IsInputDialog(QWidget* modal)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    return dialog != nullptr && qobject_cast<COutputFolderDialog*>(modal) == nullptr;
}

// Supplies one step for each dialog of a run. The steps note what a dialog offered before they
// type over it, and the tests compare those notes once Open() has returned.
class OpenFlowTest : public AppTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the script is on disk before the application
        // starts. If the start fails, the assertion is fatal and the test body is skipped.
        AppTest::SetUp();
        script = inputs.Path() / "Demo.rc";
        WriteUtf16Script(script);
        ASSERT_TRUE(Start());
    }

    // Adds the step that picks the script. It runs later, when the dialog appears, so it captures
    // the fixture and no locals.
    ModalScript& PickScript(ModalScript& steps)
    {
        return steps.Then(QStringLiteral("input dialog"), IsInputDialog, [this](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // Directory and selection have to be read before setText() replaces the name the
            // dialog proposed.
            inputDirectory = dialog->directory().absolutePath();
            inputSelection = FileNameField(dialog)->text();
            FileNameField(dialog)->setText(QtPath(script));
            PressAccept(dialog);
        });
    }

    ModalScript& PickFolder(ModalScript& steps, const fs::path& folder)
    {
        // The folder is captured by value, because the step runs after this method has returned
        // and its reference parameter may be gone.
        return steps.Then<COutputFolderDialog>(QStringLiteral("folder dialog"),
                                               [this, folder](COutputFolderDialog* dialog) {
                                                   folderDirectory = dialog->directory().absolutePath();
                                                   folderSelection = FileNameField(dialog)->text();
                                                   FileNameField(dialog)->setText(QtPath(folder));
                                                   PressAccept(dialog);
                                               });
    }

    // Expects the closing message. Its text and caption are copied first, since the click on OK
    // ends the box.
    ModalScript& ReadSummary(ModalScript& steps)
    {
        return steps.Then<QMessageBox>(QStringLiteral("summary"), [this](QMessageBox* box) {
            summary = box->text();
            summaryCaption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
    }

    // File > Open, to the end of its run.
    void Open()
    {
        // The spy is connected before the command, and wait() counts signals that arrive while it
        // waits. The run must therefore finish after the command has returned. A cancelled run has
        // to send the signal too, or the cancel tests would fail here after 30 seconds.
        QSignalSpy finished(app->Workbench(), &CWorkbench::conversionFinished);
        Issue(ids::kFileOpen);
        EXPECT_TRUE(finished.wait(30000));
    }

    // Input and output are kept in separate folders, so a test can require the output folder to be
    // empty although a script exists.
    ScratchFolder inputs;
    ScratchFolder output;
    fs::path script;
    // What the dialogs offered on the latest run; a second run overwrites the notes of the first.
    QString inputDirectory, inputSelection, folderDirectory, folderSelection;
    QString summary, summaryCaption;
};

// Runs the conversion twice with the same choices: the first run shows what is stored, the second
// what the dialogs make of it.
TEST_F(OpenFlowTest, ConvertsAndRemembersBothChoicesForTheNextRun)
{
    // The steps are queued in the order in which the dialogs open.
    ModalScript first;
    PickScript(first);
    PickFolder(first, output.Path());
    ReadSummary(first);
    Open();

    ASSERT_TRUE(first.Finished()) << Report(first);
    // The count matches the two dialogs in kScript, IDD_FIRST and IDD_SECOND.
    EXPECT_EQ(summary, QStringLiteral("Done\n2 dialogs converted"));
    EXPECT_EQ(summaryCaption, QStringLiteral("Morvane"));
    for (const char* name : {"IDD_FIRST.ui", "IDD_SECOND.h", "Demo_mirror.rc", "Demo.PRO", "mainwindow.ui"})
        EXPECT_TRUE(fs::exists(output.Path() / name)) << name;
    EXPECT_EQ(StoredChoice(settings::kResource), QtPath(script));
    // The folder is stored with a separator at its end, so a choice of /tmp/out is kept as
    // "/tmp/out/".
    EXPECT_EQ(StoredChoice(settings::kSaveFolder), QtPath(output.Path()) + QDir::separator());
    // The document is untouched: File > Open opens no document; the window
    // names the script converted.
    EXPECT_EQ(app->Document()->GetTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Morvane - Demo.rc"));

    // The next run starts both dialogs at the previous choices.
    ModalScript second;
    // This step replaces the noted input values, so the checks below concern the second run.
    PickScript(second);
    PickFolder(second, output.Path());
    ReadSummary(second);
    Open();
    ASSERT_TRUE(second.Finished()) << Report(second);
    EXPECT_EQ(inputDirectory, QtPath(inputs.Path()));
    EXPECT_EQ(inputSelection, QStringLiteral("Demo.rc"));
    // The dialog opens on the parent with the folder itself selected: a stored "/tmp/out/" gives
    // the directory /tmp and the selection "out".
    EXPECT_EQ(folderDirectory, QtPath(output.Path().parent_path()));
    EXPECT_EQ(folderSelection, QtPath(output.Path().filename()));
}

TEST_F(OpenFlowTest, DialogsOfferTheirTitlesFilterAndPrompt)
{
    // Both dialogs are built directly and not run, so the checks need no modal steps.
    const std::unique_ptr<QFileDialog> input = MakeInputScriptDialog(nullptr, QtPath(script));
    EXPECT_EQ(input->windowTitle(), QStringLiteral("Open INPUT Resource file"));
    EXPECT_EQ(
        input->nameFilters(),
        (QStringList{QStringLiteral("Visual Studio Resource file (RC) (*.RC *.rc *.RC2 *.rc2 *.DLG *.dlg)"),
                     QStringLiteral("Visual Studio projects (*.vcxproj *.VCXPROJ)"), QStringLiteral("All files (*)")}));
    const auto* types = input->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    // The box shows the name of the filter without its patterns, while nameFilters() above returns
    // the complete strings.
    EXPECT_EQ(types->currentText(), QStringLiteral("Visual Studio Resource file (RC)"));
    EXPECT_EQ(input->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(input->acceptMode(), QFileDialog::AcceptOpen);

    // Passed with the separator at the end, the form in which the folder is stored.
    COutputFolderDialog folder(nullptr, QtPath(output.Path()) + QDir::separator());
    EXPECT_EQ(folder.windowTitle(), QStringLiteral("Folder to save Qt project"));
    EXPECT_EQ(folder.promptText(), QStringLiteral("Select Folder to save Qt .CPP, .H and .UI files"));
    EXPECT_EQ(folder.fileMode(), QFileDialog::Directory);
}

TEST_F(OpenFlowTest, CancellingTheInputDialogEndsSilently)
{
    ModalScript steps;
    // The one step of this run: a cancelled script choice must not lead on to the folder dialog.
    steps.Then(QStringLiteral("input dialog"), IsInputDialog, Cancel);
    Open();
    // Any further modal (a folder dialog, a message) would be reported.
    QTest::qWait(300);
    // Finished() tells that the expected step ran; the list of problems is checked as well for a
    // dialog that nobody expected during the extra wait.
    EXPECT_TRUE(steps.Finished()) << Report(steps);
    EXPECT_TRUE(steps.Problems().isEmpty()) << Report(steps);
    // Asks whether the entry exists, since a stored empty string would read the same as no entry.
    EXPECT_FALSE(settings::OpenSettings()->contains(settings::Key(settings::kConversion, settings::kResource)));
}

TEST_F(OpenFlowTest, CancellingTheFolderDialogKeepsOnlyTheScript)
{
    ModalScript steps;
    PickScript(steps);
    steps.Then<COutputFolderDialog>(QStringLiteral("folder dialog"),
                                    [](COutputFolderDialog* dialog) { Cancel(dialog); });
    Open();
    QTest::qWait(300);
    EXPECT_TRUE(steps.Finished()) << Report(steps);
    EXPECT_TRUE(steps.Problems().isEmpty()) << Report(steps);
    // The script is remembered even though the run was given up later, so its choice is stored
    // independently of the folder's.
    EXPECT_EQ(StoredChoice(settings::kResource), QtPath(script));
    EXPECT_FALSE(settings::OpenSettings()->contains(settings::Key(settings::kConversion, settings::kSaveFolder)));
    EXPECT_TRUE(fs::is_empty(output.Path()));
}

// Either way the user confirms a typed name, Enter or the Choose button.
class TypedMissingFolder : public OpenFlowTest, public ::testing::WithParamInterface<bool> {};

// Expects the folder dialog, the message and then the same folder dialog again; cancelling it
// there ends the run.
TEST_P(TypedMissingFolder, IsRefusedAndTheDialogStays)
{
    const bool byButton = GetParam();
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool stillOpen = false;
    bool chooseEnabled = false;
    ModalScript steps;
    PickScript(steps);
    steps.Then<COutputFolderDialog>(QStringLiteral("type a missing folder"), [&](COutputFolderDialog* dialog) {
        // The typed name is relative, so the directory is set first. The check for "not-there"
        // under the output folder then looks where the dialog would have resolved it.
        dialog->setDirectory(QtPath(output.Path()));
        // As the user does it: type the name, then Enter or Choose.
        QTest::keyClicks(FileNameField(dialog), QStringLiteral("not-there"));
        // Lets the dialog react to the typed text before the state of its button is read.
        QCoreApplication::processEvents();
        // The button labelled Choose is the Open button of the standard set, so it is looked up by
        // role and not by its label.
        QPushButton* choose =
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
        chooseEnabled = choose->isEnabled();
        // The queued click lands after this step has returned to the event loop, while the key
        // press is delivered at once, inside the step.
        if (byButton)
            QTimer::singleShot(0, choose, &QPushButton::click);
        else
            QTest::keyClick(FileNameField(dialog), Qt::Key_Return);
    });
    steps.Then<QMessageBox>(QStringLiteral("folder message"), [&](QMessageBox* box) {
        message = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // With the message gone the folder dialog is the active modal again. Its visibility is noted
    // before the cancel hides it.
    steps.Then<COutputFolderDialog>(QStringLiteral("dialog again"), [&](COutputFolderDialog* dialog) {
        stillOpen = dialog->isVisible();
        Cancel(dialog);
    });
    Open();

    ASSERT_TRUE(steps.Finished()) << Report(steps);
    // The message quotes the name as typed, not the path it resolves to.
    EXPECT_EQ(message, QStringLiteral("The folder you have seleced (not-there) does not exist.\n"
                                      "Please create the folder first or select one that already exists."));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_TRUE(stillOpen);
    // The button must stay enabled for a folder that does not exist, because a click on a disabled
    // button does nothing and no message would explain the refusal.
    EXPECT_TRUE(chooseEnabled);
    EXPECT_FALSE(fs::exists(output.Path() / "not-there"));
    EXPECT_FALSE(settings::OpenSettings()->contains(settings::Key(settings::kConversion, settings::kSaveFolder)));
}

// Runs the test once with false for Enter and once with true for the button, the same meaning as
// byButton.
INSTANTIATE_TEST_SUITE_P(EnterOrChoose, TypedMissingFolder, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return row.param ? "ChooseButton" : "EnterKey";
                         });

}  // namespace
}  // namespace morvane::test
