#include "faithful/dialog_resizing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/memory_folder.h"
#include "pipeline/convert_script_faithfully.h"
#include "rc/memory_source_files.h"

namespace morvane::faithful {
namespace {

constexpr char kDialogs[] =
    "#include <windows.h>\n"
    "IDD_GROWS DIALOGEX 0, 0, 200, 120\n"
    "STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "BEGIN\n"
    "    LISTBOX 100, 7, 7, 130, 100\n"
    "    DEFPUSHBUTTON \"OK\", IDOK, 143, 7, 50, 14\n"
    "    PUSHBUTTON \"Cancel\", IDCANCEL, 143, 25, 50, 14\n"
    "END\n"
    "IDD_PAGE DIALOGEX 0, 0, 200, 120\n"
    "STYLE DS_SETFONT | WS_CHILD | WS_CAPTION\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "BEGIN\n"
    "    LISTBOX 100, 7, 7, 130, 100\n"
    "END\n";

// Line 16 on: the list grows down only, OK moves right, Cancel has no
// entry; the page's list grows both ways, though its template has no sizing
// border (its sheet resizes it).
constexpr char kLayouts[] =
    "IDD_GROWS AFX_DIALOG_LAYOUT\n"
    "BEGIN\n"
    "    0,\n"
    "    0, 0, 0, 100,\n"
    "    100, 0, 0, 0\n"
    "END\n"
    "IDD_PAGE AFX_DIALOG_LAYOUT\n"
    "BEGIN\n"
    "    0, 0, 0, 100, 100\n"
    "END\n"
    "IDD_GONE AFX_DIALOG_LAYOUT\n"
    "BEGIN\n"
    "    0, 0, 0, 0, 0\n"
    "END\n";

struct Converted {
    MemoryFolder folder;
    std::vector<std::string> lines;
};

void Convert(const std::string& script, Converted& out)
{
    rc::MemorySourceFiles files;
    files.Add("demo.rc", script);
    const FaithfulConversion run = ConvertScriptFaithfully(FaithfulRequestFor("demo.rc"), script, files, out.folder);
    for (const FaithfulDiagnostic& diagnostic : run.diagnostics) {
        out.lines.push_back(diagnostic.text);
    }
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DialogResizingTest, TheDialogsOwnLayoutGivesTheRoomAndWhatIsNotUsedIsSaid)
{
    Converted with, without;
    Convert(std::string(kDialogs) + kLayouts, with);
    Convert(kDialogs, without);

    EXPECT_TRUE(Has(with.lines, "demo.rc:26:1: warning: AFX_DIALOG_LAYOUT of IDD_GONE names no dialog; it is not used"))
        << testing::PrintToString(with.lines);
    EXPECT_TRUE(Has(with.lines,
                    "demo.rc:16:1: warning: AFX_DIALOG_LAYOUT of IDD_GROWS has 2 entries for 3 controls; "
                    "they are taken in the template's order, a control without one keeps its place "
                    "and size"))
        << testing::PrintToString(with.lines);
    EXPECT_EQ(with.lines.size(), without.lines.size() + 2) << testing::PrintToString(with.lines);

    // The resizable dialog follows its data: the list takes the height it
    // gains and no width, which goes to the button column, where a spacer
    // before the buttons takes it: one moving right, both keep to the right
    // edge together.
    const std::string& grows = with.folder.files.at("IDD_GROWS.ui");
    EXPECT_NE(grows, without.folder.files.at("IDD_GROWS.ui"));
    EXPECT_NE(grows.find("name=\"gridLayout\" rowstretch=\"100,0\" rowminimumheight"), std::string::npos) << grows;
    EXPECT_NE(grows.find("QHBoxLayout\" name=\"horizontalLayout\" stretch=\"0,100\""), std::string::npos) << grows;
    EXPECT_NE(grows.find("name=\"gridLayout_2\" rowstretch=\"0,0,0,0,100\" columnstretch=\"100,0\""), std::string::npos)
        << grows;
    const std::string& page = with.folder.files.at("IDD_PAGE.ui");
    EXPECT_NE(page, without.folder.files.at("IDD_PAGE.ui"));
    EXPECT_NE(page.find("columnstretch=\"100,0\""), std::string::npos) << page;
}

}  // namespace
}  // namespace morvane::faithful
