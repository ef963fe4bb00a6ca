#include "pipeline/dialog_of_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/support/two_script_project.h"
#include "output/memory_folder.h"
#include "pipeline/convert_script_faithfully.h"
#include "rc/memory_source_files.h"
#include "rc/visual_studio_project.h"

namespace morvane {
namespace {

constexpr char kScript[] =
    "#include \"resource.h\"\n"
    "\"A:B\" DIALOGEX 0, 0, 100, 50\nBEGIN\n    LTEXT \"first\", IDC_TEXT, 1, 1, 50, 8\nEND\n"
    "A_B DIALOGEX 0, 0, 100, 50\nBEGIN\n    LTEXT \"second\", IDC_TEXT, 1, 1, 50, 8\nEND\n"
    "130 DIALOGEX 0, 0, 100, 50\nBEGIN\n    LTEXT \"numbered\", IDC_TEXT, 1, 1, 50, 8\nEND\n";

// A form is found by the stem the faithful conversion gives it (made a file
// name, unique, a number prefixed) or by the dialog's name as written, as the
// default conversion names its forms; the dialog comes with its symbols
// resolved from the script's headers.
TEST(DialogOfFormTest, FindsTheDialogOfEachForm)
{
    const struct {
        const char* stem;
        const char* text;  // of the dialog's one control; empty: none found
    } cases[] = {
        {"A_B", "first"}, {"A_B_", "second"}, {"_130", "numbered"}, {"130", "numbered"}, {"IDD_NONE", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        rc::MemorySourceFiles files({{"app/app.rc", kScript}, {"app/resource.h", "#define IDC_TEXT 1001\n"}});
        const std::optional<rc::Dialog> dialog = DialogOfForm(FaithfulRequestFor("app/app.rc"), kScript, files, c.stem);
        if (std::string(c.text).empty()) {
            EXPECT_FALSE(dialog.has_value());
            continue;
        }
        ASSERT_TRUE(dialog.has_value());
        ASSERT_EQ(dialog->controls.size(), 1u);
        EXPECT_EQ(dialog->controls[0].text.text, c.text);
        EXPECT_EQ(dialog->controls[0].id, 1001);
    }
}

// Every form the faithful conversion makes of a project is found in the
// script its dialog came from, read with that script's headers and the
// project's definitions.
TEST(DialogOfFormTest, FindsTheDialogInWhicheverScriptOfAProject)
{
    rc::MemorySourceFiles files(
        {{"proj/app.vcxproj", test::kTwoScriptProject},
         {"proj/app.rc", test::kTwoScriptAppScript},
         {"proj/resource.h", test::kTwoScriptAppHeader},
         {"proj/tools/tools.rc", test::TwoScriptToolsScript("    LTEXT \"tools\", IDC_GAUGE, 1, 1, 50, 8\n")},
         {"proj/tools/resource.h", test::kTwoScriptToolsHeader}});
    const std::optional<rc::VisualStudioProject> project = rc::ReadVisualStudioProject("proj/app.vcxproj", "", files);
    ASSERT_TRUE(project.has_value());
    const RequestScripts read = ReadRequestScripts(FaithfulRequestForProject(*project), files);
    ASSERT_EQ(read.readable.scripts.size(), 2u);
    const std::vector<std::string_view> bytes(read.bytes.begin(), read.bytes.end());
    MemoryFolder converted;
    ConvertScriptFaithfully(read.readable, bytes, files, converted);

    const struct {
        const char* stem;
        const char* text;
        int id;
    } cases[] = {
        {"IDD_ABOUT", "about", 1001},
        {"IDD_ABOUT_2", "about tools", 2001},
        {"IDD_TOOLS", "tools", 2001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        EXPECT_EQ(converted.files.count(std::string(c.stem) + ".ui"), 1u);
        const std::optional<rc::Dialog> dialog = DialogOfForm(read.readable, bytes, files, c.stem);
        ASSERT_TRUE(dialog.has_value());
        ASSERT_EQ(dialog->controls.size(), 1u);
        EXPECT_EQ(dialog->controls[0].text.text, c.text);
        EXPECT_EQ(dialog->controls[0].id, c.id);
    }
}

}  // namespace
}  // namespace morvane
