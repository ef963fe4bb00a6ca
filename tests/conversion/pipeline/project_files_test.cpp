// The six project files together: a file that cannot be opened is reported
// and the others are still written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversion/project/project_output.h"
#include "pipeline/qt_output.h"

namespace morvane {
namespace {

using test::DialogsNamed;
using test::ProjectOutput;

const std::vector<std::string> kProjectFiles = {"Demo.PRO",     "mainwindow.ui", "mainwindow.cpp",
                                                "mainwindow.h", "main.cpp",      "Demo.pro.user"};

TEST(WriteProjectFiles, AFileThatCannotBeOpenedIsReportedAndTheOthersAreWritten)
{
    for (const std::string& blocked : kProjectFiles) {
        SCOPED_TRACE(blocked);
        ProjectOutput output;
        // A folder in the file's place cannot be opened for writing.
        std::filesystem::create_directory(output.folder.Path() / blocked);

        WriteProjectFiles(output.target, "Demo", DialogsNamed({"IDD_ABOUTBOX"}));

        ASSERT_EQ(output.sink.messages.size(), 1u);
        EXPECT_EQ(output.sink.messages[0].text, "Unable to open output file " + output.folder.Directory() + blocked);
        EXPECT_EQ(output.sink.messages[0].kind, MessageKind::Problem);
        EXPECT_EQ(output.target.failedFiles, 1);
        EXPECT_TRUE(std::filesystem::is_directory(output.folder.Path() / blocked));
        for (const std::string& other : kProjectFiles) {
            if (other != blocked) {
                EXPECT_FALSE(output.Read(other).empty()) << other;
            }
        }
    }
}

// An input named ".rc" gives an empty project name: its own two files would
// be hidden, so they are refused like any file that cannot be opened.
TEST(WriteProjectFiles, AnEmptyProjectNameLosesOnlyItsOwnTwoFiles)
{
    ProjectOutput output;
    WriteProjectFiles(output.target, "", {});

    ASSERT_EQ(output.sink.messages.size(), 2u);
    EXPECT_EQ(output.sink.messages[0].text, "Unable to open output file " + output.folder.Directory() + ".PRO");
    EXPECT_EQ(output.sink.messages[1].text, "Unable to open output file " + output.folder.Directory() + ".pro.user");
    EXPECT_EQ(output.target.failedFiles, 2);
    EXPECT_FALSE(std::filesystem::exists(output.folder.Path() / ".PRO"));
    EXPECT_FALSE(std::filesystem::exists(output.folder.Path() / ".pro.user"));
    for (const char* written : {"mainwindow.ui", "mainwindow.cpp", "mainwindow.h", "main.cpp"}) {
        EXPECT_FALSE(output.Read(written).empty()) << written;
    }
}

}  // namespace
}  // namespace morvane
