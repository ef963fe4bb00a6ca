// The workbench end to end, offscreen: File > Open on a real script in both
// modes fills the panes and the preview; the faithful switch, dropping a
// script, selection from the Class View, the preview and the Build list.
#include "workbench/workbench.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include "conversion_host/output_folder_dialog.h"
#include "doc/morvane_view.h"
#include "panes/class_view.h"
#include "panes/file_view.h"
#include "panes/output_list.h"
#include "panes/output_wnd.h"
#include "panes/pane_commands.h"
#include "panes/properties_wnd.h"
#include "panes/property_grid.h"
#include "panes/property_grid_model.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"
#include "res/menu_resources.h"
#include "res/settings_keys.h"
#include "res/string_table.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"
#include "support/test_support.h"
#include "workbench/conversion_progress.h"
#include "workbench/dialog_preview.h"
#include "workbench/project_trees.h"

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

// Chinese texts, numbered dialogs and headers that are not there: the
// faithful conversion reports the missing ones by file and line.
constexpr char kScriptName[] = "larryli__PuTTY__windows_puttygen.rc";

// The full path is spelled with a forward slash before the name. The tests compare it as text with
// a tooltip and with a stored setting, so its spelling matters.
QString CorpusScript()
{
    return QString::fromUtf8(MORVANE_TEST_SCRIPTS_DIR) + QLatin1Char('/') + QString::fromLatin1(kScriptName);
}

// "name = value" for every row of a property grid, groups' members included.
QStringList GridRows(CPropertyGrid& grid)
{
    QStringList rows;
    const QAbstractItemModel& model = grid.Model();
    // The walk calls itself, which a lambda held by auto could not do by name, so it is a
    // std::function captured by reference.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex name = model.index(row, 0, parent);
            rows.append(name.data().toString() + QStringLiteral(" = ") + model.index(row, 1, parent).data().toString());
            // In this model the children hang from the name in column 0, so the walk goes down
            // from that index and not from the value's.
            walk(name);
        }
    };
    // An invalid index stands for the root, whose rows are the groups.
    walk({});
    return rows;
}

// Only direct children are listed. For a class whose widgets are grouped by type that means the
// folders, not the widgets.
QStringList ChildTexts(QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

// Drives the whole application through its real dialogs. Convert queues the answers, issues File >
// Open and waits for the end of the run; the tests then read the panes, the preview and the
// project behind them.
class WorkbenchTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // The accessors go through app at each call and keep no pointer, so they follow a restart made
    // with Stop and Start.
    CMainFrame& frame() { return *app->MainFrame(); }
    CWorkbench& bench() { return *app->Workbench(); }
    QTreeWidget& classTree() { return frame().ClassView()->Tree(); }
    QTreeWidget& fileTree() { return frame().FileView()->Tree(); }
    QListWidget& buildList() { return frame().OutputWnd()->BuildList(); }

    // The folder choice and the summary; the script is chosen first unless dropped.
    void ScriptSteps(ModalScript& steps, bool chooseScript)
    {
        // The steps are queued in the order in which the dialogs open: the script, the output
        // folder, then the closing message.
        if (chooseScript) {
            steps.Then(
                QStringLiteral("input dialog"),
                [](QWidget* modal) {
                    // The second cast rules out the folder dialog, so this step cannot be spent on
                    // it.
                    return qobject_cast<QFileDialog*>(modal) != nullptr &&
                           qobject_cast<COutputFolderDialog*>(modal) == nullptr;
                },
                [this](QWidget* modal) {
                    // The path is read when the dialog opens, not when the step is queued, so a
                    // test may point input at another file before it calls Convert.
                    FileNameField(modal)->setText(input);
                    PressAccept(modal);
                });
        }
        steps.Then<COutputFolderDialog>(QStringLiteral("folder dialog"), [this](COutputFolderDialog* dialog) {
            FileNameField(dialog)->setText(QString::fromStdString(output.Path().string()));
            PressAccept(dialog);
        });
        steps.Then<QMessageBox>(QStringLiteral("summary"), [this](QMessageBox* box) {
            // The text is taken before OK is pressed, because the click closes the box.
            summary = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }

    // File > Open, to the end of the run: the window is live meanwhile.
    void Convert()
    {
        // The answers must be queued before the command is issued: a modal dialog that nobody
        // answers would hold up the run.
        ModalScript steps;
        ScriptSteps(steps, true);
        QSignalSpy finished(&bench(), &CWorkbench::conversionFinished);
        Issue(ids::kFileOpen);
        ASSERT_TRUE(finished.wait(60000));
        // The run may end without having shown one of its dialogs. This check catches that and
        // prints which steps went wrong.
        ASSERT_TRUE(steps.Finished()) << steps.Problems().join(QLatin1Char('\n')).toStdString();
    }

    ScratchFolder output;
    // The file that Convert opens. A test that needs another one sets it first.
    QString input = CorpusScript();
    // The text of the closing message box; empty until a run has shown one.
    QString summary;
};

TEST_F(WorkbenchTest, ThePanesKeepTheirStartUpContentUntilTheFirstConversion)
{
    EXPECT_EQ(classTree().topLevelItem(0)->text(0), "FakeApp classes");
    EXPECT_EQ(fileTree().topLevelItem(0)->text(0), "FakeApp files");
    EXPECT_EQ(buildList().count(), 3);
    EXPECT_FALSE(bench().preview().isVisible());
    // Sorting the sample tree leaves it as it is.
    frame().ClassView()->Commands().Action(ids::kSortAlphabetic)->trigger();
    // There is no converted project to fill the tree from yet, so a sort that filled it again
    // would lose the sample classes.
    EXPECT_EQ(classTree().topLevelItem(0)->text(0), "FakeApp classes");
    EXPECT_EQ(classTree().topLevelItem(0)->child(0)->text(0), "CFakeAboutDlg");
}

TEST_F(WorkbenchTest, TheFaithfulSwitchIsACheckableFileCommandKeptInTheSettings)
{
    QMenu* file = frame().menuBar()->findChild<QMenu*>(QString::fromLatin1(kFileMenuName));
    ASSERT_NE(file, nullptr);
    const QList<QAction*> items = file->actions();
    // The command's place matters here, straight after Open as the third item, so there must be
    // three items before they are read by index.
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[1]->data().toInt(), ids::kFileOpen);
    EXPECT_EQ(items[2]->data().toInt(), ids::kFileFaithfulConversion);
    EXPECT_EQ(items[2]->text(), "&Faithful Conversion");

    QAction* command = frame().CommandAction(ids::kFileFaithfulConversion);
    EXPECT_EQ(command->statusTip(), CommandPrompt(ids::kFileFaithfulConversion));
    // Needed beside the comparison above, which two empty strings would pass as well.
    EXPECT_FALSE(command->statusTip().isEmpty());
    EXPECT_TRUE(command->isCheckable());
    EXPECT_FALSE(command->isChecked());
    // One issue of the command must change three things together: the check mark, the workbench's
    // own flag and the stored setting.
    Issue(ids::kFileFaithfulConversion);
    EXPECT_TRUE(command->isChecked());
    EXPECT_TRUE(bench().isFaithful());
    EXPECT_TRUE(
        settings::OpenSettings()->value(settings::Key(settings::kSettings, settings::kFaithfulConversion)).toBool());

    // After the restart a checked command can only come from the settings. The pointer held in
    // command belongs to the window that was stopped, so the action is looked up again from here
    // on.
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(frame().CommandAction(ids::kFileFaithfulConversion)->isChecked());
    // A second issue switches it off again, so the command is a toggle and must not be issued
    // twice to make sure it is on.
    Issue(ids::kFileFaithfulConversion);
    EXPECT_FALSE(app->Workbench()->isFaithful());
}

// The parameter is the conversion mode, true for faithful. The switch is off when a test starts,
// so issuing the command once turns it on.
class WorkbenchModeTest : public WorkbenchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkbenchModeTest, FileOpenShowsTheConvertedProjectInThePanesAndThePreview)
{
    const bool faithful = GetParam();
    if (faithful)
        Issue(ids::kFileFaithfulConversion);
    Convert();
    ASSERT_FALSE(HasFatalFailure());

    // This refers to the workbench's own project, not to a copy, so what later selections load
    // into the forms is seen through it.
    const ConvertedProject& project = bench().project();
    ASSERT_FALSE(project.forms.isEmpty());
    EXPECT_EQ(summary, QStringLiteral("Done\n%1 dialogs converted").arg(project.forms.size()));
    // Only the faithful conversion of a script brings a report. The checks on the Windows class
    // further down rest on this.
    EXPECT_EQ(project.report.present, faithful);

    // File View: the written files by group.
    const QString stem = QString::fromLatin1(kScriptName).chopped(3);
    QTreeWidgetItem* files = fileTree().topLevelItem(0);
    // The root is named after the script without its ".rc", which the chopped(3) above takes off.
    EXPECT_EQ(files->text(0), stem + QStringLiteral(" files"));
    const QStringList groups = ChildTexts(files);
    // Forms must come first and Other files last; Headers and Sources are only looked for
    // somewhere among the groups.
    EXPECT_EQ(groups.first(), "Forms");
    EXPECT_TRUE(groups.contains("Headers"));
    EXPECT_TRUE(groups.contains("Sources"));
    EXPECT_EQ(groups.last(), "Other files");
    // Every form must have its file in this group, but the group may hold further files, so the
    // count is a lower bound.
    EXPECT_GE(ChildTexts(files->child(0)).size(), project.forms.size());
    for (const FormInfo& form : project.forms)
        EXPECT_TRUE(ChildTexts(files->child(0)).contains(form.fileName)) << form.fileName.toStdString();

    // Class View: one class per dialog, each with its widgets.
    QTreeWidgetItem* classes = classTree().topLevelItem(0);
    EXPECT_EQ(classes->text(0), stem + QStringLiteral(" classes"));
    ASSERT_EQ(classes->childCount(), project.forms.size());

    // The first class is selected: its form in the preview at its size, its
    // properties in the Properties pane.
    ASSERT_NE(classTree().currentItem(), nullptr);
    // Nothing has been chosen by the test so far, so this selection was made by the run itself.
    EXPECT_EQ(classTree().currentItem(), classes->child(0));
    // The role holds the form's file name. It is the key that the trees, the Build list and the
    // workbench's select share, and FindForm turns it back into the form.
    const QString form = classTree().currentItem()->data(0, kFormRole).toString();
    const FormInfo* info = project.FindForm(form);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(classTree().currentItem()->text(0), info->className);
    EXPECT_TRUE(bench().preview().isVisible());
    ASSERT_NE(bench().preview().form(), nullptr);
    EXPECT_EQ(bench().preview().form()->size(), info->size);
    EXPECT_TRUE(bench().preview().form()->isVisible());
    // For a dialog the Name row shows the class name, not the file name.
    EXPECT_TRUE(GridRows(frame().PropertiesWnd()->PropertyGrid()).contains("Name = " + info->className));

    // A widget chosen in the Class View is outlined and its properties shown.
    // Forms are read in full once shown.
    const FormInfo* withWidgets = nullptr;
    // A form is read in full only when it is shown, so its list of widgets means nothing before
    // that. Each form is therefore selected in turn and looked up again afterwards, until one
    // turns out to have widgets.
    for (qsizetype i = 0; withWidgets == nullptr && i < project.forms.size(); ++i) {
        const QString name = project.forms[i].fileName;
        bench().select(name, QString());
        const FormInfo* shownForm = project.FindForm(name);
        EXPECT_TRUE(shownForm->complete);
        if (!shownForm->widgets.isEmpty())
            withWidgets = shownForm;
    }
    ASSERT_NE(withWidgets, nullptr);
    // FindClassItem is given a copy that may be changed, since project is const here. The pointer
    // withWidgets still leads into the workbench's project, not into this copy.
    ConvertedProject lookup = project;
    // The last widget is used here and the first one for the click below, so in a form with
    // several widgets the selection really has to move.
    const FormWidget& widget = withWidgets->widgets.last();
    QTreeWidgetItem* item = FindClassItem(classTree(), lookup, withWidgets->fileName, widget.name);
    ASSERT_NE(item, nullptr);
    // Making the item current is all the test does. The preview and the Properties pane have to
    // follow from that one change.
    classTree().setCurrentItem(item);
    EXPECT_EQ(bench().selectedForm(), withWidgets->fileName);
    EXPECT_EQ(bench().preview().selectedWidget(), widget.name);
    // A laid-out form gives no rectangle: the outline is where its layout put the widget.
    const QWidget* live = bench().preview().form()->findChild<QWidget*>(widget.name);
    ASSERT_NE(live, nullptr);
    // The widget may sit inside other widgets, so its corner is mapped up to the form, whose
    // coordinates the outline uses.
    const QRect placed(live->mapTo(bench().preview().form(), QPoint(0, 0)), live->size());
    // A rectangle stated in the form is used as it is. One that was never set is invalid, and then
    // the place given by the layout counts.
    EXPECT_EQ(bench().preview().outlineRect(), widget.rect.isValid() ? widget.rect : placed);
    const QStringList rows = GridRows(frame().PropertiesWnd()->PropertyGrid());
    EXPECT_TRUE(rows.contains("Name = " + widget.name)) << rows.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(rows.contains("Qt class = " + widget.qtClass));
    // What the conversion made is shown, not edited.
    const QAbstractItemModel& grid = frame().PropertiesWnd()->PropertyGrid().Model();
    // The top rows of the model are groups and their children are the properties; column 1 holds
    // the values, none of which may be editable.
    for (int group = 0; group < grid.rowCount(); ++group) {
        const QModelIndex parent = grid.index(group, 0);
        for (int row = 0; row < grid.rowCount(parent); ++row)
            EXPECT_FALSE(grid.flags(grid.index(row, 1, parent)) & Qt::ItemIsEditable) << row;
    }
    // The report adds where the control came from.
    const QString windowsClass = QStringLiteral("Windows class = ");
    // The row must have something after "Windows class = ". A row with an empty value would not
    // show that the report was used.
    const bool fromReport = std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
        return row.startsWith(windowsClass) && row.size() > windowsClass.size();
    });
    EXPECT_EQ(fromReport, faithful) << rows.join(QLatin1Char('|')).toStdString();

    // Clicking a widget in the preview selects it in the Class View.
    const FormWidget& first = withWidgets->widgets.first();
    QWidget* shown = bench().preview().form()->findChild<QWidget*>(first.name);
    ASSERT_NE(shown, nullptr);
    // The click goes to the form's live widget, just inside its corner. It must end as a selection
    // in the tree, the reverse of the path tested above.
    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_NE(classTree().currentItem(), nullptr);
    EXPECT_EQ(classTree().currentItem()->data(0, kWidgetRole).toString(), first.name);

    // Another sort lists the widgets again, here without the type folders;
    // the selection stays.
    QTreeWidgetItem* grouped = FindClassItem(classTree(), lookup, withWidgets->fileName, first.name);
    ASSERT_NE(grouped, nullptr);
    // At start-up the sort groups by type, so the widget's parent is a folder. A folder carries no
    // form role, which tells it apart from a class.
    EXPECT_FALSE(grouped->parent()->data(0, kFormRole).isValid());
    frame().ClassView()->Commands().Action(ids::kSortAlphabetic)->trigger();
    // The sort lists the rows anew, so the item found before it is not used again and the widget
    // is looked up once more.
    QTreeWidgetItem* listed = FindClassItem(classTree(), lookup, withWidgets->fileName, first.name);
    ASSERT_NE(listed, nullptr);
    // Now the parent is the class itself, which carries the form's file name.
    EXPECT_EQ(listed->parent()->data(0, kFormRole).toString(), withWidgets->fileName);
    EXPECT_EQ(classTree().currentItem(), listed);

    // Build tab: the diagnostics, then the summary, in sight.
    EXPECT_EQ(frame().OutputWnd()->Tabs().currentIndex(), 0);
    // Item positions mean something only in a list that is shown. The check is repeated for a
    // while, because scrolling to the end may take another turn of the event loop.
    if (buildList().isVisible()) {
        QTRY_VERIFY(buildList().visualItemRect(buildList().item(buildList().count() - 1)).bottom() <=
                    buildList().viewport()->height());
    }
    // The window names the script.
    EXPECT_TRUE(frame().windowTitle().endsWith(QString::fromLatin1(kScriptName)))
        << frame().windowTitle().toStdString();
    // The summary has two lines and each becomes an item: the last is the count and the one before
    // it is "Done". Fewer than two items would make the indexes below invalid.
    ASSERT_GE(buildList().count(), 2);
    EXPECT_EQ(buildList().item(buildList().count() - 1)->text(),
              QStringLiteral("%1 dialogs converted").arg(project.forms.size()));
    EXPECT_EQ(buildList().item(buildList().count() - 2)->text(), "Done");
}

// A project file is read as the command line reads it, whichever conversion
// is chosen: its scripts with its include folder, named as it names itself.
TEST_P(WorkbenchModeTest, FileOpenTakesAVisualStudioProject)
{
    ScratchFolder tree;
    fs::create_directories(tree.Path() / "proj");
    fs::create_directories(tree.Path() / "inc");
    // The header lies in inc and not beside the script, so only the include folder named in the
    // project leads to it.
    WriteWholeFile(tree.Path() / "inc" / "ids.h", "#define IDC_NAME 1001\n");
    WriteWholeFile(tree.Path() / "proj" / "app.rc",
                   "#include \"ids.h\"\nIDD_ASK DIALOG 0, 0, 120, 40\nCAPTION \"Ask\"\nBEGIN\n"
                   "    EDITTEXT IDC_NAME, 7, 7, 100, 12\nEND\n");
    // The project lists two scripts, and made_by_build.rc is never created. The run has to report
    // that one and go on with app.rc. The include folder is relative to the project file, and the
    // name has a space in it.
    WriteWholeFile(tree.Path() / "proj" / "app.vcxproj",
                   "<Project>\n  <PropertyGroup><ProjectName>Demo App</ProjectName></PropertyGroup>\n"
                   "  <ItemDefinitionGroup><ResourceCompile><AdditionalIncludeDirectories>..\\inc"
                   "</AdditionalIncludeDirectories></ResourceCompile></ItemDefinitionGroup>\n"
                   "  <ItemGroup><ResourceCompile Include=\"app.rc\" /><ResourceCompile Include=\"made_by_build.rc\" />"
                   "</ItemGroup>\n</Project>\n");
    input = QString::fromStdString((tree.Path() / "proj" / "app.vcxproj").string());
    const bool faithful = GetParam();
    if (faithful)
        Issue(ids::kFileFaithfulConversion);
    Convert();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(summary, QStringLiteral("Done\n1 dialogs converted"));
    const ConvertedProject& project = bench().project();
    // True in both modes, unlike for a plain script: a project file goes through the faithful
    // conversion even when the switch is off.
    EXPECT_TRUE(project.report.present);
    // The name comes from ProjectName and not from app.vcxproj, and its space becomes an
    // underscore in the file name.
    EXPECT_TRUE(project.files.contains(QStringLiteral("Demo_App.pro"))) << project.files.join(' ').toStdString();
    EXPECT_NE(ReadWholeFile(output.Path() / "IDD_ASK.ui").find("name=\"IDC_NAME\""), std::string::npos);
    QStringList lines;
    for (int i = 0; i < buildList().count(); ++i)
        lines.append(buildList().item(i)->text());
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("made_by_build.rc' cannot be read; it is left out"))) << all.toStdString();
    // The notice belongs to the default mode alone, where the run does something other than what
    // the switch says.
    EXPECT_EQ(all.contains(QStringLiteral("a project file is converted by the faithful conversion")), !faithful)
        << all.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothModes, WorkbenchModeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                             return std::string(mode.param ? "Faithful" : "Default");
                         });

TEST_F(WorkbenchTest, ReturnOrADoubleClickOnADiagnosticSelectsItsDialogAndControl)
{
    // The test needs a diagnostic tied to a control. That link comes from the report, which a
    // script gets only in the faithful conversion.
    Issue(ids::kFileFaithfulConversion);
    Convert();
    ASSERT_FALSE(HasFatalFailure());
    // The missing headers are reported by file and line.
    bool fileAndLine = false;
    // Becomes the first item that names a control. Diagnostics that lead only to a dialog have an
    // empty widget role and are passed over.
    QListWidgetItem* linked = nullptr;
    for (int i = 0; i < buildList().count(); ++i) {
        QListWidgetItem* item = buildList().item(i);
        // The colon asks for the script's name followed by a place, so a line that merely mentions
        // the script does not count.
        fileAndLine = fileAndLine || item->text().contains(QString::fromLatin1(kScriptName) + QLatin1Char(':'));
        if (linked == nullptr && !item->data(kWidgetRole).toString().isEmpty())
            linked = item;
    }
    EXPECT_TRUE(fileAndLine);
    ASSERT_NE(linked, nullptr) << "no diagnostic names a control";
    const QString form = linked->data(kFormRole).toString();
    const QString widget = linked->data(kWidgetRole).toString();
    // Paths are shown relative to the script's folder, in full in the tooltip.
    EXPECT_TRUE(linked->text().startsWith(QString::fromLatin1(kScriptName) + QLatin1Char(':')))
        << linked->text().toStdString();
    EXPECT_TRUE(linked->toolTip().startsWith(CorpusScript() + QLatin1Char(':')));

    frame().show();
    // The mouse positions further down depend on a laid-out list, so the window has to be on the
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    frame().OutputWnd()->show();
    // An empty widget name selects the dialog itself. This moves the selection off the control, so
    // that a match afterwards can only come from the Return key.
    bench().select(form, QString());
    ASSERT_EQ(bench().preview().selectedWidget(), "");
    buildList().setCurrentItem(linked);
    buildList().setFocus();
    QTest::keyClick(&buildList(), Qt::Key_Return);
    EXPECT_EQ(bench().selectedForm(), form);
    EXPECT_EQ(bench().preview().selectedWidget(), widget);
    ASSERT_NE(classTree().currentItem(), nullptr);
    EXPECT_EQ(classTree().currentItem()->data(0, kWidgetRole).toString(), widget);

    // A double-click does the same, from another selection.
    bench().select(form, QString());
    EXPECT_EQ(bench().preview().selectedWidget(), "");
    buildList().scrollToItem(linked);
    // Item rectangles are in the viewport's coordinates. That is why the item is scrolled into
    // view first, and why the clicks go to the viewport and not to the list.
    const QPoint at = buildList().visualItemRect(linked).center();
    ASSERT_TRUE(buildList().viewport()->rect().contains(at)) << at.x() << "," << at.y();
    QTest::mouseClick(buildList().viewport(), Qt::LeftButton, {}, at);
    // An item view counts a double-click only on the item that was pressed last, so the single
    // click at the same point comes before it.
    QTest::mouseDClick(buildList().viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(bench().preview().selectedWidget(), widget);
}

TEST_F(WorkbenchTest, DroppingAScriptStartsFileOpenWithThatScript)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(CorpusScript())});
    // Qt delivers a drop only to a widget that has accepted the drag, so the window must take this
    // event before a real drop could reach it.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());

    QSignalSpy finished(&bench(), &CWorkbench::conversionFinished);
    ModalScript steps;
    // Convert cannot be used here, since it issues File > Open and waits for the script's dialog.
    // The drop brings the script along, so the first dialog to answer is the one for the folder.
    ScriptSteps(steps, false);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame(), &drop);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(steps.Finished()) << steps.Problems().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(summary.startsWith("Done\n"));
    // The path of a dropped script is stored in the settings as the conversion's resource.
    EXPECT_EQ(settings::OpenSettings()->value(settings::Key(settings::kConversion, settings::kResource)).toString(),
              CorpusScript());

    // A project file is taken too; anything else is refused.
    QMimeData project;
    // The ending is matched without regard to case. The test never creates this file, so the
    // answer to the drag rests on its name.
    project.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/app.VCXPROJ"))});
    QDragEnterEvent taken(QPoint(10, 10), Qt::CopyAction, &project, Qt::LeftButton, Qt::NoModifier);
    // The flag is cleared first, so that an accepted event afterwards can only be the window's
    // doing.
    taken.setAccepted(false);
    QCoreApplication::sendEvent(&frame(), &taken);
    EXPECT_TRUE(taken.isAccepted());

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QCoreApplication::sendEvent(&frame(), &refused);
    // The window must leave the cleared flag alone for a file that is neither a script nor a
    // project.
    EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
}  // namespace morvane::test
