/*
 * Checks the qmake project file and the generated main.cpp, again as whole texts. The expected
 * project file is put together from a head, the file lists and the fixed deployment rules, so each
 * test varies just the part it is about: the dialog list in one, the TARGET line in the other.
 */
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/project/project_output.h"

namespace morvane {
namespace {

using test::DialogsNamed;
using test::ProjectOutput;

// Takes the whole TARGET line with its newline, because whether the name is quoted depends on the
// project name.
std::string ProjectHead(const std::string& targetLine)
{
    return "QT       += core gui widgets\n"
           "\n" +
           targetLine +
           "TEMPLATE = app\n"
           "DEFINES += QT_DEPRECATED_WARNINGS\n"
           "CONFIG += c++11\n"
           "\n";
}

// qmake expands $${TARGET} itself, so this block holds no project name and is the same for each
// project.
const std::string kDeploymentRules =
    "# Default rules for deployment.\n"
    "qnx: target.path = /tmp/$${TARGET}/bin\n"
    "else: unix:!android: target.path = /opt/$${TARGET}/bin\n"
    "!isEmpty(target.path): INSTALLS += target\n";

// A backslash continues a qmake list on the next line. The last entry of a list must not have one,
// or the assignment that follows would be read as more file names.
const std::string kMainWindowFilesOnly =
    "SOURCES += \\\n"
    "        main.cpp \\\n"
    "        mainwindow.cpp \n"
    "HEADERS += \\\n"
    "        mainwindow.h \n"
    "FORMS += \\\n"
    "        mainwindow.ui \n";

// The fileLists text covers the part from SOURCES to the end of FORMS; the head and the deployment
// rules are added when comparing.
struct FileListCase {
    const char* what;
    std::vector<const char*> names;
    std::string fileLists;
};

// Repeated names are dropped without sorting: B, A, b, B gives B, A, b in all three lists. The
// whitespace is pinned as well: dialog sources are indented with a tab, headers and forms with
// eight spaces, and a dialog entry has no blank before its backslash.
TEST(WriteProjectFile, ListsEachDialogFileOnceInEveryBlock)
{
    const FileListCase cases[] = {
        {"no dialogs: the main window lines end with a blank and no backslash", {}, kMainWindowFilesOnly},
        {"one dialog: its entries carry no backslash",
         {"IDD_ABOUTBOX"},
         "SOURCES += \\\n"
         "        main.cpp \\\n"
         "        mainwindow.cpp \\\n"
         "\tIDD_ABOUTBOX.cpp\n"
         "HEADERS += \\\n"
         "        mainwindow.h \\\n"
         "        IDD_ABOUTBOX.h\n"
         "FORMS += \\\n"
         "        mainwindow.ui \\\n"
         "        IDD_ABOUTBOX.ui\n"},
        {"language copies share one entry",
         {"IDD_ABOUTBOX", "IDD_OPTIONS", "IDD_OPTIONS"},
         "SOURCES += \\\n"
         "        main.cpp \\\n"
         "        mainwindow.cpp \\\n"
         "\tIDD_ABOUTBOX.cpp\\\n"
         "\tIDD_OPTIONS.cpp\n"
         "HEADERS += \\\n"
         "        mainwindow.h \\\n"
         "        IDD_ABOUTBOX.h\\\n"
         "        IDD_OPTIONS.h\n"
         "FORMS += \\\n"
         "        mainwindow.ui \\\n"
         "        IDD_ABOUTBOX.ui\\\n"
         "        IDD_OPTIONS.ui\n"},
        {"a repeated name stays at its first place; letter case makes names differ",
         {"B", "A", "b", "B"},
         "SOURCES += \\\n"
         "        main.cpp \\\n"
         "        mainwindow.cpp \\\n"
         "\tB.cpp\\\n"
         "\tA.cpp\\\n"
         "\tb.cpp\n"
         "HEADERS += \\\n"
         "        mainwindow.h \\\n"
         "        B.h\\\n"
         "        A.h\\\n"
         "        b.h\n"
         "FORMS += \\\n"
         "        mainwindow.ui \\\n"
         "        B.ui\\\n"
         "        A.ui\\\n"
         "        b.ui\n"},
    };
    for (const FileListCase& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        ProjectOutput output;
        WriteProjectFile(output.target, "Demo", DialogsNamed(testCase.names));
        EXPECT_EQ(output.Read("Demo.PRO"), ProjectHead("TARGET = Demo\n") + testCase.fileLists + kDeploymentRules);
        EXPECT_TRUE(output.sink.messages.empty());
    }
}

// qmake splits a value at whitespace, so a blank or a tab calls for quotes, while a dot or an
// ampersand does not. The tab stays a real tab inside the quotes.
TEST(WriteProjectFile, QuotesATargetThatQmakeWouldSplit)
{
    struct Case {
        const char* projectName;
        const char* targetLine;
    };
    const Case cases[] = {
        {"Demo", "TARGET = Demo\n"},         {"My.App", "TARGET = My.App\n"},
        {"My App", "TARGET = \"My App\"\n"}, {"Tab\tbed", "TARGET = \"Tab\tbed\"\n"},
        {"R&D", "TARGET = R&D\n"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.projectName);
        ProjectOutput output;
        WriteProjectFile(output.target, testCase.projectName, {});
        // The file name keeps the project name as it is; only the TARGET line quotes it.
        EXPECT_EQ(output.Read(std::string(testCase.projectName) + ".PRO"),
                  ProjectHead(testCase.targetLine) + kMainWindowFilesOnly + kDeploymentRules);
    }
}

TEST(WriteMainSource, WritesTheEntryPointOverAnyEarlierFile)
{
    ProjectOutput output;
    // The old file is far longer than the new text, so a writer that did not truncate it would
    // leave a tail of x characters and fail the comparison.
    test::WriteWholeFile(output.folder.Path() / "main.cpp", std::string(4096, 'x'));

    WriteMainSource(output.target);

    EXPECT_EQ(output.Read("main.cpp"),
              "#include \"mainwindow.h\"\n"
              "#include <QApplication>\n"
              "\n"
              "\n"
              "int main(int argc, char *argv[])\n"
              "{\n"
              "    QApplication a(argc, argv);\n"
              "    MainWindow w;\n"
              "    w.show();\n"
              "\n"
              "    return a.exec();\n"
              "}\n");
    EXPECT_TRUE(output.sink.messages.empty());
}

}  // namespace
}  // namespace morvane
