// The window and dialog setup a script's keys lead to, as generated code.
#include "appres/setup_code.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "appres/application_parts.h"
#include "rc/memory_source_files.h"

namespace morvane::appres {
namespace {

// WinFile's Return opens the selection; a dialog with its own menu and keys.
const char* const kScript =
    "#include <windows.h>\n"
    "#define IDM_OPEN 101\n#define IDM_FIND 102\n#define IDM_CLOSE 201\n"
    "100 MENU\nBEGIN\n  POPUP \"&File\"\n  BEGIN\n    MENUITEM \"&Open\\tEnter\", IDM_OPEN\n"
    "    MENUITEM \"&Find\\tCtrl+F\", IDM_FIND\n    MENUITEM \"&Select\\tDbl-Clk\", 103\n  END\nEND\n"
    "100 ACCELERATORS\nBEGIN\n  VK_RETURN, IDM_OPEN, VIRTKEY\n  \"F\", IDM_FIND, VIRTKEY, CONTROL\nEND\n"
    "WATCHMENU MENU\nBEGIN\n  POPUP \"&Watch\"\n  BEGIN\n    MENUITEM \"&Find\\tCtrl+F\", IDM_CLOSE\n  END\nEND\n"
    "WATCHMENU ACCELERATORS\nBEGIN\n  \"F\", IDM_CLOSE, VIRTKEY, CONTROL\nEND\n"
    "300 DIALOGEX 0, 0, 100, 50\nMENU WATCHMENU\nBEGIN\nEND\n";

// Builds the shared script anew for each test. The menu and the accelerators both named 100 belong
// to the main window; WATCHMENU, used by dialog 300, brings its own pair. Ctrl+F means IDM_FIND in
// the first and IDM_CLOSE in the second, which is the clash the dialog test needs.
ApplicationParts Convert()
{
    rc::MemorySourceFiles files;
    const rc::ScriptRecords records = rc::ReadScriptRecords("/p/app.rc", kScript, rc::FrontEndOptions{}, files);
    return BuildApplicationParts(records, ApplicationOptions{}, files);
}

// Gives the generated source of the actions, or an empty string when there is none, in which case
// the searches for text in it fail.
std::string ActionsSource(const ApplicationParts& parts)
{
    for (const GeneratedFile& file : parts.files) {
        if (file.name == "application_actions.cpp") {
            return file.contents;
        }
    }
    return {};
}

// Return is an accelerator of the main window for IDM_OPEN, so the list needs a filter to keep
// that key for itself. The flag in the setup has to show up in three places that only work
// together: the helper class, the statement that installs it, and the include it needs.
TEST(WindowSetup, TheListOfDialogsKeepsReturnFromTheWindowsAccelerators)
{
    const ApplicationParts parts = Convert();
    EXPECT_TRUE(parts.windowSetup.listKeepsKeys);
    EXPECT_NE(WindowHelpers(parts.windowSetup).find("class ListKeys : public QObject"), std::string::npos);
    EXPECT_NE(WindowStatements(parts.windowSetup).find("        list->installEventFilter(new ListKeys(list));\n"),
              std::string::npos);
    const std::vector<std::string> includes = WindowIncludes(parts.windowSetup);
    EXPECT_NE(std::find(includes.begin(), includes.end(), "#include <QKeyEvent>"), includes.end());

    // The counterpart: a setup with actions but without the flag must bring in neither the class
    // nor its installation.
    WindowSetup plain;
    plain.actions = true;
    EXPECT_EQ(WindowHelpers(plain), "");
    EXPECT_EQ(WindowStatements(plain).find("ListKeys"), std::string::npos);
}

TEST(WindowSetup, DialogsActOnTheirOwnKeysAndTextThatIsNoKeyStaysInTheMenu)
{
    const ApplicationParts parts = Convert();
    // Neither the repeated Ctrl+F nor the menu text "Dbl-Clk" may lead to a warning. The message
    // is printed when one does.
    for (const rc::Diagnostic& diagnostic : parts.diagnostics) {
        EXPECT_NE(diagnostic.severity, rc::Severity::Warning) << diagnostic.message;
    }
    const std::string source = ActionsSource(parts);
    // "Dbl-Clk" names no key sequence, so it cannot become a shortcut. It is added behind the tab
    // outside tr(), which leaves only "&Select" to translate. Item 103 has no symbol, hence the
    // name action103.
    EXPECT_NE(source.find("    action103 = new QAction(tr(\"&Select\") + QString::fromUtf8(\"\\tDbl-Clk\"), this);\n"),
              std::string::npos)
        << source;
    // The generated function leaves at once for a menu that belongs to no dialog. For WATCHMENU it
    // first clears the shortcuts of all actions and then sets those of the dialog, so that Ctrl+F
    // reaches actionClose alone and not actionFind as well.
    EXPECT_NE(
        source.find("void useDialogShortcuts(const ApplicationActions& actions, const QString& menuName)\n{\n"
                    "    const QStringList dialogMenus = {QStringLiteral(\"WATCHMENU\")};\n"
                    "    if (!dialogMenus.contains(menuName))\n"
                    "        return;\n"
                    "    const auto all = actions.allActions();\n"
                    "    for (QAction* action : all)\n"
                    "        action->setShortcuts(QList<QKeySequence>());\n"
                    "    if (menuName == QStringLiteral(\"WATCHMENU\")) {\n"
                    "        actions.actionClose->setShortcut(QKeySequence::fromString(QStringLiteral(\"Ctrl+F\"), "
                    "QKeySequence::PortableText));\n"
                    "    }\n}\n"),
        std::string::npos)
        << source;
    // The order is part of the expectation: the menu is filled, the shortcuts are switched to
    // those of the dialog, and only then are the actions added to the window.
    EXPECT_NE(source.find("    actions->fillMenuBar(bar, menuName);\n"
                          "    useDialogShortcuts(*actions, menuName);\n"
                          "    window->addActions(actions->allActions());\n"),
              std::string::npos);
    // The main window keeps Ctrl+F for its own Find.
    EXPECT_NE(source.find("actionFind->setShortcut(QKeySequence::fromString(QStringLiteral(\"Ctrl+F\")"),
              std::string::npos);
}

}  // namespace
}  // namespace morvane::appres
