/*
 * Builds the text of the build files, main.cpp and the main window, returning strings and leaving
 * the writing to the caller. Sources, Headers and Forms derive the file lists from the project's
 * forms and the application parts, and both the CMake and the qmake writer use them, so the two
 * builds name the same files. The main window's source holds a table of the forms, whose order is
 * also the order of the rows in its list. Set-up code for the application parts comes from appres
 * as text and is inserted at fixed points.
 */
#include "faithful/project_writer.h"

#include "appres/cpp_text.h"
#include "appres/setup_code.h"

namespace morvane::faithful {
namespace {

// The names rest on classFileStem, as do those in Headers and the main window's includes, so the
// three have to change together.
std::vector<std::string> Sources(const ProjectContents& project, const appres::ApplicationParts& parts)
{
    std::vector<std::string> files{"main.cpp", "mainwindow.cpp"};
    for (const ProjectForm& form : project.forms) {
        files.push_back(form.classFileStem + ".cpp");
    }
    files.insert(files.end(), parts.sources.begin(), parts.sources.end());
    return files;
}

std::vector<std::string> Headers(const ProjectContents& project, const appres::ApplicationParts& parts)
{
    std::vector<std::string> files{"mainwindow.h"};
    for (const ProjectForm& form : project.forms) {
        files.push_back(form.classFileStem + ".h");
    }
    files.insert(files.end(), project.extraHeaders.begin(), project.extraHeaders.end());
    files.insert(files.end(), parts.headers.begin(), parts.headers.end());
    return files;
}

std::vector<std::string> Forms(const ProjectContents& project)
{
    std::vector<std::string> files;
    for (const ProjectForm& form : project.forms) {
        files.push_back(form.formFileStem + ".ui");
    }
    return files;
}

// File names as CMake reads them inside a quoted argument.
std::string CMakeQuoted(const std::string& name)
{
    std::string out = "\"";
    for (char c : name) {
        // An unescaped semicolon would split the name into two list items, and a dollar sign could
        // start a variable reference: "a;b" is written as "a\;b".
        if (c == '"' || c == '\\' || c == '$' || c == ';') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// File names as qmake reads them: quoted, with the characters it expands escaped.
std::string QmakeQuoted(const std::string& name)
{
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\' || c == '$') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

void AppendList(std::string& out, const std::vector<std::string>& files, std::string (*quote)(const std::string&),
                const std::string& indent)
{
    for (const std::string& file : files) {
        out += indent + quote(file) + "\n";
    }
}

// A backslash ends each line but the last, so the assignment stops there. An empty list writes
// nothing, since a dangling backslash would pull in the line after it.
void AppendQmakeList(std::string& out, const std::string& variable, const std::vector<std::string>& files)
{
    if (files.empty()) {
        return;
    }
    out += "\n" + variable + " += \\\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        out += "    " + QmakeQuoted(files[i]) + (i + 1 < files.size() ? " \\\n" : "\n");
    }
}

}  // namespace

std::string WriteCMakeLists(const ProjectContents& project, const appres::ApplicationParts& parts)
{
    const std::string& name = project.name;
    std::string out = "cmake_minimum_required(VERSION 3.16)\n";
    // The name goes in unquoted here and in the target commands, so it relies on being an
    // identifier. Version "1.2" adds VERSION 1.2 before LANGUAGES.
    out += "project(" + name + (parts.version.empty() ? "" : " VERSION " + parts.version) + " LANGUAGES CXX)\n\n";
    out += "set(CMAKE_CXX_STANDARD 17)\nset(CMAKE_CXX_STANDARD_REQUIRED ON)\n\n";
    // The first call sets QT_VERSION_MAJOR, which the second call, the branches and the link line
    // read, so it has to stay first.
    out += "find_package(QT NAMES Qt6 Qt5 REQUIRED COMPONENTS Widgets)\n";
    out += "find_package(Qt${QT_VERSION_MAJOR} REQUIRED COMPONENTS Widgets" +
           std::string(parts.translations.empty() ? "" : " LinguistTools") + ")\n\n";
    out += "set(PROJECT_SOURCES\n";
    AppendList(out, Sources(project, parts), CMakeQuoted, "    ");
    AppendList(out, Headers(project, parts), CMakeQuoted, "    ");
    AppendList(out, Forms(project), CMakeQuoted, "    ");
    AppendList(out, parts.resources, CMakeQuoted, "    ");
    out += ")\n\n";
    // Under Qt 6 the set-up command turns on automatic moc and uic for targets made after it;
    // under Qt 5 the variables do so, and they too must come before the target.
    out += "if(QT_VERSION_MAJOR GREATER_EQUAL 6)\n";
    out += "    qt_standard_project_setup()\n";
    out += "    qt_add_executable(" + name + " ${PROJECT_SOURCES})\n";
    out += "else()\n";
    out += "    set(CMAKE_AUTOMOC ON)\n    set(CMAKE_AUTOUIC ON)\n    set(CMAKE_AUTORCC ON)\n";
    out += "    add_executable(" + name + " ${PROJECT_SOURCES})\n";
    out += "endif()\n";
    // AUTORCC is set on the target because the Qt 6 branch has not turned it on.
    out += "set_target_properties(" + name + " PROPERTIES AUTORCC ON WIN32_EXECUTABLE ON MACOSX_BUNDLE ON)\n";
    // The forms' headers include the stand-ins of custom widgets from here.
    out += "target_include_directories(" + name + " PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})\n";
    out += "target_link_libraries(" + name + " PRIVATE Qt${QT_VERSION_MAJOR}::Widgets)\n";
    // Comes after the target because both branches add to it. The condition matches the one that
    // asked for LinguistTools above, which provides the translation commands.
    if (!parts.translations.empty()) {
        out += "\nset(TS_FILES\n";
        AppendList(out, parts.translations, CMakeQuoted, "    ");
        out += ")\n";
        out += "if(QT_VERSION_MAJOR GREATER_EQUAL 6)\n";
        out += "    qt_add_translations(" + name + " TS_FILES ${TS_FILES} RESOURCE_PREFIX \"/i18n\")\n";
        out += "else()\n";
        out += "    qt5_add_translation(QM_FILES ${TS_FILES})\n";
        out += "    target_sources(" + name + " PRIVATE ${QM_FILES})\n";
        out += "endif()\n";
    }
    return out;
}

std::string WriteQmakeProject(const ProjectContents& project, const appres::ApplicationParts& parts)
{
    std::string out = "QT += core gui widgets\n\nCONFIG += c++17\n\nTARGET = " + project.name + "\nTEMPLATE = app\n";
    if (!parts.version.empty()) {
        out += "VERSION = " + parts.version + "\n";
    }
    AppendQmakeList(out, "SOURCES", Sources(project, parts));
    AppendQmakeList(out, "HEADERS", Headers(project, parts));
    AppendQmakeList(out, "FORMS", Forms(project));
    AppendQmakeList(out, "RESOURCES", parts.resources);
    // AppendQmakeList would skip an empty list by itself; the test is for the CONFIG lines. The
    // prefix is the one the Qt 6 branch of the CMake text uses, so code can look in one resource
    // path.
    if (!parts.translations.empty()) {
        AppendQmakeList(out, "TRANSLATIONS", parts.translations);
        out += "\nCONFIG += lrelease embed_translations\nQM_FILES_RESOURCE_PREFIX = /i18n\n";
    }
    return out;
}

std::string WriteMainSource(const appres::ApplicationParts& parts)
{
    std::string out = "#include <QApplication>\n";
    for (const std::string& include : appres::MainIncludes(parts.mainSetup)) {
        out += include + "\n";
    }
    out += "\n#include \"mainwindow.h\"\n\nint main(int argc, char *argv[])\n{\n    QApplication app(argc, argv);\n";
    // These statements run after the QApplication exists and before the window is built, so what
    // they install is in place when the window's constructor calls tr().
    out += appres::MainStatements(parts.mainSetup);
    out += "    MainWindow window;\n    window.show();\n    return app.exec();\n}\n";
    return out;
}

std::string WriteMainWindowHeader()
{
    // The members declared here are the ones WriteMainWindowSource defines and uses, so the two
    // texts have to change together.
    return "#ifndef MAINWINDOW_H\n#define MAINWINDOW_H\n\n#include <QMainWindow>\n\nclass QListWidget;\n\n"
           "// Lists the converted dialogs and opens the one chosen.\nclass MainWindow : public QMainWindow\n{\n"
           "    Q_OBJECT\n\npublic:\n    explicit MainWindow(QWidget *parent = nullptr);\n\nprivate:\n"
           "    void openSelected();\n\n    QListWidget *list;\n};\n\n#endif // MAINWINDOW_H\n";
}

std::string WriteMainWindowSource(const ProjectContents& project, const appres::ApplicationParts& parts)
{
    std::string out =
        "#include \"mainwindow.h\"\n\n#include <QListWidget>\n#include <QPushButton>\n"
        "#include <QVBoxLayout>\n#include <QWidget>\n";
    for (const std::string& include : appres::WindowIncludes(parts.windowSetup)) {
        out += include + "\n";
    }
    out += "\n";
    for (const ProjectForm& form : project.forms) {
        out += "#include \"" + form.classFileStem + ".h\"\n";
    }
    out += "\nnamespace {\n\n";
    out += appres::WindowHelpers(parts.windowSetup);
    // The owner becomes the form's parent, and the Window flag still makes it top-level. Closing
    // deletes the form, so opening it again builds a new one. The template needs a form
    // constructor that takes a QWidget pointer.
    out +=
        "// Child templates (property pages, panes) open as windows of their own.\n"
        "template <typename Form>\nvoid openForm(QWidget *owner)\n{\n"
        "    Form *form = new Form(owner);\n    form->setAttribute(Qt::WA_DeleteOnClose);\n"
        "    form->setWindowFlag(Qt::Window, true);\n    form->show();\n}\n\n"
        "struct FormEntry {\n    const char *name;\n    void (*open)(QWidget *);\n};\n\n"
        "const FormEntry forms[] = {\n";
    for (const ProjectForm& form : project.forms) {
        out += "    {" + appres::CppStringLiteral(form.listedName) + ", &openForm<" + form.className + ">},\n";
    }
    // C++ allows no array of size zero, so a project without forms gets one null entry, which the
    // constructor's name test keeps out of the list.
    if (project.forms.empty()) {
        out += "    {nullptr, nullptr},\n";
    }
    out += "};\n\n}  // namespace\n\n";
    out +=
        "MainWindow::MainWindow(QWidget *parent)\n    : QMainWindow(parent)\n{\n"
        "    QWidget *central = new QWidget(this);\n"
        "    list = new QListWidget(central);\n    list->setObjectName(QStringLiteral(\"listWidget\"));\n"
        "    for (const FormEntry &entry : forms) {\n        if (entry.name != nullptr) {\n"
        "            list->addItem(QString::fromUtf8(entry.name));\n        }\n    }\n"
        "    QPushButton *button = new QPushButton(tr(\"Display dialog\"), central);\n"
        "    button->setObjectName(QStringLiteral(\"pushButton\"));\n"
        "    QVBoxLayout *layout = new QVBoxLayout(central);\n"
        "    layout->addWidget(list);\n    layout->addWidget(button);\n    setCentralWidget(central);\n"
        "    connect(button, &QPushButton::clicked, this, &MainWindow::openSelected);\n"
        "    connect(list, &QListWidget::itemActivated, this, &MainWindow::openSelected);\n";
    out += appres::WindowStatements(parts.windowSetup);
    // currentRow is -1 with nothing selected. Otherwise the row indexes the table, since the
    // constructor adds the names in table order: the third dialog is row 2 and forms[2]. Sorting
    // the list would break this.
    out +=
        "}\n\nvoid MainWindow::openSelected()\n{\n    const int row = list->currentRow();\n"
        "    if (row >= 0 && row < list->count()) {\n        forms[row].open(this);\n    }\n}\n";
    return out;
}

}  // namespace morvane::faithful
