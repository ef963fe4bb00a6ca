#include "project/project_file.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "project/fixed_text_file.h"

namespace morvane {
namespace {

constexpr std::string_view kProjectHead[] = {
    "QT       += core gui widgets\n",
    "\n",
};

constexpr std::string_view kTargetLine = "TARGET = %s\n";

constexpr std::string_view kProjectSettings[] = {
    "TEMPLATE = app\n",
    "DEFINES += QT_DEPRECATED_WARNINGS\n",
    "CONFIG += c++11\n",
    "\n",
};

// One file list of the project. Each dialog entry opens with the continuation
// of the line before it, so the last entry is the one without a backslash.
struct FileListBlock {
    std::string_view opening;      // the variable and the main window's own files
    std::string_view dialogEntry;  // one per distinct dialog name
};

constexpr FileListBlock kFileLists[] = {
    {"SOURCES += \\\n        main.cpp \\\n        mainwindow.cpp ", "\\\n\t%s.cpp"},
    {"HEADERS += \\\n        mainwindow.h ", "\\\n        %s.h"},
    {"FORMS += \\\n        mainwindow.ui ", "\\\n        %s.ui"},
};

constexpr std::string_view kDeploymentRules[] = {
    "# Default rules for deployment.\n",
    "qnx: target.path = /tmp/$${TARGET}/bin\n",
    "else: unix:!android: target.path = /opt/$${TARGET}/bin\n",
    "!isEmpty(target.path): INSTALLS += target\n",
};

constexpr std::string_view kMainSource[] = {
    "#include \"mainwindow.h\"\n",
    "#include <QApplication>\n",
    "\n",
    "\n",
    "int main(int argc, char *argv[])\n",
    "{\n",
    "    QApplication a(argc, argv);\n",
    "    MainWindow w;\n",
    "    w.show();\n",
    "\n",
    "    return a.exec();\n",
    "}\n",
};

// Language copies of one dialog share its three files; qmake must see each
// file once, or the generated project fails to link.
std::vector<std::string_view> DistinctNames(const DialogList& dialogs)
{
    std::vector<std::string_view> names;
    std::unordered_set<std::string_view> seen;
    for (const DialogInfo& dialog : dialogs) {
        if (seen.insert(dialog.name).second) {
            names.push_back(dialog.name);
        }
    }
    return names;
}

// qmake splits an unquoted value at blanks and tabs.
std::string TargetValue(std::string_view projectName)
{
    if (projectName.find_first_of(" \t") == std::string_view::npos) {
        return std::string(projectName);
    }
    std::string quoted;
    quoted.reserve(projectName.size() + 2);
    quoted += '"';
    quoted += projectName;
    quoted += '"';
    return quoted;
}

}  // namespace

void WriteProjectFile(OutputTarget& target, std::string_view projectName, const DialogList& dialogs)
{
    OutputFile file(target, projectName, ".PRO");
    if (!file.IsOpen()) {
        return;
    }
    WriteTexts(file, kProjectHead);
    PrintToFile(file, kTargetLine, {TargetValue(projectName)});
    WriteTexts(file, kProjectSettings);

    const std::vector<std::string_view> names = DistinctNames(dialogs);
    for (const FileListBlock& block : kFileLists) {
        file.Write(block.opening);
        for (const std::string_view name : names) {
            PrintToFile(file, block.dialogEntry, {name});
        }
        file.Write("\n");
    }
    WriteTexts(file, kDeploymentRules);
    file.Close();
}

void WriteMainSource(OutputTarget& target)
{
    WriteFixedTextFile(target, "main", ".cpp", kMainSource);
}

}  // namespace morvane
