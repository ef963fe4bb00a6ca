/*
 * Turns menu, accelerator, tool bar and string records into one model in which each command is a
 * single action, whichever of them mention it. Menus are walked first: they create actions, set
 * their text and state, and queue the shortcut texts found in the items. Keys are then settled
 * window by window, first for the main window and then for each dialog, so one key may serve
 * different commands in different windows. Tool bars and strings come last and attach pictures and
 * prompts. Entries refer to actions by index, and whatever cannot be carried over becomes a
 * warning.
 */
#include "appres/command_actions.h"

#include <algorithm>
#include <set>

#include "appres/key_sequences.h"
#include "appres/resource_names.h"
#include "rc/window_styles.h"

namespace morvane::appres {

namespace {

namespace style = rc::style;

// MENU options and MENUEX types and states that Qt menus do not have.
struct IgnoredMenuFlag {
    bool menuEx;
    bool state;  // MENUEX: in the state field, else the type field
    std::uint32_t mask;
    const char* message;
};

// A row applies only to the menu form it names, so one item can raise several warnings, one for
// each row whose bits it has set.
const IgnoredMenuFlag kIgnoredMenuFlags[] = {
    {false, false, style::kMfMenuBreak, "MENUBREAK ignored: Qt menus have no columns"},
    {false, false, style::kMfMenuBarBreak, "MENUBARBREAK ignored: Qt menus have no columns"},
    {false, false, style::kMfHelp, "HELP ignored: Qt menu bars keep their menus together"},
    {true, false, style::kMftMenuBreak, "MFT_MENUBREAK ignored: Qt menus have no columns"},
    {true, false, style::kMftMenuBarBreak, "MFT_MENUBARBREAK ignored: Qt menus have no columns"},
    {true, false, style::kMftRightJustify, "MFT_RIGHTJUSTIFY ignored: Qt menu bars keep their menus together"},
    {true, false, style::kMftBitmap, "MFT_BITMAP ignored: the item is shown as text"},
    {true, false, style::kMftOwnerDraw, "MFT_OWNERDRAW ignored: the item is shown as text"},
    {true, true, style::kMfsDefault, "MFS_DEFAULT ignored: Qt menus have no default item"},
};

// Holds the state of one run. Build() moves the model out at the end, so a builder is good for one
// call.
class ModelBuilder {
public:
    ModelBuilder(const ActionSources& sources, std::vector<rc::Diagnostic>& diagnostics)
        : sources_(sources), diagnostics_(diagnostics)
    {
    }

    ActionModel Build()
    {
        // Menus that a dialog uses are kept out of the main window's key space; all others share
        // it.
        std::set<std::string> dialogMenus;
        for (const DialogKeySources& dialog : sources_.dialogs) {
            dialogMenus.insert(dialog.menuName);
        }
        std::vector<std::string> mainMenus;
        for (const rc::Menu* menu : sources_.menus) {
            MenuModel model;
            model.name = ResourceName(menu->name);
            currentMenu_ = model.name;
            for (const rc::MenuItem& item : menu->items) {
                model.entries.push_back(Entry(item, menu->isEx));
            }
            if (dialogMenus.count(model.name) == 0) {
                mainMenus.push_back(model.name);
            }
            model_.menus.push_back(std::move(model));
        }
        // Has to follow the walk over all menus, because Entry() fills the menuKeys_ lists that
        // Keys() reads.
        const WindowKeys main = Keys(sources_.accelerators, mainMenus);
        for (const auto& [action, keys] : main.keys) {
            model_.actions[action].shortcuts = keys;
        }
        // A dialog's keys stay with the dialog instead of going into the action's shortcuts, since
        // the same action may have other keys in the main window.
        for (const DialogKeySources& dialog : sources_.dialogs) {
            const WindowKeys window = Keys(dialog.accelerators, {dialog.menuName});
            model_.dialogs.push_back({dialog.menuName, {window.keys.begin(), window.keys.end()}});
        }
        for (std::size_t t = 0; t < sources_.toolbars.size(); ++t) {
            AddToolbar(sources_.toolbars[t], static_cast<int>(t));
        }
        // Runs once no more actions can be added, so those known only from an accelerator or a
        // tool bar get their string too. A line break marks a tip: "Open a file\nOpen" sets both
        // flags, "Open a file" only hasPrompt.
        for (CommandAction& action : model_.actions) {
            const std::string key = CommandKey(action.id, action.idSymbol);
            auto text = sources_.strings.find(key);
            if (!key.empty() && text != sources_.strings.end()) {
                action.hasPrompt = true;
                action.hasTip = text->second.find('\n') != std::string::npos;
                action.stringText = text->second;
            }
        }
        return std::move(model_);
    }

private:
    // Finds or creates the action for a command. It returns an index because a later push_back may
    // move the actions and leave references dangling.
    std::size_t ActionFor(std::uint32_t id, const std::string& symbol)
    {
        // Items with neither an id nor a symbol are each their own action.
        const std::string key = CommandKey(id, symbol);
        if (!key.empty()) {
            auto found = byKey_.find(key);
            if (found != byKey_.end()) {
                return found->second;
            }
        }
        CommandAction action;
        action.id = id;
        action.idSymbol = symbol.empty() ? std::to_string(id) : symbol;
        const std::string base = ActionName(symbol, id);
        action.name = base;
        // Different commands can yield the same base name. The first keeps it and later ones count
        // up from 2: Open, Open_2, Open_3.
        for (int n = 2; !names_.insert(action.name).second; ++n) {
            action.name = base + "_" + std::to_string(n);
        }
        model_.actions.push_back(std::move(action));
        const std::size_t index = model_.actions.size() - 1;
        if (!key.empty()) {
            byKey_[key] = index;
        }
        return index;
    }

    void ReportIgnoredFlags(const rc::MenuItem& item, bool menuEx)
    {
        for (const IgnoredMenuFlag& flag : kIgnoredMenuFlags) {
            const std::uint32_t bits = !menuEx ? item.flags : (flag.state ? item.state : item.type);
            if (flag.menuEx == menuEx && (bits & flag.mask) != 0) {
                diagnostics_.push_back({rc::Severity::Warning, item.where, flag.message});
            }
        }
    }

    // Converts one item and, for a popup, its children in order. Flags are reported before the
    // kind is decided, so separators and popups are covered as well.
    MenuEntry Entry(const rc::MenuItem& item, bool menuEx)
    {
        ReportIgnoredFlags(item, menuEx);
        const bool disabled = menuEx ? (item.state & style::kMfsGrayed) != 0
                                     : (item.flags & (style::kMfGrayed | style::kMfDisabled)) != 0;
        MenuEntry entry;
        if (item.isSeparator || (menuEx && (item.type & style::kMftSeparator) != 0)) {
            entry.kind = MenuEntry::Kind::Separator;
            return entry;
        }
        // A popup never becomes an action, even if it has an id, and a shortcut part in its text
        // is dropped.
        if (item.isPopup) {
            entry.kind = MenuEntry::Kind::Popup;
            entry.text = SplitMenuText(item.text).text;
            entry.disabled = disabled;
            for (const rc::MenuItem& child : item.children) {
                entry.children.push_back(Entry(child, menuEx));
            }
            return entry;
        }
        entry.action = ActionFor(item.id, item.idSymbol);
        CommandAction& action = model_.actions[entry.action];
        const MenuText text = SplitMenuText(item.text);
        // The first menu item of a command decides text and state; later items with the same
        // command only share the action.
        if (!action.fromMenu) {
            action.fromMenu = true;
            action.text = text.text;
            action.disabled = disabled;
            action.checked = menuEx ? (item.state & style::kMfsChecked) != 0 : (item.flags & style::kMfChecked) != 0;
            // A Qt action must be checkable to be checked, so a checked item is always made
            // checkable.
            action.checkable = action.checked || (menuEx && (item.type & style::kMftRadioCheck) != 0);
        }
        // Recorded for every item, not just the first, because each window settles its keys from
        // its own menus.
        if (!text.shortcut.empty()) {
            menuKeys_[currentMenu_].push_back({entry.action, text.shortcut, item.where});
        }
        return entry;
    }

    // The keys one window's accelerators and menus give: each key belongs to
    // one action of the window; a second claim is reported once and left out.
    struct WindowKeys {
        std::map<std::string, std::size_t> owners;
        // The first key in an action's list is the one its menu item shows.
        std::map<std::size_t, std::vector<std::string>> keys;
        std::set<std::string> reported;
    };

    // Accelerators claim their keys before menu texts do, so when both want a key for different
    // actions, the accelerator's action keeps it.
    WindowKeys Keys(const std::vector<const rc::AcceleratorTable*>& tables, const std::vector<std::string>& menus)
    {
        WindowKeys window;
        for (const rc::AcceleratorTable* table : tables) {
            for (const rc::Accelerator& accelerator : table->entries) {
                // Done before the key is checked, so the action exists even if its key has no Qt
                // form.
                const std::size_t action = ActionFor(accelerator.id, accelerator.idSymbol);
                const std::optional<std::string> keys = AcceleratorKeyText(accelerator);
                if (!keys) {
                    diagnostics_.push_back({rc::Severity::Warning, accelerator.where,
                                            "accelerator key " + accelerator.keyText + " has no Qt key; left out"});
                    continue;
                }
                Claim(window, action, *keys, accelerator.where, false);
            }
        }
        // The key a menu text names comes first: it is the one the menu shows.
        std::set<std::size_t> named;
        for (const std::string& menu : menus) {
            for (const MenuKey& item : menuKeys_[menu]) {
                // Only an action's first shortcut text in this window counts, even if that text
                // turns out to be unusable.
                if (!named.insert(item.action).second) {
                    continue;
                }
                const std::optional<std::string> key = MenuKeyText(item.shortcut);
                // A text that names no key, or a key another action owns, is kept as written in
                // shortcutText.
                if (!key || !Claim(window, item.action, *key, item.where, true)) {
                    model_.actions[item.action].shortcutText = item.shortcut;
                }
            }
        }
        return window;
    }

    // Gives the key to the action unless another action of the window has it, and returns false in
    // that case.
    bool Claim(WindowKeys& window, std::size_t action, const std::string& key, const rc::SourceLocation& where,
               bool first)
    {
        // emplace leaves an existing entry alone, so the earliest claimant stays the owner.
        const auto owner = window.owners.emplace(key, action).first;
        if (owner->second != action) {
            if (window.reported.insert(key).second) {
                diagnostics_.push_back({rc::Severity::Warning, where,
                                        "shortcut " + key + " already belongs to " +
                                            model_.actions[owner->second].idSymbol + "; left out for " +
                                            model_.actions[action].idSymbol});
            }
            return false;
        }
        std::vector<std::string>& keys = window.keys[action];
        // Removing the key first avoids duplicates and lets a repeated claim move it. With keys
        // Ctrl+O, Ctrl+F12, a menu that names Ctrl+F12 gives Ctrl+F12, Ctrl+O.
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
        keys.insert(first ? keys.begin() : keys.end(), key);
        return true;
    }

    void AddToolbar(const ToolbarSource& source, int toolbarIndex)
    {
        ToolbarModel model;
        model.name = ResourceName(source.toolbar->name);
        model.stripPath = source.stripPath;
        model.transparent = source.transparent;
        model.buttonWidth = source.toolbar->buttonWidth != 0 ? source.toolbar->buttonWidth : kDefaultButtonWidth;
        model.buttonHeight = source.toolbar->buttonHeight != 0 ? source.toolbar->buttonHeight : kDefaultButtonHeight;
        // Position in the picture strip. Separators take no slot: for button, separator, button
        // the images are 0 and 1.
        int image = 0;
        for (const rc::ToolbarButton& button : source.toolbar->buttons) {
            ToolbarEntry entry;
            entry.separator = button.isSeparator;
            if (!button.isSeparator) {
                entry.action = ActionFor(button.id, button.idSymbol);
                CommandAction& action = model_.actions[entry.action];
                // The first tool bar with a strip that shows the action supplies its picture. A
                // button whose action already has one still uses up its slot.
                if (action.toolbar < 0 && !source.stripPath.empty()) {
                    action.toolbar = toolbarIndex;
                    action.image = image;
                }
                ++image;
            }
            model.entries.push_back(entry);
        }
        model_.toolbars.push_back(std::move(model));
    }

    const ActionSources& sources_;
    std::vector<rc::Diagnostic>& diagnostics_;
    ActionModel model_;
    // The indexes stay valid because actions are only ever appended.
    std::map<std::string, std::size_t> byKey_;
    std::set<std::string> names_;
    // The shortcut parts of each menu's items, by menu name, in order.
    struct MenuKey {
        std::size_t action;
        std::string shortcut;
        rc::SourceLocation where;
    };
    std::map<std::string, std::vector<MenuKey>> menuKeys_;
    // Set by Build() before it walks a menu, so that Entry() can file shortcuts under the right
    // name at any depth.
    std::string currentMenu_;
};

}  // namespace

// Uses a fresh builder for each call; warnings are appended to those already in the caller's list.
ActionModel BuildActionModel(const ActionSources& sources, std::vector<rc::Diagnostic>& diagnostics)
{
    return ModelBuilder(sources, diagnostics).Build();
}

}  // namespace morvane::appres
