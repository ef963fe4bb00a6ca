/*
 * Builds the text of a generated Qt class, header and source, from an ActionModel; nothing here
 * touches the disk. ActionsSourceText works out which optional parts the model needs, then appends
 * includes, helpers, constructor and member functions to one string. Menus, tool bars and dialog
 * keys refer to actions by their index in model.actions, which is used unchecked. Positions in the
 * menu and tool bar lists become part of generated names such as fillMenu1 and strip0, so the code
 * that writes a definition and the code that writes its use have to number alike.
 */
#include "appres/actions_source.h"

#include <algorithm>

#include "appres/cpp_text.h"
#include "appres/resource_names.h"
#include "appres/strings_source.h"

namespace morvane::appres {

namespace {

// One action with a prompt is enough. The answer decides both the include of the strings header
// and whether promptIn is written.
bool UsesStrings(const ActionModel& model)
{
    for (const CommandAction& action : model.actions) {
        if (action.hasPrompt) {
            return true;
        }
    }
    return false;
}

// A negative toolbar index means the action takes no picture from a strip. The answer decides the
// pixmap includes, the strip helpers and the blank line before the constructor's first action.
bool UsesStrips(const ActionModel& model)
{
    for (const CommandAction& action : model.actions) {
        if (action.toolbar >= 0) {
            return true;
        }
    }
    return false;
}

// PortableText makes the generated program read a key such as "Ctrl+S" the same way whatever the
// user's language or platform.
std::string KeySequence(const std::string& keys)
{
    return "QKeySequence::fromString(" + QStringExpression(keys) + ", QKeySequence::PortableText)";
}

// Relies on ActionName returning a name that starts with "action": those six characters are cut
// off and "toolBar" is put in their place, so "actionMain" would give "toolBarMain".
std::string ToolbarObjectName(const std::string& name)
{
    return "toolBar" + ActionName(name, 0).substr(std::string("action").size());
}

// The command's string: by id from the lookup, or where no header defined
// the id, as the lookup would translate it.
std::string StringOf(const CommandAction& action)
{
    if (action.id != 0) {
        return "ApplicationStrings::text(" + std::to_string(action.id) + ")";
    }
    // The symbol is passed as Qt's disambiguation argument, so two commands with equal text can
    // still be translated differently.
    return "QCoreApplication::translate(" + CppStringLiteral(kStringsContext) + ", " +
           CppStringLiteral(action.stringText) + ", " + CppStringLiteral(action.idSymbol) + ")";
}

// An action's text when no menu item gives it: the tool tip, else the prompt, else the id.
std::string ActionText(const CommandAction& action)
{
    // Tested before the plain menu case, which would otherwise catch these actions and lose the
    // shortcut column. The tab and shortcut stay outside tr(), so translators see just the item's
    // text.
    if (action.fromMenu && !action.shortcutText.empty()) {
        // Text after a tab is what a menu shows in its shortcut column.
        return "tr(" + CppStringLiteral(action.text) + ") + " + QStringExpression("\t" + action.shortcutText);
    }
    if (action.fromMenu) {
        return "tr(" + CppStringLiteral(action.text) + ")";
    }
    if (action.hasTip) {
        return "tipIn(" + StringOf(action) + ")";
    }
    if (action.hasPrompt) {
        return "promptIn(" + StringOf(action) + ")";
    }
    // The last resort is the bare symbol, written without tr() because it is an identifier and not
    // wording to translate.
    return QStringExpression(action.idSymbol);
}

// Here `action` is an expression in the generated code: the constructor passes a member name, the
// dialog helper passes one prefixed with "actions.". One key gives setShortcut, several give a
// single setShortcuts with a list, and no keys write nothing, which leaves the action's shortcuts
// as they were.
void WriteShortcuts(std::string& out, const std::string& indent, const std::string& action,
                    const std::vector<std::string>& shortcuts)
{
    if (shortcuts.size() == 1) {
        out += indent + action + "->setShortcut(" + KeySequence(shortcuts.front()) + ");\n";
    } else if (!shortcuts.empty()) {
        out += indent + action + "->setShortcuts(QList<QKeySequence>{";
        for (std::size_t i = 0; i < shortcuts.size(); ++i) {
            out += (i == 0 ? "" : ", ") + KeySequence(shortcuts[i]);
        }
        out += "});\n";
    }
}

// Writes one action's block of the constructor. The pixmap variable that the icon line names must
// already be declared in the generated code, which WriteActionsConstructor ensures by writing the
// strips first.
void WriteAction(std::string& out, const CommandAction& action, const ActionModel& model)
{
    const std::string& n = action.name;
    out += "    " + n + " = new QAction(" + ActionText(action) + ", this);\n";
    out += "    " + n + "->setObjectName(" + QStringExpression(n) + ");\n";
    WriteShortcuts(out, "    ", n, action.shortcuts);
    if (action.hasPrompt) {
        out += "    " + n + "->setStatusTip(promptIn(" + StringOf(action) + "));\n";
    }
    if (action.hasTip) {
        out += "    " + n + "->setToolTip(tipIn(" + StringOf(action) + "));\n";
    }
    if (action.toolbar >= 0) {
        const ToolbarModel& toolbar = model.toolbars[static_cast<std::size_t>(action.toolbar)];
        // Tool bar 0, image 3 and buttons of 16 by 15 give stripIcon(strip0, 3, 16, 15), which
        // cuts the picture starting at x = 48. The number after "strip" has to be the one
        // WriteActionsConstructor declares.
        out += "    " + n + "->setIcon(stripIcon(strip" + std::to_string(action.toolbar) + ", " +
               std::to_string(action.image) + ", " + std::to_string(toolbar.buttonWidth) + ", " +
               std::to_string(toolbar.buttonHeight) + "));\n";
    }
    if (action.checkable) {
        out += "    " + n + "->setCheckable(true);\n";
    }
    // Written after setCheckable, because an action has to be checkable before a checked state
    // shows.
    if (action.checked) {
        out += "    " + n + "->setChecked(true);\n";
    }
    if (action.disabled) {
        out += "    " + n + "->setEnabled(false);\n";
    }
}

// Writes the body of one fillMenu function. Popups at any depth become local variables of that
// single function, since no braces are opened for them, so count_ runs on through the nesting to
// keep their names apart. A fresh writer per function starts again at menu1.
class MenuWriter {
public:
    MenuWriter(std::string& out, const ActionModel& model) : out_(out), model_(model) {}

    void Write(const std::vector<MenuEntry>& entries, const std::string& target, const std::string& indent)
    {
        for (const MenuEntry& entry : entries) {
            switch (entry.kind) {
            case MenuEntry::Kind::Separator:
                out_ += indent + target + "->addSeparator();\n";
                break;
            case MenuEntry::Kind::Command:
                // The generated function has a parameter called actions, and the commands are
                // public members of that object.
                out_ += indent + target + "->addAction(actions." + model_.actions[entry.action].name + ");\n";
                break;
            case MenuEntry::Kind::Popup: {
                // The name is fixed before the recursion, so nested popups can advance the counter
                // without changing it. A popup that holds another and is followed by a third gives
                // menu1, menu2 and menu3 in that order.
                const std::string menu = "menu" + std::to_string(++count_);
                // tr is qualified with the class because the fillers are free function templates
                // and have no tr of their own.
                out_ += indent + "QMenu* " + menu + " = " + target + "->addMenu(ApplicationActions::tr(" +
                        CppStringLiteral(entry.text) + "));\n";
                if (entry.disabled) {
                    out_ += indent + menu + "->menuAction()->setEnabled(false);\n";
                }
                // The popup becomes the target for its children while the indent stays, so the
                // output is a flat list of statements.
                Write(entry.children, menu, indent);
                break;
            }
            }
        }
    }

private:
    std::string& out_;
    const ActionModel& model_;
    int count_ = 0;
};

// Both helpers are written together. A picture that fails to load leaves a null pixmap, which is
// passed on without a mask, and the icons cut from it are empty.
const char* const kStripHelpers =
    "// A strip paints what the buttons leave bare in one colour (MFC's light\n"
    "// grey button face, or an image list's mask colour): it becomes transparent.\n"
    "QPixmap toolbarStrip(const QString& path, const QColor& transparent)\n"
    "{\n"
    "    QPixmap strip(path);\n"
    "    if (!strip.isNull())\n"
    "        strip.setMask(strip.createMaskFromColor(transparent));\n"
    "    return strip;\n"
    "}\n"
    "\n"
    "QIcon stripIcon(const QPixmap& strip, int index, int width, int height)\n"
    "{\n"
    "    return QIcon(strip.copy(index * width, 0, width, height));\n"
    "}\n"
    "\n";

// Each helper is written only where an action calls it: an unused one is a
// compiler warning in the generated project.
const char* const kStringHelpersComment =
    "// A command's string holds its status-bar prompt, then after a line break its tool tip.\n";

// Fields count from 0, so a text without a line break is returned whole.
const char* const kPromptHelper =
    "QString promptIn(const QString& text)\n"
    "{\n"
    "    return text.section(QLatin1Char('\\n'), 0, 0);\n"
    "}\n"
    "\n";

// For "Open a file\nOpen" this gives "Open", and for a text without a line break it gives an empty
// string.
const char* const kTipHelper =
    "QString tipIn(const QString& text)\n"
    "{\n"
    "    return text.section(QLatin1Char('\\n'), 1, 1);\n"
    "}\n"
    "\n";

// A dialog that shows a menu of its own acts on its own keys, not the main window's.
void WriteDialogShortcuts(std::string& out, const ActionModel& model)
{
    out += "// A dialog acts on the keys of its menu and of its own accelerator tables, not on the main window's.\n";
    out += "void useDialogShortcuts(const ApplicationActions& actions, const QString& menuName)\n{\n";
    out += "    const QStringList dialogMenus = {";
    for (std::size_t d = 0; d < model.dialogs.size(); ++d) {
        out += (d == 0 ? "" : ", ") + QStringExpression(model.dialogs[d].menuName);
    }
    // A menu that is not in the list belongs to no dialog of its own, so the generated function
    // returns early and the main window's keys stay in place.
    out += "};\n    if (!dialogMenus.contains(menuName))\n        return;\n";
    out += "    const auto all = actions.allActions();\n";
    // The keys set by the constructor are wiped first; otherwise the dialog would keep main window
    // keys on commands that its own tables do not mention.
    out += "    for (QAction* action : all)\n        action->setShortcuts(QList<QKeySequence>());\n";
    for (const DialogShortcuts& dialog : model.dialogs) {
        // A dialog without keys gets no block, yet its menu is still in the list above, so its
        // actions end up with no shortcuts at all.
        if (dialog.keys.empty()) {
            continue;
        }
        out += "    if (menuName == " + QStringExpression(dialog.menuName) + ") {\n";
        for (const auto& [action, keys] : dialog.keys) {
            WriteShortcuts(out, "        ", "actions." + model.actions[action].name, keys);
        }
        out += "    }\n";
    }
    out += "}\n\n";
}

// Ends in the middle of the function body so that kDialogKeys can be put in between;
// kAttachMenuBarRest closes the brace. Each call creates its own ApplicationActions owned by the
// window, so changing shortcuts there leaves other windows' actions alone.
const char* const kAttachMenuBar =
    "void ApplicationActions::attachMenuBar(QWidget* window, const QString& menuName)\n"
    "{\n"
    "    auto* actions = new ApplicationActions(window);\n"
    "    auto* bar = new QMenuBar(window);\n"
    "    actions->fillMenuBar(bar, menuName);\n";

// Adding the actions to the window is what lets their shortcuts work there. It follows
// useDialogShortcuts, and both lines are written only when the model has dialogs, the same
// condition under which that helper exists.
const char* const kDialogKeys =
    "    useDialogShortcuts(*actions, menuName);\n"
    "    window->addActions(actions->allActions());\n";

// The bar is itself a child of the window, so the loop must skip it. Size limits are raised before
// the resize because Qt clamps a resize to them: a window fixed at 200 high with a bar of 22 would
// otherwise stay at 200. A maximum of QWIDGETSIZE_MAX means no limit and is left alone.
const char* const kAttachMenuBarRest =
    "    // Windows puts a dialog's menu above the area its controls are placed in.\n"
    "    const int barHeight = bar->sizeHint().height();\n"
    "    const auto children = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);\n"
    "    for (QWidget* child : children) {\n"
    "        if (child != bar)\n"
    "            child->move(child->x(), child->y() + barHeight);\n"
    "    }\n"
    "    if (window->maximumHeight() < QWIDGETSIZE_MAX)\n"
    "        window->setMaximumHeight(window->maximumHeight() + barHeight);\n"
    "    if (window->minimumHeight() > 0)\n"
    "        window->setMinimumHeight(window->minimumHeight() + barHeight);\n"
    "    window->resize(window->width(), window->height() + barHeight);\n"
    "    bar->setGeometry(0, 0, window->width(), barHeight);\n"
    "}\n";

}  // namespace

// Actions are declared as public members under the names the source text uses, because the menu
// fillers and the dialog helper are free functions that reach them through an object.
std::string ActionsHeaderText(const ActionModel& model)
{
    std::string out =
        "// The application's commands, menus and tool bars, converted from its resource script.\n"
        "#pragma once\n"
        "\n"
        "#include <QList>\n"
        "#include <QObject>\n"
        "#include <QString>\n"
        "\n"
        "class QAction;\n"
        "class QMenu;\n"
        "class QMenuBar;\n"
        "class QToolBar;\n"
        "class QWidget;\n"
        "\n"
        "class ApplicationActions : public QObject\n"
        "{\n"
        "    Q_OBJECT\n"
        "\n"
        "public:\n"
        "    explicit ApplicationActions(QObject* parent = nullptr);\n"
        "\n"
        "    // Menus and tool bars by their name in the script (\"IDR_MAINFRAME\", \"130\").\n"
        "    void fillMenuBar(QMenuBar* bar, const QString& menuName) const;\n"
        "    QMenu* createMenu(const QString& menuName, QWidget* parent) const;\n"
        "    QToolBar* createToolBar(const QString& toolbarName, QWidget* parent) const;\n"
        "    QList<QAction*> allActions() const;\n"
        "\n"
        "    // Gives a dialog the menu its template names, above its controls.\n"
        "    static void attachMenuBar(QWidget* window, const QString& menuName);\n";
    if (!model.actions.empty()) {
        out += "\n";
    }
    for (const CommandAction& action : model.actions) {
        out += "    QAction* " + action.name + " = nullptr;\n";
    }
    out += "};\n";
    return out;
}

namespace {

// The source's includes, by what its parts use.
void WriteSourceIncludes(std::string& out, bool strings, bool strips, bool dialogs)
{
    out += "#include \"" + std::string(kActionsHeaderName) + "\"\n\n";
    out += "#include <QAction>\n";
    if (strips) {
        out += "#include <QBitmap>\n#include <QColor>\n#include <QIcon>\n";
    }
    out += "#include <QKeySequence>\n#include <QMenu>\n#include <QMenuBar>\n";
    if (strips) {
        out += "#include <QPixmap>\n";
    }
    if (dialogs) {
        out += "#include <QStringList>\n";
    }
    out += "#include <QToolBar>\n";
    // Follows the same flag as promptIn, so the lookup's header comes in with the helper that
    // reads its strings.
    if (strings) {
        out += "\n#include \"" + std::string(kStringsHeaderName) + "\"\n";
    }
}

// The helpers and menu fillers of the source's unnamed namespace.
void WriteSourceHelpers(std::string& out, const ActionModel& model, bool strings, bool strips)
{
    out += "\nnamespace {\n\n";
    if (strips) {
        out += kStripHelpers;
    }
    // A tool tip comes only with a prompt, so promptIn is there whenever tipIn is.
    if (strings) {
        out += kStringHelpersComment;
        out += kPromptHelper;
    }
    if (std::any_of(model.actions.begin(), model.actions.end(),
                    [](const CommandAction& action) { return action.hasTip; })) {
        out += kTipHelper;
    }
    for (std::size_t m = 0; m < model.menus.size(); ++m) {
        out += "// " + model.menus[m].name + "\n";
        // The target is a QMenuBar when called from fillMenuBar and a QMenu when called from
        // createMenu. Both offer the addAction, addMenu and addSeparator calls that MenuWriter
        // writes.
        out += "template <typename Target>\n";
        out += "void fillMenu" + std::to_string(m) + "(const ApplicationActions& actions, Target* target)\n{\n";
        // With no entries the body would use neither parameter, and the compiler would warn in the
        // generated project.
        if (model.menus[m].entries.empty()) {
            out += "    Q_UNUSED(actions);\n    Q_UNUSED(target);\n";
        }
        MenuWriter(out, model).Write(model.menus[m].entries, "target", "    ");
        out += "}\n\n";
    }
    if (!model.dialogs.empty()) {
        WriteDialogShortcuts(out, model);
    }
    out += "template <typename Target>\n";
    // The generated function returns false for an unknown name. createMenu uses that to delete its
    // new menu and return null, while fillMenuBar ignores it and leaves the bar as it was.
    out += "bool fillNamedMenu(const ApplicationActions& actions, Target* target, const QString& menuName)\n{\n";
    if (model.menus.empty()) {
        out += "    Q_UNUSED(actions);\n    Q_UNUSED(target);\n    Q_UNUSED(menuName);\n";
    }
    for (std::size_t m = 0; m < model.menus.size(); ++m) {
        out += "    if (menuName == " + QStringExpression(model.menus[m].name) + ") {\n";
        out += "        fillMenu" + std::to_string(m) + "(actions, target);\n";
        out += "        return true;\n    }\n";
    }
    out += "    return false;\n}\n\n}  // namespace\n\n";
}

// The constructor: every action, with the tool bar strips their icons come from.
void WriteActionsConstructor(std::string& out, const ActionModel& model, bool strips)
{
    out += "ApplicationActions::ApplicationActions(QObject* parent)\n    : QObject(parent)\n{\n";
    // A strip is declared only if some action takes its icon from it, as an unused one would be
    // loaded for nothing. Skipping does not renumber: with two tool bars of which just the second
    // is used, the text declares strip1 and no strip0, matching what WriteAction writes.
    for (std::size_t t = 0; t < model.toolbars.size(); ++t) {
        bool used = false;
        for (const CommandAction& action : model.actions) {
            used = used || action.toolbar == static_cast<int>(t);
        }
        if (used) {
            const Rgb& colour = model.toolbars[t].transparent;
            out += "    const QPixmap strip" + std::to_string(t) + " = toolbarStrip(" +
                   QStringExpression(model.toolbars[t].stripPath) + ", QColor(" + std::to_string(colour.red) + ", " +
                   std::to_string(colour.green) + ", " + std::to_string(colour.blue) + "));\n";
        }
    }
    for (std::size_t a = 0; a < model.actions.size(); ++a) {
        // A blank line separates the actions, and also sets off the first one when strip
        // declarations stand before it.
        if (a > 0 || strips) {
            out += "\n";
        }
        WriteAction(out, model.actions[a], model);
    }
    out += "}\n\n";
}

// The generated function compares names in turn, returns a new bar at the first match and returns
// null when no name fits, so its callers have to expect null.
void WriteToolBarFactory(std::string& out, const ActionModel& model)
{
    out += "QToolBar* ApplicationActions::createToolBar(const QString& toolbarName, QWidget* parent) const\n{\n";
    if (model.toolbars.empty()) {
        out += "    Q_UNUSED(toolbarName);\n    Q_UNUSED(parent);\n";
    }
    for (std::size_t t = 0; t < model.toolbars.size(); ++t) {
        const ToolbarModel& toolbar = model.toolbars[t];
        out += "    if (toolbarName == " + QStringExpression(toolbar.name) + ") {\n";
        // Position decides the title: the first tool bar of the model gets the translatable
        // "Standard", later ones show their name from the script. Reordering model.toolbars
        // therefore changes what users see.
        out += "        auto* bar = new QToolBar(" +
               (t == 0 ? std::string("tr(\"Standard\")") : QStringExpression(toolbar.name)) + ", parent);\n";
        // QMainWindow tells tool bars apart by object name when it saves and restores their
        // layout, so the name has to be stable and distinct.
        out += "        bar->setObjectName(" + QStringExpression(ToolbarObjectName(toolbar.name)) + ");\n";
        out += "        bar->setIconSize(QSize(" + std::to_string(toolbar.buttonWidth) + ", " +
               std::to_string(toolbar.buttonHeight) + "));\n";
        for (const ToolbarEntry& entry : toolbar.entries) {
            if (entry.separator) {
                out += "        bar->addSeparator();\n";
            } else {
                out += "        bar->addAction(" + model.actions[entry.action].name + ");\n";
            }
        }
        out += "        return bar;\n    }\n";
    }
    out += "    return nullptr;\n}\n\n";
}

}  // namespace

std::string ActionsSourceText(const ActionModel& model)
{
    // Both flags are worked out once and handed to the writers, so the includes, helpers and
    // constructor cannot disagree about what the file holds.
    const bool strings = UsesStrings(model);
    const bool strips = UsesStrips(model);
    std::string out;
    WriteSourceIncludes(out, strings, strips, !model.dialogs.empty());
    WriteSourceHelpers(out, model, strings, strips);
    WriteActionsConstructor(out, model, strips);
    out += "void ApplicationActions::fillMenuBar(QMenuBar* bar, const QString& menuName) const\n{\n";
    out += "    fillNamedMenu(*this, bar, menuName);\n}\n\n";
    out += "QMenu* ApplicationActions::createMenu(const QString& menuName, QWidget* parent) const\n{\n";
    out += "    auto* menu = new QMenu(parent);\n";
    out += "    if (!fillNamedMenu(*this, menu, menuName)) {\n";
    out += "        delete menu;\n        return nullptr;\n    }\n";
    out += "    return menu;\n}\n\n";

    WriteToolBarFactory(out, model);
    out += "QList<QAction*> ApplicationActions::allActions() const\n{\n";
    // Works because the constructor creates its actions with `this` as parent. Looking at direct
    // children only keeps out actions that belong to deeper objects.
    out += "    return findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);\n}\n\n";
    out += kAttachMenuBar;
    // Must stay the same condition as the one guarding WriteDialogShortcuts, or the text would
    // call a function it does not define.
    if (!model.dialogs.empty()) {
        out += kDialogKeys;
    }
    out += kAttachMenuBarRest;
    return out;
}

}  // namespace morvane::appres
