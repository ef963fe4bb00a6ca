// Menu texts and command numbers, exactly as the menus show them.
#include "res/menu_resources.h"

#include "res/command_ids.h"

namespace morvane {
namespace {

// The key label after the tab is only text. The key itself stands in the accelerator table, so
// changing a key means changing both places.
constexpr MenuItem Cmd(const char* text, int command)
{
    return {MenuItemKind::Command, text, command, {}};
}

constexpr MenuItem kSeparator{MenuItemKind::Separator, "", 0, {}};

// Keeps a view of `items`, not a copy, so the child table must outlive the parent and be defined
// above it. The command number stays 0, and `name` becomes the object name of the QMenu that
// FillMenu creates.
constexpr MenuItem Sub(const char* text, std::span<const MenuItem> items, const char* name)
{
    return {MenuItemKind::Submenu, text, 0, items, name};
}

constexpr MenuItem kFileMenu[] = {
    Cmd("&New\tCtrl+N", ids::kFileNew),
    Cmd("&Open...\tCtrl+O", ids::kFileOpen),
    Cmd("&Faithful Conversion", ids::kFileFaithfulConversion),
    Cmd("&Save\tCtrl+S", ids::kFileSave),
    Cmd("Save &As...", ids::kFileSaveAs),
    kSeparator,
    Cmd("&Print...\tCtrl+P", ids::kFilePrint),
    Cmd("Print Pre&view", ids::kFilePrintPreview),
    Cmd("P&rint Setup...", ids::kFilePrintSetup),
    kSeparator,
    Cmd("E&xit", ids::kAppExit),
};

constexpr MenuItem kEditMenu[] = {
    Cmd("&Undo\tCtrl+Z", ids::kEditUndo),   kSeparator,
    Cmd("Cu&t\tCtrl+X", ids::kEditCut),     Cmd("&Copy\tCtrl+C", ids::kEditCopy),
    Cmd("&Paste\tCtrl+V", ids::kEditPaste),
};

// The placeholder gives way to the list of toolbars and panes when the frame
// fills the menu.
constexpr MenuItem kToolBarsMenu[] = {
    Cmd("<placeholder>", ids::kViewToolBars),
};

constexpr MenuItem kOffice2007Menu[] = {
    Cmd("&Blue Style", ids::kLookOffice2007Blue),
    Cmd("B&lack Style", ids::kLookOffice2007Black),
    Cmd("&Silver Style", ids::kLookOffice2007Silver),
    Cmd("&Aqua Style", ids::kLookOffice2007Aqua),
};

// The numbers here are not consecutive: the first six looks run from 205 to 210, and the Office
// 2007 styles in the submenu from 215 to 218.
constexpr MenuItem kLookMenu[] = {
    Cmd("Windows &2000", ids::kLookWindows2000),
    Cmd("Office &XP", ids::kLookOfficeXP),
    Cmd("&Windows XP", ids::kLookWindowsXP),
    Cmd("Office 200&3", ids::kLookOffice2003),
    Cmd("Visual Studio 200&5", ids::kLookVS2005),
    Cmd("Visual Studio 200&8", ids::kLookVS2008),
    Sub("Office 200&7", kOffice2007Menu, kOffice2007MenuName),
};

constexpr MenuItem kViewMenu[] = {
    Sub("&Toolbars and Docking Windows", kToolBarsMenu, kPaneListMenuName),
    Cmd("&Status Bar", ids::kViewStatusBar),
    Sub("&Application Look", kLookMenu, kLookMenuName),
    kSeparator,
    Cmd("&Compare with Windows", ids::kViewCompareWithWindows),
};

constexpr MenuItem kHelpMenu[] = {
    Cmd("&About Morvane...", ids::kAppAbout),
};

constexpr MenuItem kMainMenu[] = {
    Sub("&File", kFileMenu, kFileMenuName),
    Sub("&Edit", kEditMenu, kEditMenuName),
    Sub("&View", kViewMenu, kViewMenuName),
    Sub("&Help", kHelpMenu, kHelpMenuName),
};

// Repeats the edit menu's wording for these three commands, so their texts are the same whichever
// of the two tables supplies them.
constexpr MenuItem kEditPopup[] = {
    Cmd("Cu&t\tCtrl+X", ids::kEditCut),
    Cmd("&Copy\tCtrl+C", ids::kEditCopy),
    Cmd("&Paste\tCtrl+V", ids::kEditPaste),
};

// kEditClear is worded "&Remove" here. FindMenuText returns this text and not the output menu's
// "&Clear", because this menu comes earlier in kMenus.
constexpr MenuItem kExplorerPopup[] = {
    Cmd("&Open", ids::kFileViewOpen),
    Cmd("Open &With....", ids::kFileViewOpenWith),
    kSeparator,
    Cmd("&Compile", ids::kFileViewCompile),
    kSeparator,
    Cmd("Cu&t\tCtrl+X", ids::kEditCut),
    Cmd("&Copy\tCtrl+C", ids::kEditCopy),
    Cmd("&Remove", ids::kEditClear),
    kSeparator,
    Cmd("&Properties...", ids::kFileViewProperties),
};

constexpr MenuItem kSortingPopup[] = {
    Cmd("&Sort Alphabeticaly", ids::kSortAlphabetic),
    Cmd("Sort by &Type", ids::kSortByType),
    Cmd("Sort by Acc&ess", ids::kSortByAccess),
    Cmd("Group by t&ype", ids::kSortGroupByType),
};

constexpr MenuItem kOutputPopup[] = {
    Cmd("&Copy", ids::kEditCopy),
    Cmd("&Clear", ids::kEditClear),
    kSeparator,
    Cmd("&Hide", ids::kOutputHide),
};

// Ties a resource id to a view of its top-level items; submenus are reached through the items
// themselves.
struct MenuResource {
    int id;
    std::span<const MenuItem> items;
};

// The order decides which text FindMenuText returns when several menus name a command. With the
// main menu first, kEditCopy gives "&Copy\tCtrl+C" and not the output menu's plain "&Copy". Moving
// rows can therefore change the wording of commands added to customised context menus.
constexpr MenuResource kMenus[] = {
    {ids::kMainFrame, kMainMenu},          {ids::kPopupEdit, kEditPopup},     {ids::kMenuSorting, kSortingPopup},
    {ids::kPopupExplorer, kExplorerPopup}, {ids::kPopupOutput, kOutputPopup},
};

// Searches depth first and returns the first match. For kLookOffice2007Aqua it goes from the main
// menu through View, Application Look and Office 2007 to "&Aqua Style".
const char* FindTextIn(std::span<const MenuItem> items, int command)
{
    for (const MenuItem& item : items) {
        // The kind is tested as well because separators and submenus carry command 0, which must
        // not match as a command.
        if (item.kind == MenuItemKind::Command && item.command == command)
            return item.text;
        if (item.kind == MenuItemKind::Submenu) {
            if (const char* text = FindTextIn(item.items, command))
                return text;
        }
    }
    return nullptr;
}

}  // namespace

// An unknown id gives an empty span. Otherwise the span views a constant table and stays valid for
// the whole run, so callers may keep pointers to its texts.
std::span<const MenuItem> FindMenu(int id)
{
    for (const MenuResource& menu : kMenus) {
        if (menu.id == id)
            return menu.items;
    }
    return {};
}

// Null means that no menu names the command, as with kNextPane, which has keys but no menu item.
// The registry relies on this to refuse such commands. The text returned is a literal that the
// caller must not free.
const char* FindMenuText(int command)
{
    for (const MenuResource& menu : kMenus) {
        if (const char* text = FindTextIn(menu.items, command))
            return text;
    }
    return nullptr;
}

}  // namespace morvane
