/*
 * Checks the .pro.user settings document as text read back from disk. One test prints it from
 * fixed folder parts and compares it with a golden file, reporting the first line that differs.
 * The other runs the whole writer in a real folder whose name holds XML markup characters, then
 * looks for the lines that carry the folder or project name. Both expect 322 lines, so a
 * substituted name may neither add nor drop one.
 */
#include "project/creator_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "conversion/project/project_output.h"

namespace morvane {
namespace {

using test::ProjectOutput;

std::string LineAt(const std::string& text, std::size_t start)
{
    // The last line may lack a newline; find then gives npos and the rest of the text is taken.
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Empty when equal; otherwise the first line that differs, from both sides.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    // The form with four iterators stops at the end of the shorter text, so a text that is only a
    // prefix of the other still counts as a difference.
    const auto mismatch = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    if (mismatch.first == expected.end() && mismatch.second == actual.end()) {
        return {};
    }
    const std::size_t offset = static_cast<std::size_t>(mismatch.first - expected.begin());
    const std::string before = expected.substr(0, offset);
    const std::size_t start = before.rfind('\n') == std::string::npos ? 0 : before.rfind('\n') + 1;
    const auto lineNumber = std::count(before.begin(), before.end(), '\n') + 1;
    std::ostringstream message;
    message << "first difference at line " << lineNumber << ", column " << offset - start + 1 << "\n"
            << "  expected: " << LineAt(expected, start) << "\n"
            << "  actual:   " << LineAt(actual, start);
    return message.str();
}

std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(WriteCreatorSettings, MatchesTheHandCheckedDocument)
{
    const std::string golden =
        test::ReadWholeFile(std::filesystem::path(MORVANE_TEST_DATA_DIR) / "conversion/project/golden/Demo.pro.user");
    // Pins the golden file itself, so a cut or wrongly edited one stops the test before anything
    // is compared with it.
    ASSERT_EQ(LineCount(golden), 322u);

    // The paths of a Windows output folder C:\Work\Out and a script Demo.rc.
    ProjectOutput output;
    {
        // The inner scope ends the file's life before the text is read back, and the checked Close
        // makes a failed write show up here.
        OutputFile file(output.target, "Demo", ".pro.user");
        ASSERT_TRUE(file.IsOpen());
        PrintCreatorSettings(file, "C:", "\\Work\\Out\\", "Demo");
        ASSERT_TRUE(file.Close());
    }
    const std::string written = output.Read("Demo.pro.user");
    const std::string difference = FirstDifference(golden, written);
    EXPECT_TRUE(difference.empty()) << difference;
    EXPECT_EQ(LineCount(written), 322u);
}

TEST(WriteCreatorSettings, EscapesTheFolderAndProjectNameInEverySubstitutedLine)
{
    ProjectOutput output;
    std::filesystem::create_directory(output.folder.Path() / "R&D <1>");
    DiskFolder inner("", output.folder.Directory() + "R&D <1>/");
    OutputTarget target{inner, output.sink};
    // The folder as it must appear inside the XML, with &, < and > replaced by entities. It keeps
    // its closing slash, so the expected paths below hold a double slash before the project name.
    const std::string directory = output.folder.Directory() + "R&amp;D &lt;1&gt;/";

    WriteCreatorSettings(target, "A&B");

    // The file name itself is not escaped.
    const std::string written = test::ReadWholeFile(output.folder.Path() / "R&D <1>" / "A&B.pro.user");
    EXPECT_TRUE(output.sink.messages.empty());
    EXPECT_EQ(LineCount(written), 322u);
    const std::string build = "/" + directory + "/A&amp;B/build-A&amp;B-Clone_of_Desktop_Qt_5_11_1_MSVC2015_32bit-";
    const std::string lines[] = {
        "    <value type=\"QString\" key=\"ProjectExplorer.BuildConfiguration.BuildDirectory\">" + build +
            "Debug</value>\n",
        "    <value type=\"QString\" key=\"ProjectExplorer.BuildConfiguration.BuildDirectory\">" + build +
            "Release</value>\n",
        "    <value type=\"QString\" key=\"ProjectExplorer.BuildConfiguration.BuildDirectory\">" + build +
            "Profile</value>\n",
        "    <value type=\"QString\" key=\"ProjectExplorer.ProjectConfiguration.DefaultDisplayName\">A&amp;B</value>\n",
        "    <value type=\"QString\" key=\"ProjectExplorer.ProjectConfiguration.DisplayName\">A&amp;B2</value>\n",
        "    <value type=\"QString\" key=\"ProjectExplorer.ProjectConfiguration.Id\">"
        "Qt4ProjectManager.Qt4RunConfiguration:/" +
            directory + "/Qt/A&amp;B.PRO</value>\n",
        "    <value type=\"QString\" key=\"Qt4ProjectManager.Qt4RunConfiguration.ProFile\">A&amp;B.PRO</value>\n",
        "    <value type=\"QString\" key=\"Qt4ProjectManager.Qt4RunConfiguration.UserWorkingDirectory.default\">" +
            build + "Debug</value>\n",
    };
    for (const std::string& line : lines) {
        EXPECT_NE(written.find(line), std::string::npos) << line;
    }
    // Catches an unescaped name in lines not listed above. The escaped A&amp;B does not match,
    // because an 'a' follows its ampersand.
    EXPECT_EQ(written.find("A&B"), std::string::npos);
    EXPECT_EQ(written.find("R&D"), std::string::npos);
}

}  // namespace
}  // namespace morvane
