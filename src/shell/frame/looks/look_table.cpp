// The look table and the paint of each drawing family.
#include "frame/looks/look_table.h"

#include <algorithm>
#include <iterator>

#include "res/command_ids.h"

namespace morvane {
namespace {

// Maps a look number to a drawing family, and a family to the colours and style sheet it paints
// with. Two constant tables hold the data: ChooseLook searches the first by command, and PaintFor
// searches the second by family and, for Office 2007, by colour style. CLookSwitcher::selectLook
// chains the two, passing the family and style it gets from ChooseLook on to PaintFor. Both
// lookups have a fallback, so a number or style that no row holds still ends in a usable paint.
// Nothing here keeps state; the colour style in force is held by the caller and passed in.
struct LookRow {
    int command;
    VisualManager manager;
    int office2007Style;
    // When true, selectLook adds AnimatedDocks to the frame's dock options. When false it leaves
    // them as they are, so going from a look with true to one with false does not switch the
    // animation off again.
    bool setsSmartDocking;
};

// Rows are found by command, so their order carries no meaning; if a command stood here twice, the
// first row would win. Four rows share the Office2007 family and differ only in colour style. The
// rows of the other families hold kNoColourStyle, which ChooseLook does not pass on. A new look
// needs a row here and, if it brings a new family or colour style, one in kPaints too.
constexpr LookRow kLooks[] = {
    {ids::kLookWindows2000, VisualManager::Windows2000, kNoColourStyle, false},
    {ids::kLookOfficeXP, VisualManager::OfficeXP, kNoColourStyle, false},
    {ids::kLookWindowsXP, VisualManager::WindowsXP, kNoColourStyle, false},
    {ids::kLookOffice2003, VisualManager::Office2003, kNoColourStyle, true},
    {ids::kLookVS2005, VisualManager::VS2005, kNoColourStyle, true},
    {ids::kLookVS2008, VisualManager::VS2008, kNoColourStyle, true},
    {ids::kLookOffice2007Blue, VisualManager::Office2007, kOffice2007Blue, true},
    {ids::kLookOffice2007Black, VisualManager::Office2007, kOffice2007Black, true},
    {ids::kLookOffice2007Silver, VisualManager::Office2007, kOffice2007Silver, true},
    {ids::kLookOffice2007Aqua, VisualManager::Office2007, kOffice2007Aqua, true},
    {ids::kLookWindows7, VisualManager::Windows7, kNoColourStyle, true},
};

// The first two members are the key that PaintFor compares, the third is what it returns. The rows
// below fill LookPaint by position, and its colours all have the same type, so two swapped values,
// or a field added in the middle of the struct, would still compile and paint the wrong parts. A
// change to the field order in look_table.h has to be carried through every row.
struct PaintRow {
    VisualManager manager;
    int office2007Style;
    LookPaint paint;
};

// Colours are 0xRRGGBB. The classic look builds on the "Windows" style with
// raised buttons; the others are flat, hot-tracked looks on "Fusion".
const PaintRow kPaints[] = {
    {VisualManager::Windows2000,
     kNoColourStyle,
     {"Windows 2000",
      "Windows",
      0xD4D0C8,
      0x000000,
      0xFFFFFF,
      0x000000,
      0xD4D0C8,
      0x0A246A,
      0xFFFFFF,
      0xD4D0C8,
      0xD4D0C8,
      0x808080,
      0x000000,
      0xD4D0C8,
      0xFFFFFF,
      0xC0BCB4,
      0x0A246A,
      0xA6CAF0,
      0xFFFFFF,
      true,
      "QStatusBar { background: #D4D0C8; }"
      "QStatusBar::item { border: 1px solid; border-color: #808080 #FFFFFF #FFFFFF #808080; }"
      "QMainWindow::separator { background: #D4D0C8; width: 4px; height: 4px; }"}},
    {VisualManager::OfficeXP,
     kNoColourStyle,
     {"Office XP",
      "Windows",
      0xF1EFE2,
      0x000000,
      0xFFFFFF,
      0x000000,
      0xEFEDDE,
      0xC1D2EE,
      0x000000,
      0xF7F6F0,
      0xE5E2D4,
      0xA7A6AA,
      0x000000,
      0xC1D2EE,
      0x316AC5,
      0x98B5E2,
      0xD6D3CE,
      0xD6D3CE,
      0x000000,
      false,
      "QStatusBar { background: #EFEDDE; border-top: 1px solid #A7A6AA; }"
      "QStatusBar::item { border: 1px solid #A7A6AA; }"
      "QMainWindow::separator { background: #F1EFE2; width: 3px; height: 3px; }"}},
    {VisualManager::WindowsXP,
     kNoColourStyle,
     {"Windows XP",
      "Fusion",
      0xECE9D8,
      0x000000,
      0xFFFFFF,
      0x000000,
      0xECE9D8,
      0x316AC5,
      0xFFFFFF,
      0xFBFAF6,
      0xE3E1D5,
      0xB5B2A5,
      0x000000,
      0xFDFDFB,
      0xCEC7B8,
      0xDEDBCE,
      0x0054E3,
      0x3D95FF,
      0xFFFFFF,
      false,
      "QStatusBar { background: #ECE9D8; }"
      "QStatusBar::item { border: 1px solid #ACA899; border-radius: 2px; }"
      "QMainWindow::separator { background: #ECE9D8; width: 4px; height: 4px; }"
      // Tabs in the theme's raised 3-D look.
      "QTabBar::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #ECEBE6);"
      " border: 1px solid #919B9C; border-radius: 3px; padding: 3px 8px; margin: 1px; }"
      "QTabBar::tab:selected { border-color: #E68B2C; background: #FCFCFE; }"}},
    {VisualManager::Office2003,
     kNoColourStyle,
     {"Office 2003",
      "Fusion",
      0xC3DAF9,
      0x000000,
      0xFFFFFF,
      0x000000,
      0xC3DAF9,
      0xFFEEC2,
      0x000000,
      0xDDECFE,
      0x81A9E2,
      0x3B619C,
      0x000000,
      0xFFEEC2,
      0x000080,
      0xFE914E,
      0x5B81D4,
      0x2E4F99,
      0xFFFFFF,
      false,
      "QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #DDECFE, stop:1 #81A9E2); }"
      "QStatusBar::item { border: none; }"
      "QMainWindow::separator { background: #9EBEF5; width: 4px; height: 4px; }"}},
    {VisualManager::VS2005,
     kNoColourStyle,
     {"Visual Studio 2005",
      "Fusion",
      0xE6E3D3,
      0x000000,
      0xFFFFFF,
      0x000000,
      0xE6E3D3,
      0xC1D2EE,
      0x000000,
      0xF3F0DC,
      0xD8D4C1,
      0xB5B096,
      0x000000,
      0xC1D2EE,
      0x316AC5,
      0x98B5E2,
      0x3A80D6,
      0x7BA9E8,
      0xFFFFFF,
      false,
      "QStatusBar { background: #E6E3D3; }"
      "QStatusBar::item { border: 1px solid #C5C2B8; }"
      "QMainWindow::separator { background: #E6E3D3; width: 4px; height: 4px; }"
      "QTabBar::tab { background: #FCFCFE; border: 1px solid #ACA899; padding: 3px 8px; }"
      "QTabBar::tab:!selected { background: #E6E3D3; }"}},
    {VisualManager::VS2008,
     kNoColourStyle,
     {"Visual Studio 2008",
      "Fusion",
      0xE9ECF2,
      0x000000,
      0xFFFFFF,
      0x000000,
      0xE9ECF2,
      0xB6BDD2,
      0x000000,
      0xFAFAFD,
      0xC4CBDB,
      0x9197B1,
      0x000000,
      0xFFE7A2,
      0xE5C365,
      0xFFD57A,
      0x3B5E91,
      0x7D9BC9,
      0xFFFFFF,
      false,
      "QStatusBar { background: #D4DBED; border-top: 1px solid #9197B1; }"
      "QStatusBar::item { border: none; }"
      "QMainWindow::separator { background: #E9ECF2; width: 4px; height: 4px; }"
      "QTabBar::tab { background: #F8F9FB; border: 1px solid #9197B1; padding: 3px 8px; }"
      "QTabBar::tab:!selected { background: #D4DBED; }"}},
    {VisualManager::Office2007,
     kOffice2007Blue,
     {"Office 2007 Blue",
      "Fusion",
      0xC5D9F1,
      0x15428B,
      0xFFFFFF,
      0x000000,
      0xDCE7F5,
      0xFFE694,
      0x000000,
      0xE3EFFF,
      0xAFD2FF,
      0x6593CF,
      0x15428B,
      0xFFE694,
      0xDBCE99,
      0xFFAC42,
      0xE4EEFD,
      0xC0D7F4,
      0x15428B,
      false,
      "QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D7E6F9, stop:1 #B5D0F2);"
      " color: #15428B; }"
      "QStatusBar QLabel { color: #15428B; }"
      "QStatusBar::item { border: none; }"
      "QMainWindow::separator { background: #BFDBFF; width: 4px; height: 4px; }"
      "QTabBar::tab { background: #D7E6F9; border: 1px solid #8DB2E3; border-radius: 2px; padding: 3px 8px;"
      " color: #15428B; }"
      "QTabBar::tab:selected { background: #FFFFFF; }"}},
    {VisualManager::Office2007,
     kOffice2007Black,
     {"Office 2007 Black",
      "Fusion",
      0xC4C4C4,
      0x000000,
      0xFFFFFF,
      0x000000,
      0xD4D4D4,
      0xFFE694,
      0x000000,
      0x8A8A8A,
      0x4C4C4C,
      0x2E2E2E,
      0xFFFFFF,
      0xFFE694,
      0xC2A34B,
      0xFFAC42,
      0x898989,
      0x5A5A5A,
      0xFFFFFF,
      false,
      "QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6B6B6B, stop:1 #3F3F3F);"
      " color: #FFFFFF; }"
      "QStatusBar QLabel { color: #FFFFFF; }"
      "QStatusBar::item { border: none; }"
      "QMainWindow::separator { background: #3F3F3F; width: 4px; height: 4px; }"
      "QTabBar::tab { background: #7C7C7C; border: 1px solid #2E2E2E; border-radius: 2px; padding: 3px 8px;"
      " color: #FFFFFF; }"
      "QTabBar::tab:selected { background: #E6E6E6; color: #000000; }"}},
    {VisualManager::Office2007,
     kOffice2007Aqua,
     {"Office 2007 Aqua",
      "Fusion",
      0xB0D4E2,
      0x16475B,
      0xFFFFFF,
      0x000000,
      0xCDE6EF,
      0xFFE694,
      0x000000,
      0xCFEAF4,
      0x9CC6D7,
      0x5F9AB3,
      0x16475B,
      0xFFE694,
      0xDBCE99,
      0xFFAC42,
      0xD3EBF3,
      0x9CC6D7,
      0x16475B,
      false,
      "QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #CFEAF4, stop:1 #9CC6D7);"
      " color: #16475B; }"
      "QStatusBar QLabel { color: #16475B; }"
      "QStatusBar::item { border: none; }"
      "QMainWindow::separator { background: #9CC6D7; width: 4px; height: 4px; }"
      "QTabBar::tab { background: #CDE6EF; border: 1px solid #5F9AB3; border-radius: 2px; padding: 3px 8px; }"
      "QTabBar::tab:selected { background: #FFFFFF; }"}},
    {VisualManager::Office2007,
     kOffice2007Silver,
     {"Office 2007 Silver",
      "Fusion",
      0xD7D9DD,
      0x474B52,
      0xFFFFFF,
      0x000000,
      0xE8E9EB,
      0xFFE694,
      0x000000,
      0xF4F4F5,
      0xC8CACE,
      0x8F9298,
      0x474B52,
      0xFFE694,
      0xDBCE99,
      0xFFAC42,
      0xEDEEF0,
      0xC8CACE,
      0x474B52,
      false,
      "QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4F4F5, stop:1 #C8CACE);"
      " color: #474B52; }"
      "QStatusBar QLabel { color: #474B52; }"
      "QStatusBar::item { border: none; }"
      "QMainWindow::separator { background: #C8CACE; width: 4px; height: 4px; }"
      "QTabBar::tab { background: #E8E9EB; border: 1px solid #8F9298; border-radius: 2px; padding: 3px 8px; }"
      "QTabBar::tab:selected { background: #FFFFFF; }"}},
    {VisualManager::Windows7,
     kNoColourStyle,
     {"Windows 7",
      "Fusion",
      0xF0F0F0,
      0x000000,
      0xFFFFFF,
      0x000000,
      0xF0F0F0,
      0x3399FF,
      0xFFFFFF,
      0xFFFFFF,
      0xDCE6F4,
      0xB9C9DA,
      0x000000,
      0xE5F3FB,
      0x7DA2CE,
      0xCCE8FF,
      0xF5F9FE,
      0xDCE6F4,
      0x1E395B,
      false,
      "QStatusBar { background: #F0F0F0; border-top: 1px solid #D7D7D7; }"
      "QStatusBar::item { border: none; }"
      "QMainWindow::separator { background: #F0F0F0; width: 5px; height: 5px; }"
      "QTabBar::tab { background: #F0F0F0; border: 1px solid #B9C9DA; padding: 3px 8px; }"
      "QTabBar::tab:selected { background: #FFFFFF; }"
      "QTabBar::tab:hover { background: #E5F3FB; }"}},
};

// Gives the row of `command`, or nullptr when no look has that number. The pointer leads into the
// constant table, so it stays valid for the whole run and the caller must not free it.
const LookRow* FindLook(unsigned command)
{
    // The table holds signed ids while commands and stored numbers come in unsigned, so the row's
    // id is converted before comparing. A caller that casts a negative id, say -1, passes
    // 4294967295, which matches no row.
    const auto* found = std::find_if(std::begin(kLooks), std::end(kLooks),
                                     [command](const LookRow& row) { return unsigned(row.command) == command; });
    return found != std::end(kLooks) ? found : nullptr;
}

}  // namespace

// selectLook passes the colour style it holds and stores the one it gets back, so the style
// travels through each change of look.
LookChoice ChooseLook(unsigned command, int currentStyle)
{
    if (const LookRow* row = FindLook(command)) {
        // An Office 2007 row brings its own style; any other look hands back the one in force
        // instead of its row's -1. With black (1) in force, choosing Windows 7 returns style 1, so
        // a later number without a row still comes out as Office 2007 black.
        const int style = row->manager == VisualManager::Office2007 ? row->office2007Style : currentStyle;
        return {row->manager, style, row->setsSmartDocking};
    }
    // Reached for a number without a row, for example an unknown value in the settings. At startup
    // the switcher holds style 0, so such a value gives Office 2007 blue.
    return {VisualManager::Office2007, currentStyle, true};
}

// Returns a reference into the constant table, not a copy. InstallLookPaint hands it to
// CLookStyle, which keeps it as a reference member, so the paint must live as long as the style; a
// temporary would not do.
const LookPaint& PaintFor(VisualManager manager, int office2007Style)
{
    // Only the Office 2007 family has more than one row, so only there does the style take part in
    // the match. For Windows 7 with style 1 the family alone decides, although the row itself
    // holds -1.
    const bool colourStyled = manager == VisualManager::Office2007;
    // The first matching row wins. For Office 2007 with style 2 the blue and black rows are passed
    // over and the aqua row is returned; with style 7 all four fail and the loop runs out.
    for (const PaintRow& row : kPaints) {
        if (row.manager == manager && (!colourStyled || row.office2007Style == office2007Style))
            return row.paint;
    }
    // An Office 2007 colour style outside the four is drawn as the first one, blue.
    return PaintFor(VisualManager::Office2007, kOffice2007Blue);
}

// Tells the look commands apart from the others when the frame collects its actions and menu
// items. A false answer does not mean that ChooseLook refuses the number; it falls back to Office
// 2007 for it.
bool IsLookCommand(unsigned command)
{
    return FindLook(command) != nullptr;
}

}  // namespace morvane
