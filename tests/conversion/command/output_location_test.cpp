// The three texts of an output path: drive and directory of the chosen
// folder, and the project name of the input script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/output_location.h"

namespace morvane {
namespace {

TEST(OutputLocationTest, ProjectNameIsTheFileNameUpToItsLastPoint)
{
    struct Case {
        std::string inputPath;
        std::string projectName;
    };
    const std::vector<Case> cases = {
        {"/src/MyApp.rc", "MyApp"},    {"/src/My.App.rc", "My.App"}, {"/src/My App.RC", "My App"}, {"/src/.rc", ""},
        {"/src/Makefile", "Makefile"}, {"/src.d/Demo", "Demo"},      {"Local.rc", "Local"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectNameOf(c.inputPath), c.projectName) << c.inputPath;
    }
}

TEST(OutputLocationTest, FolderGetsOneSeparatorAndSplitsIntoDriveAndDirectory)
{
    const std::string sep(1, kFolderSeparator);
    struct Case {
        std::string chosen;
        std::string drive;
        std::string directory;
    };
    const std::vector<Case> cases = {
        {"/home/user/out", "", "/home/user/out" + sep},
        {"D:" + sep + "out", "D:", sep + "out" + sep},
        {"c:" + sep, "c:", sep + sep},  // a root keeps its own separator and gets one more
        {"1:" + sep + "x", "", "1:" + sep + "x" + sep},
        {"", "", sep},
    };
    for (const Case& c : cases) {
        const OutputLocation location = SplitOutputFolder(WithFolderSeparator(c.chosen));
        EXPECT_EQ(location.drive, c.drive) << c.chosen;
        EXPECT_EQ(location.directory, c.directory) << c.chosen;
    }
}

}  // namespace
}  // namespace morvane
