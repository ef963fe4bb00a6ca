/*
 * Generates the application's main window: a form and a header that are the same in every project,
 * and a source file assembled from the dialog list. The source is built in three passes over the
 * dialogs, for includes, list entries and switch cases, with fixed text before, between and after
 * them. The fixed pieces are not complete C++ on their own: one opens a brace that a later one
 * closes, so their order matters. Form, header and source share class, widget and slot names,
 * which have to change together.
 */
#include "project/main_window.h"

#include <cstdint>

#include "project/fixed_text_file.h"

namespace morvane {
namespace {

// The empty connections element is enough, because the setupUi that uic generates connects slots
// by name: on_pushButton_clicked belongs to pushButton and on_listWidget_doubleClicked to
// listWidget. If pushButton were renamed here alone, the project would still build but the button
// would do nothing.
constexpr std::string_view kMainWindowForm[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
    "<ui version=\"4.0\">\n",
    "<class>MainWindow</class>\n",
    "<widget class=\"QMainWindow\" name=\"MainWindow\">\n",
    "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>434</width><height>452</height></rect></property>\n",
    "<property name=\"windowTitle\"><string>MainWindow</string></property>\n",
    "<widget class=\"QWidget\" name=\"centralWidget\">\n",
    "<widget class=\"QPushButton\" name=\"pushButton\">\n",
    "<property name=\"geometry\"><rect><x>170</x><y>350</y><width>93</width><height>28</height></rect></property>\n",
    "<property name=\"text\"><string>Display dialog</string></property>\n",
    "</widget>\n",
    "\n",
    "<widget class=\"QListWidget\" name=\"listWidget\">\n",
    "<property name=\"geometry\"><rect><x>30</x><y>10</y><width>341</width><height>321</height></rect></property>\n",
    "</widget>\n",
    "</widget>\n",
    "\n",
    "<widget class=\"QMenuBar\" name=\"menuBar\">\n",
    "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>434</width><height>26</height></rect></property>\n",
    "</widget>\n",
    "\n",
    "<widget class=\"QToolBar\" name=\"mainToolBar\">\n",
    "<attribute name=\"toolBarArea\"><enum>TopToolBarArea</enum></attribute>\n",
    "<attribute name=\"toolBarBreak\"><bool>false</bool></attribute>\n",
    "</widget>\n",
    "\n",
    "<widget class=\"QStatusBar\" name=\"statusBar\"/>\n",
    "</widget>\n",
    "<layoutdefault spacing=\"6\" margin=\"11\"/>\n",
    "<resources/>\n",
    "<connections/>\n",
    "</ui>\n",
};

// Q_OBJECT and the slots section let moc register both slots, without which the connection by name
// finds nothing.
constexpr std::string_view kMainWindowHeader[] = {
    "#ifndef MAINWINDOW_H\n",
    "#define MAINWINDOW_H\n",
    "\n",
    "#include <QMainWindow>\n",
    "\n",
    "namespace Ui {\n",
    "class MainWindow;\n",
    "}\n",
    "\n",
    "class MainWindow : public QMainWindow\n",
    "{\n",
    "    Q_OBJECT\n",
    "\n",
    "public:\n",
    "    explicit MainWindow(QWidget *parent = nullptr);\n",
    "    ~MainWindow();\n",
    "\n",
    "private slots:\n",
    "    void on_pushButton_clicked();\n",
    "    void on_listWidget_doubleClicked(const QModelIndex &index);\n",
    "\n",
    "private:\n",
    "    Ui::MainWindow *ui;\n",
    "};\n",
    "\n",
    "#endif // MAINWINDOW_H\n",
};

// mainwindow.cpp: fixed parts, with one include, one list entry and one
// switch case per dialog between them.
constexpr std::string_view kSourceIncludes[] = {
    "#include \"mainwindow.h\"\n",
    "#include \"ui_mainwindow.h\"\n",
};

// The dialog name is used as it stands, here for a file and below for a class and a variable, so
// it must be usable in a C++ identifier.
constexpr std::string_view kDialogInclude = "#include \"%s.h\"\n";

constexpr std::string_view kConstructorHead[] = {
    "\n",
    "MainWindow::MainWindow(QWidget *parent) :\n",
    "QMainWindow(parent),\n",
    "ui(new Ui::MainWindow)\n",
    "{\n",
    "\tui->setupUi(this);\n",
    "\n",
    "\t// populate the items of the list\n",
};

constexpr std::string_view kListEntry = "\tui->listWidget->addItem(\"%s\");\n";

// Starts with the brace that ends the constructor, left open for the list entries, and stops
// inside the switch. With no row selected currentRow gives -1, which matches no case, so nothing
// opens.
constexpr std::string_view kSwitchHead[] = {
    "}\n",
    "\n",
    "MainWindow::~MainWindow()\n",
    "{\n",
    "\tdelete ui;\n",
    "}\n",
    "\n",
    "void MainWindow::on_pushButton_clicked()\n",
    "{\n",
    "\n",
    "\t// Get the pointer to the currently selected item.\n",
    "\tint item = ui->listWidget->currentRow();\n",
    "\tswitch(item)\n",
    "\t{\n",
};

// The dialog object is a static of its case, so it is made on first use and
// keeps its state between openings.
constexpr std::string_view kCaseLabel = "\t\tcase %d:\n";
// The brace gives each case its own scope, so two rows with the same dialog name can both declare
// their variable.
constexpr std::string_view kCaseDeclaration = "\t\t{\tstatic %s d%s;\n";
// show() returns at once, so a non-static dialog would be destroyed at the end of the case and its
// window would vanish.
constexpr std::string_view kCaseShow = "\t\t\td%s.show();\n";
constexpr std::string_view kCaseEnd[] = {
    "\t\t\tbreak;\n",
    "\t\t}\n",
};

// Closes the switch, then the slot. A double click ignores its index and goes through the button's
// slot, which reads the current row.
constexpr std::string_view kSourceTail[] = {
    "\t}\n", "\n",
    "}\n",   "void MainWindow::on_listWidget_doubleClicked(const QModelIndex &index)\n",
    "{\n",   "    on_pushButton_clicked();\n",
    "}\n",
};

}  // namespace

void WriteMainWindowForm(OutputTarget& target)
{
    WriteFixedTextFile(target, "mainwindow", ".ui", kMainWindowForm);
}

void WriteMainWindowSource(OutputTarget& target, const DialogList& dialogs)
{
    OutputFile file(target, "mainwindow", ".cpp");
    if (!file.IsOpen()) {
        return;
    }
    WriteTexts(file, kSourceIncludes);
    for (const DialogInfo& dialog : dialogs) {
        PrintToFile(file, kDialogInclude, {dialog.name});
    }
    WriteTexts(file, kConstructorHead);
    for (const DialogInfo& dialog : dialogs) {
        PrintToFile(file, kListEntry, {dialog.name});
    }
    WriteTexts(file, kSwitchHead);
    // The case label is the dialog's row in the list.
    std::int64_t row = 0;
    // Has to visit the dialogs in the same order as the list entries above, or a row would open
    // another dialog. A first dialog named Foo gives case 0 with "static Foo dFoo;" and
    // "dFoo.show();".
    for (const DialogInfo& dialog : dialogs) {
        PrintToFile(file, kCaseLabel, {row++});
        PrintToFile(file, kCaseDeclaration, {dialog.name, dialog.name});
        PrintToFile(file, kCaseShow, {dialog.name});
        WriteTexts(file, kCaseEnd);
    }
    WriteTexts(file, kSourceTail);
    file.Close();
}

void WriteMainWindowHeader(OutputTarget& target)
{
    WriteFixedTextFile(target, "mainwindow", ".h", kMainWindowHeader);
}

}  // namespace morvane
