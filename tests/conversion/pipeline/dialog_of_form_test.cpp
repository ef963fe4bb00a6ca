#include "pipeline/dialog_of_form.h"

#include <gtest/gtest.h>

#include <string>

#include "rc/memory_source_files.h"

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

}  // namespace
}  // namespace morvane
