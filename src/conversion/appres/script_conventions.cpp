/*
 * Decides whether a script's strings are read by MFC's rules, trying the evidence in a fixed
 * order: included headers, the main menu's name, framework command ids, then the numbering of the
 * menu commands. The first test that holds returns at once with its reason, which ConventionsNote
 * later builds into the report's sentence. Menus, accelerators and tool bars share one Commands
 * record, but only menus add to its counts.
 */
#include "appres/script_conventions.h"

#include <cstdint>

#include "rc/expression.h"
#include "rc/windows_headers.h"

namespace morvane::appres {

namespace {

constexpr std::uint32_t kFirstCommand = 0x8000;
constexpr std::uint32_t kLastCommand = 0xDFFF;
constexpr std::uint32_t kFirstFrameworkId = 0xE000;
constexpr std::uint32_t kLastFrameworkId = 0xEFFF;

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only `text` is folded to lower case, so the prefix must be given in lower case or it cannot
// match.
bool StartsWithIgnoringCase(const std::string& text, const std::string& lowerPrefix)
{
    if (text.size() < lowerPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerPrefix[i]) {
            return false;
        }
    }
    return true;
}

// Only the last part of the path counts: "res/AfxRes.h" matches, while a header that merely lies
// in a folder named afx does not.
bool IsFrameworkHeader(const std::string& include)
{
    const std::string base = BaseName(include);
    return StartsWithIgnoringCase(base, "afx") || StartsWithIgnoringCase(base, "atlres");
}

// One of the framework's own command ids, with the value the framework gives
// it (a script whose resource.h is missing leaves the symbol at 0).
bool IsFrameworkCommand(std::uint32_t id, const std::string& symbol)
{
    if (symbol.rfind("ID_", 0) != 0) {
        return false;
    }
    // The symbol's value comes from the known Windows headers, not from the script. A script that
    // gives ID_FILE_OPEN a number of its own, say 40001, therefore fails the test below, because
    // neither id == value nor id == 0 holds.
    const std::optional<std::uint64_t> value = rc::ParseCInteger(rc::WindowsHeaderValue(symbol));
    return value && *value >= kFirstFrameworkId && *value <= kLastFrameworkId && (id == *value || id == 0);
}

// What the walk over the commands has gathered so far. `inRange` counts a subset of `named`, so
// the two are equal only when no menu command broke the numbering rule.
struct Commands {
    std::string framework;  // the first framework command met
    std::size_t named = 0;  // menu commands
    std::size_t inRange = 0;
};

// Popups are not commands themselves: they only lead to their children, at any depth, with the
// same record carried along.
void Visit(const std::vector<rc::MenuItem>& items, Commands& commands)
{
    for (const rc::MenuItem& item : items) {
        if (item.isPopup) {
            Visit(item.children, commands);
            continue;
        }
        // An item with neither id nor symbol names no command. Counting it would raise `named`
        // alone and spoil the equality tested at the end.
        if (item.isSeparator || (item.id == 0 && item.idSymbol.empty())) {
            continue;
        }
        if (commands.framework.empty() && IsFrameworkCommand(item.id, item.idSymbol)) {
            commands.framework = item.idSymbol;
        }
        ++commands.named;
        // A symbol left at id 0 is still counted as named but falls outside the range, so one
        // undefined command is enough to defeat the numbering rule.
        if (item.idSymbol.rfind("ID_", 0) == 0 && item.id >= kFirstCommand && item.id <= kLastCommand) {
            ++commands.inRange;
        }
    }
}

}  // namespace

ScriptConventions ConventionsOf(const rc::ScriptRecords& records, const std::vector<const rc::Menu*>& menus,
                                const std::vector<const rc::AcceleratorTable*>& accelerators,
                                const std::vector<const rc::Toolbar*>& toolbars)
{
    for (const std::string& include : records.includes) {
        if (IsFrameworkHeader(include)) {
            return {true, "the script includes " + include};
        }
    }
    for (const rc::Menu* menu : menus) {
        // The symbol must have stayed a text name; the comparison is exact, letter case included.
        if (!menu->name.isNumber && menu->name.text == "IDR_MAINFRAME") {
            return {true, "the main menu is named IDR_MAINFRAME"};
        }
    }
    Commands commands;
    for (const rc::Menu* menu : menus) {
        Visit(menu->items, commands);
    }
    // Accelerators and tool bar buttons can only supply a framework command. They stay out of the
    // counts, as the numbering rule speaks of menu commands alone.
    for (const rc::AcceleratorTable* table : accelerators) {
        for (const rc::Accelerator& accelerator : table->entries) {
            if (commands.framework.empty() && IsFrameworkCommand(accelerator.id, accelerator.idSymbol)) {
                commands.framework = accelerator.idSymbol;
            }
        }
    }
    for (const rc::Toolbar* toolbar : toolbars) {
        for (const rc::ToolbarButton& button : toolbar->buttons) {
            if (commands.framework.empty() && !button.isSeparator && IsFrameworkCommand(button.id, button.idSymbol)) {
                commands.framework = button.idSymbol;
            }
        }
    }
    if (!commands.framework.empty()) {
        return {true, "the command " + commands.framework + " is one of MFC's own"};
    }
    // Without the first test a script with no menu commands would pass, as 0 equals 0.
    if (commands.named > 0 && commands.inRange == commands.named) {
        return {true, "every menu command is named ID_ and numbered in MFC's command range"};
    }
    return {false, "no afxres.h, and the command ids are not MFC's"};
}

std::string ConventionsNote(const ScriptConventions& conventions)
{
    if (conventions.mfc) {
        return "MFC conventions applied (" + conventions.reason +
               "): the main frame's string gives the window title, a command's string its status and tool tips";
    }
    return "plain Win32 conventions applied (" + conventions.reason +
           "): strings sharing an id with the menu or a command are not taken as the window title or as tips";
}

}  // namespace morvane::appres
