/*
 * Pins the three generated main window files, form, header and source, by comparing text written
 * into a fresh scratch folder. Form and header are fixed; the source depends on the dialog list,
 * whose order decides the includes, the list rows and the switch cases alike. The three texts must
 * agree with each other: the form's class and widget names come back in the header's slots and in
 * the source's ui-> accesses, so a rename in one expected text needs the same rename in the
 * others.
 */
#include "project/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/project/project_output.h"

namespace morvane {
namespace {

using test::DialogsNamed;
using test::ProjectOutput;

// The connections element stays empty because Qt joins signals to slots by name: the code that uic
// makes from a form calls connectSlotsByName at the end of setupUi. The object names pushButton
// and listWidget are therefore part of the contract, as renaming one would leave its slot
// unconnected without a compile error.
TEST(WriteMainWindowForm, WritesTheFixedForm)
{
    ProjectOutput output;
    WriteMainWindowForm(output.target);
    EXPECT_EQ(output.Read("mainwindow.ui"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<ui version=\"4.0\">\n"
              "<class>MainWindow</class>\n"
              "<widget class=\"QMainWindow\" name=\"MainWindow\">\n"
              "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>434</width><height>452</height></rect>"
              "</property>\n"
              "<property name=\"windowTitle\"><string>MainWindow</string></property>\n"
              "<widget class=\"QWidget\" name=\"centralWidget\">\n"
              "<widget class=\"QPushButton\" name=\"pushButton\">\n"
              "<property name=\"geometry\"><rect><x>170</x><y>350</y><width>93</width><height>28</height></rect>"
              "</property>\n"
              "<property name=\"text\"><string>Display dialog</string></property>\n"
              "</widget>\n"
              "\n"
              "<widget class=\"QListWidget\" name=\"listWidget\">\n"
              "<property name=\"geometry\"><rect><x>30</x><y>10</y><width>341</width><height>321</height></rect>"
              "</property>\n"
              "</widget>\n"
              "</widget>\n"
              "\n"
              "<widget class=\"QMenuBar\" name=\"menuBar\">\n"
              "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>434</width><height>26</height></rect>"
              "</property>\n"
              "</widget>\n"
              "\n"
              "<widget class=\"QToolBar\" name=\"mainToolBar\">\n"
              "<attribute name=\"toolBarArea\"><enum>TopToolBarArea</enum></attribute>\n"
              "<attribute name=\"toolBarBreak\"><bool>false</bool></attribute>\n"
              "</widget>\n"
              "\n"
              "<widget class=\"QStatusBar\" name=\"statusBar\"/>\n"
              "</widget>\n"
              "<layoutdefault spacing=\"6\" margin=\"11\"/>\n"
              "<resources/>\n"
              "<connections/>\n"
              "</ui>\n");
    EXPECT_TRUE(output.sink.messages.empty());
}

// The slot names follow Qt's pattern on_<object>_<signal>, with the object names taken from the
// form. Q_OBJECT is needed for them to be found at run time. The forward declaration of
// Ui::MainWindow lets the header do without ui_mainwindow.h, which only the source includes.
TEST(WriteMainWindowHeader, WritesTheFixedClassDeclaration)
{
    ProjectOutput output;
    WriteMainWindowHeader(output.target);
    EXPECT_EQ(output.Read("mainwindow.h"),
              "#ifndef MAINWINDOW_H\n"
              "#define MAINWINDOW_H\n"
              "\n"
              "#include <QMainWindow>\n"
              "\n"
              "namespace Ui {\n"
              "class MainWindow;\n"
              "}\n"
              "\n"
              "class MainWindow : public QMainWindow\n"
              "{\n"
              "    Q_OBJECT\n"
              "\n"
              "public:\n"
              "    explicit MainWindow(QWidget *parent = nullptr);\n"
              "    ~MainWindow();\n"
              "\n"
              "private slots:\n"
              "    void on_pushButton_clicked();\n"
              "    void on_listWidget_doubleClicked(const QModelIndex &index);\n"
              "\n"
              "private:\n"
              "    Ui::MainWindow *ui;\n"
              "};\n"
              "\n"
              "#endif // MAINWINDOW_H\n");
    EXPECT_TRUE(output.sink.messages.empty());
}

// The row number is the only link between a list entry and its dialog, so the items and the cases
// must come in the same order. For IDD_ABOUTBOX and _100, the second name is added as row 1 and
// opened by case 1. With nothing selected, currentRow gives -1, no case matches and no dialog
// opens.
TEST(WriteMainWindowSource, ListsEveryDialogAndOpensItsRow)
{
    // The text in what names the failing case in the trace; source is the complete expected file,
    // so includes, blank lines and tabs count too.
    struct Case {
        const char* what;
        std::vector<const char*> names;
        std::string source;
    };
    // In the generated code each dialog is a static local, since show() returns at once and an
    // automatic object would be destroyed at the break. The variable is the dialog name with a d
    // in front, so _100 becomes d_100.
    const Case cases[] = {
        {"no dialogs: an empty list and an empty switch",
         {},
         "#include \"mainwindow.h\"\n"
         "#include \"ui_mainwindow.h\"\n"
         "\n"
         "MainWindow::MainWindow(QWidget *parent) :\n"
         "QMainWindow(parent),\n"
         "ui(new Ui::MainWindow)\n"
         "{\n"
         "\tui->setupUi(this);\n"
         "\n"
         "\t// populate the items of the list\n"
         "}\n"
         "\n"
         "MainWindow::~MainWindow()\n"
         "{\n"
         "\tdelete ui;\n"
         "}\n"
         "\n"
         "void MainWindow::on_pushButton_clicked()\n"
         "{\n"
         "\n"
         "\t// Get the pointer to the currently selected item.\n"
         "\tint item = ui->listWidget->currentRow();\n"
         "\tswitch(item)\n"
         "\t{\n"
         "\t}\n"
         "\n"
         "}\n"
         "void MainWindow::on_listWidget_doubleClicked(const QModelIndex &index)\n"
         "{\n"
         "    on_pushButton_clicked();\n"
         "}\n"},
        {"two dialogs: row n opens the dialog at position n",
         {"IDD_ABOUTBOX", "_100"},
         "#include \"mainwindow.h\"\n"
         "#include \"ui_mainwindow.h\"\n"
         "#include \"IDD_ABOUTBOX.h\"\n"
         "#include \"_100.h\"\n"
         "\n"
         "MainWindow::MainWindow(QWidget *parent) :\n"
         "QMainWindow(parent),\n"
         "ui(new Ui::MainWindow)\n"
         "{\n"
         "\tui->setupUi(this);\n"
         "\n"
         "\t// populate the items of the list\n"
         "\tui->listWidget->addItem(\"IDD_ABOUTBOX\");\n"
         "\tui->listWidget->addItem(\"_100\");\n"
         "}\n"
         "\n"
         "MainWindow::~MainWindow()\n"
         "{\n"
         "\tdelete ui;\n"
         "}\n"
         "\n"
         "void MainWindow::on_pushButton_clicked()\n"
         "{\n"
         "\n"
         "\t// Get the pointer to the currently selected item.\n"
         "\tint item = ui->listWidget->currentRow();\n"
         "\tswitch(item)\n"
         "\t{\n"
         "\t\tcase 0:\n"
         "\t\t{\tstatic IDD_ABOUTBOX dIDD_ABOUTBOX;\n"
         "\t\t\tdIDD_ABOUTBOX.show();\n"
         "\t\t\tbreak;\n"
         "\t\t}\n"
         "\t\tcase 1:\n"
         "\t\t{\tstatic _100 d_100;\n"
         "\t\t\td_100.show();\n"
         "\t\t\tbreak;\n"
         "\t\t}\n"
         "\t}\n"
         "\n"
         "}\n"
         "void MainWindow::on_listWidget_doubleClicked(const QModelIndex &index)\n"
         "{\n"
         "    on_pushButton_clicked();\n"
         "}\n"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // A new folder and sink for each case, so neither an earlier mainwindow.cpp nor an earlier
        // message can affect the result.
        ProjectOutput output;
        WriteMainWindowSource(output.target, DialogsNamed(testCase.names));
        EXPECT_EQ(output.Read("mainwindow.cpp"), testCase.source);
        EXPECT_TRUE(output.sink.messages.empty());
    }
}

// Two dialogs of the same name must not be merged here, unlike in the project file, where they
// share one entry. Merging them would shift the row numbers of the dialogs that follow. Both cases
// may declare a static dIDD_OPTIONS because each has its own braces, which makes them two separate
// objects.
TEST(WriteMainWindowSource, KeepsEveryLanguageCopyAsItsOwnRow)
{
    ProjectOutput output;
    WriteMainWindowSource(output.target, DialogsNamed({"IDD_OPTIONS", "IDD_OPTIONS"}));
    const std::string source = output.Read("mainwindow.cpp");
    // Each text starts with its case label, so finding both proves that rows 0 and 1 each have a
    // case, not just that the name occurs.
    for (const char* line : {"\t\tcase 0:\n\t\t{\tstatic IDD_OPTIONS dIDD_OPTIONS;\n",
                             "\t\tcase 1:\n\t\t{\tstatic IDD_OPTIONS dIDD_OPTIONS;\n"}) {
        EXPECT_NE(source.find(line), std::string::npos) << line;
    }
    const std::string entry = "\tui->listWidget->addItem(\"IDD_OPTIONS\");\n";
    // Searching for the doubled entry requires the two items to stand directly after one another;
    // a single addItem call would not match.
    EXPECT_NE(source.find(entry + entry), std::string::npos);
}

}  // namespace
}  // namespace morvane
