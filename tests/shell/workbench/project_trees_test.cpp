// The converted project in the panes' trees: file groups, classes in each
// sort order, diagnostics that know their control, and a control's properties.
#include "workbench/project_trees.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QTreeWidget>

#include "res/command_ids.h"

namespace morvane::test {
namespace {

// Each item as "text" indented by two spaces a level, depth first.
QStringList Rows(QTreeWidget& tree)
{
    // The iterator visits a parent before its children and siblings in their order, collapsed
    // items included, so the flat list can be compared row by row with the tree as it would look
    // fully opened.
    QStringList rows;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        int depth = 0;
        // Depth is the number of ancestors. A top-level item has none and gets no indent, while
        // "b.ui" under "Forms" under the root has two and starts with four spaces.
        for (QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent())
            ++depth;
        rows.append(QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0));
    }
    return rows;
}

// FindDialog is stored before AboutDialog, so a tree that shows AboutDialog first must have sorted
// the forms. Only IDD_ABOUT.ui has an entry in the report, which leaves IDD_FIND.ui as the form
// about which the report says nothing.
ConvertedProject SampleProject()
{
    ConvertedProject project;
    project.folder = QStringLiteral("/out");
    FormInfo about{"IDD_ABOUT.ui", "AboutDialog", "QDialog", {300, 200}, "About", {}};
    // The widgets are stored in neither name order nor type order, so each sort command gives a
    // result that can be told apart. Only kSortByAccess is expected to keep this stored order.
    about.widgets = {{"QPushButton", "okButton", {200, 170, 70, 22}, "OK"},
                     {"QLabel", "versionLabel", {10, 10, 120, 16}, "Version 1"},
                     {"QPushButton", "cancelButton", {120, 170, 70, 22}, "Cancel"}};
    FormInfo find{"IDD_FIND.ui", "FindDialog", "QDialog", {200, 100}, "Find", {}};
    find.widgets = {{"QLineEdit", "what", {10, 10, 100, 20}, ""}};
    project.forms = {find, about};
    // The dialog's place is held twice, first in dialog units (200 x 100), then in pixels (300 x
    // 200). The pixel size agrees with the size in the form above.
    ReportDialog dialog{"IDD_ABOUT",      "demo.rc:3",      "IDD_ABOUT.ui",
                        "AboutDialog",    "QDialog",        "DS_MODALFRAME",
                        {0, 0, 200, 100}, {0, 0, 300, 200}, {}};
    // The first control is tied to the form's widget by the name okButton. The second has no pixel
    // rectangle, no Qt class and no widget name, only a note: it stands for a control that became
    // no widget.
    dialog.controls = {{"demo.rc:5",
                        "BUTTON",
                        "IDOK",
                        "BS_DEFPUSHBUTTON | WS_TABSTOP",
                        "",
                        {133, 113, 47, 14},
                        {200, 170, 70, 22},
                        "QPushButton",
                        "okButton",
                        {"BS_NOTIFY"}},
                       {"demo.rc:7", "SysIPAddress32", "IDC_IP", "", "", {10, 30, 50, 14}, {}, "", "", {"no widget"}}};
    project.report.present = true;
    project.report.dialogs = {dialog};
    return project;
}

TEST(ProjectTrees, FilesAreGroupedInQtCreatorsOrder)
{
    QTreeWidget tree;
    // The names go in mixed up, so every expected position comes from the grouping and sorting.
    // Groups follow a fixed order, not the alphabet, and the .pro file falls under "Other files".
    FillProjectFiles(tree, "demo",
                     {"main.cpp", "IDD_ABOUT.ui", "IDD_ABOUT.h", "demo.pro", "IDD_ABOUT.cpp", "app.qrc", "b.ui"});
    EXPECT_EQ(Rows(tree), (QStringList{"demo files", "  Forms", "    b.ui", "    IDD_ABOUT.ui", "  Headers",
                                       "    IDD_ABOUT.h", "  Sources", "    IDD_ABOUT.cpp", "    main.cpp",
                                       "  Resources", "    app.qrc", "  Other files", "    demo.pro"}));
}

TEST(ProjectTrees, ClassesListTheirWidgetsAsTheSortCommandSays)
{
    // By type means by Qt class and then by name, so QLabel comes before QPushButton and
    // cancelButton before okButton. Grouping keeps that order but adds a folder for each class,
    // which makes five rows one level deeper instead of three.
    const struct {
        int sort;
        QStringList about;  // the rows under AboutDialog
    } cases[] = {
        {ids::kSortAlphabetic,
         {"    cancelButton (QPushButton)", "    okButton (QPushButton)", "    versionLabel (QLabel)"}},
        {ids::kSortByType,
         {"    versionLabel (QLabel)", "    cancelButton (QPushButton)", "    okButton (QPushButton)"}},
        {ids::kSortByAccess,
         {"    okButton (QPushButton)", "    versionLabel (QLabel)", "    cancelButton (QPushButton)"}},
        {ids::kSortGroupByType,
         {"    QLabel", "      versionLabel (QLabel)", "    QPushButton", "      cancelButton (QPushButton)",
          "      okButton (QPushButton)"}},
    };
    ConvertedProject project = SampleProject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sort);
        QTreeWidget tree;
        FillProjectClasses(tree, "demo", project, static_cast<unsigned>(c.sort));
        // A class's widgets are listed once it is opened, and only once.
        QTreeWidgetItem* about = tree.topLevelItem(0)->child(0);
        // An unopened class has no children yet still shows an expander. Without the ShowIndicator
        // policy Qt would draw none for a childless item, and there would be nothing to click to
        // have the widgets listed.
        EXPECT_EQ(about->childCount(), 0);
        EXPECT_EQ(about->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        // The second round must add nothing. If AboutDialog were listed twice in a three-row case,
        // FindDialog would move from row 5 to row 8 and the last check below would fail.
        for (int i = 0; i < 2; ++i) {
            ListClassMembers(*about, project);
            ListClassMembers(*tree.topLevelItem(0)->child(1), project);
        }
        const QStringList rows = Rows(tree);
        ASSERT_GE(rows.size(), 2 + c.about.size());
        EXPECT_EQ(rows[0], "demo classes");
        EXPECT_EQ(rows[1], "  AboutDialog");
        // Rows 0 and 1 are the root and AboutDialog. With three widget rows, 2 to 4 are compared
        // and FindDialog is row 5; in the grouped case they are 2 to 6 and row 7.
        EXPECT_EQ(rows.mid(2, c.about.size()), c.about);
        EXPECT_EQ(rows[2 + c.about.size()], "  FindDialog");
    }
    // No class is opened in this tree, so FindClassItem has to list a form's widgets itself before
    // it can return one of them.
    QTreeWidget tree;
    FillProjectClasses(tree, "demo", project, ids::kSortAlphabetic);
    QTreeWidgetItem* ok = FindClassItem(tree, project, "IDD_ABOUT.ui", "okButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(0), "okButton (QPushButton)");
    EXPECT_EQ(ok->toolTip(0), "BUTTON at demo.rc:5");
    // An empty widget name asks for the dialog's own item, whose tooltip comes from the report's
    // dialog entry.
    EXPECT_EQ(FindClassItem(tree, project, "IDD_ABOUT.ui", "")->toolTip(0), "IDD_ABOUT at demo.rc:3");
    EXPECT_EQ(FindClassItem(tree, project, "IDD_FIND.ui", "")->text(0), "FindDialog");
    // A widget is looked for inside the given form only: okButton exists in the other form, and
    // that is no match.
    EXPECT_EQ(FindClassItem(tree, project, "IDD_FIND.ui", "okButton"), nullptr);
}

TEST(ProjectTrees, ADiagnosticKnowsTheControlOrDialogAtItsLine)
{
    QListWidget list;
    // The places in these lines are matched with the report's own. "demo.rc:5:12" has a column
    // after the line and still finds the control at demo.rc:5, and demo.rc:3 finds the dialog
    // itself.
    FillBuildList(list,
                  {"demo.rc:5:12: warning: BS_NOTIFY has no Qt counterpart", "demo.rc:3: warning: a dialog note",
                   "demo.rc:50: warning: elsewhere", "demo.rc:7: warning: no widget"},
                  SampleProject(), "/src/demo.rc");
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(0)->data(kFormRole).toString(), "IDD_ABOUT.ui");
    EXPECT_EQ(list.item(0)->data(kWidgetRole).toString(), "okButton");
    EXPECT_EQ(list.item(1)->data(kFormRole).toString(), "IDD_ABOUT.ui");
    // The form with an empty widget name is the same pair that FindClassItem takes for the dialog
    // itself.
    EXPECT_EQ(list.item(1)->data(kWidgetRole).toString(), "");
    EXPECT_FALSE(list.item(2)->data(kFormRole).isValid());
    // A control that became no widget still leads to its dialog.
    EXPECT_EQ(list.item(3)->data(kFormRole).toString(), "IDD_ABOUT.ui");
}

TEST(ProjectTrees, DiagnosticsShowPathsRelativeToTheScriptAndTheWholeLineInTheirTooltip)
{
    ConvertedProject project = SampleProject();
    // The report's places get the same full path as the diagnostics below, so the link is checked
    // on full paths while the list shows short ones.
    for (ReportDialog& dialog : project.report.dialogs) {
        dialog.where = "/src/app/" + dialog.where;
        for (ReportControl& control : dialog.controls)
            control.where = "/src/app/" + control.where;
    }
    QListWidget list;
    const QString line = QStringLiteral("/src/app/demo.rc:5:12: warning: BS_NOTIFY has no Qt counterpart");
    const QString header = QStringLiteral("/src/include/res.h:2: warning: elsewhere");
    FillBuildList(list, {line, header}, project, "/src/app/demo.rc");
    // The script's folder, /src/app, is cut from the front of the text, and the link to okButton
    // is found all the same.
    EXPECT_EQ(list.item(0)->text(), "demo.rc:5:12: warning: BS_NOTIFY has no Qt counterpart");
    EXPECT_EQ(list.item(0)->toolTip(), line);
    EXPECT_EQ(list.item(0)->data(kWidgetRole).toString(), "okButton");
    // The header lies outside the script's folder, so its path stays whole and is not turned into
    // one with "..".
    EXPECT_EQ(list.item(1)->text(), header);
}

TEST(ProjectTrees, TheDefaultConversionsDiagnosticsNameTheScriptLineAndLeadToItsDialog)
{
    ConvertedProject project;
    project.folder = QStringLiteral("/out");
    project.dialogStarts = {{10, "IDD_ABOUT.ui"}, {40, "IDD_FIND.ui"}};
    QListWidget list;
    FillBuildList(
        list,
        {"Unidentified property line 12: IDC_STATIC SS_NOPREFIX", "Unknow CONTROL line 44: WS_BORDER msctls_progress32",
         "Unidentified control line 3: X Y", "Total dialogs 2"},
        project, "/src/app/demo.rc");
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(0)->text(), "demo.rc:12: Unidentified property line 12: IDC_STATIC SS_NOPREFIX");
    EXPECT_EQ(list.item(0)->data(kFormRole).toString(), "IDD_ABOUT.ui");
    EXPECT_EQ(list.item(1)->data(kFormRole).toString(), "IDD_FIND.ui");
    EXPECT_FALSE(list.item(2)->data(kFormRole).isValid());  // before any dialog
    // The 2 in this message counts dialogs and is no line number, so the text gets no place in
    // front and leads nowhere.
    EXPECT_EQ(list.item(3)->text(), "Total dialogs 2");
    EXPECT_FALSE(list.item(3)->data(kFormRole).isValid());
}

// "Group/Name" = "value" for every row.
QStringList PropertyRows(const std::vector<std::unique_ptr<GridProperty>>& groups)
{
    // Only groups and their direct members are read, so a group without members leaves no row and
    // its absence shows only in the missing lines.
    QStringList rows;
    for (const auto& group : groups) {
        for (const auto& member : group->members)
            rows.append(group->name + QLatin1Char('/') + member->name + QStringLiteral(" = ") + ValueText(*member));
    }
    return rows;
}

TEST(ProjectTrees, AControlsPropertiesJoinTheFormAndTheReport)
{
    const ConvertedProject project = SampleProject();
    // The form gives the text, the report gives the Windows class, id, styles and script line, and
    // the widget's name joins the two. The empty extended style still has its row.
    EXPECT_EQ(
        PropertyRows(ControlProperties(project, "IDD_ABOUT.ui", "okButton")),
        (QStringList{"Control/Name = okButton", "Control/Qt class = QPushButton", "Control/Windows class = BUTTON",
                     "Control/Id = IDOK", "Control/Style = BS_DEFPUSHBUTTON | WS_TABSTOP",
                     "Control/Extended style = ", "Control/Script line = demo.rc:5", "Control/Text = OK",
                     "Rectangle/Dialog units = 133, 113, 47 x 14", "Rectangle/Pixels = 200, 170, 70 x 22",
                     "Not carried over/Note 1 = BS_NOTIFY"}));
    // For the dialog itself a Resource row stands in place of the id, and there is no Windows
    // class or extended style. An empty list of notes gives one row, "(nothing)", while real notes
    // are numbered from 1.
    EXPECT_EQ(PropertyRows(ControlProperties(project, "IDD_ABOUT.ui", "")),
              (QStringList{"Control/Name = AboutDialog", "Control/Qt class = QDialog", "Control/Resource = IDD_ABOUT",
                           "Control/Style = DS_MODALFRAME", "Control/Script line = demo.rc:3", "Control/Text = About",
                           "Rectangle/Dialog units = 0, 0, 200 x 100", "Rectangle/Pixels = 0, 0, 300 x 200",
                           "Not carried over/Note = (nothing)"}));
    // Without a report, what the form says.
    EXPECT_EQ(PropertyRows(ControlProperties(project, "IDD_FIND.ui", "what")),
              (QStringList{"Control/Name = what", "Control/Qt class = QLineEdit",
                           "Control/Text = ", "Rectangle/Pixels = 10, 10, 100 x 20"}));
    // A form the project does not hold gives no groups at all, not groups with empty values.
    EXPECT_TRUE(ControlProperties(project, "IDD_NONE.ui", "").empty());
}

}  // namespace
}  // namespace morvane::test
