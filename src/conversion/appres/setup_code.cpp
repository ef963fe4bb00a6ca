/*
 * Prints the C++ that the generated main(), main window and dialogs need for the application
 * parts, from the setup records. Each piece of code has a function for its include lines and one
 * for its statements, and both test the same fields of the record: a condition changed in one has
 * to change in the other, or the generated code lacks a header. The window's statements may also
 * use the ListKeys class, which WindowHelpers prints under the same flag.
 */
#include "appres/setup_code.h"

#include "appres/actions_source.h"
#include "appres/cpp_text.h"
#include "appres/strings_source.h"

namespace morvane::appres {

std::vector<std::string> MainIncludes(const MainSetup& setup)
{
    std::vector<std::string> includes;
    if (!setup.iconPath.empty()) {
        includes.push_back("#include <QIcon>");
    }
    if (!setup.translationBase.empty()) {
        includes.push_back("#include <QLocale>");
        includes.push_back("#include <QTranslator>");
    }
    // Asking for the printed statements themselves brings in the header whenever main() gets any
    // statement at all, including those that come from the version alone.
    if (!MainStatements(setup).empty()) {
        includes.push_back("#include <QCoreApplication>");
    }
    return includes;
}

std::string MainStatements(const MainSetup& setup)
{
    // Version statements come first, then the window icon, then the translator; with all three
    // absent the result is empty, which MainIncludes relies on.
    std::string out = VersionStatements(setup.version);
    if (!setup.iconPath.empty()) {
        out += "    QApplication::setWindowIcon(QIcon(" + QStringExpression(setup.iconPath) + "));\n";
    }
    if (!setup.translationBase.empty()) {
        out += TranslatorStatements(setup.translationBase);
    }
    return out;
}

std::vector<std::string> WindowIncludes(const WindowSetup& setup)
{
    std::vector<std::string> includes;
    // The menu and tool bar names count only when `actions` is set, here and in WindowStatements,
    // because both bars are made through the ApplicationActions object.
    if (setup.actions) {
        includes.push_back("#include \"" + std::string(kActionsHeaderName) + "\"");
        if (!setup.menuName.empty()) {
            includes.push_back("#include <QMenuBar>");
        }
        if (!setup.toolbarName.empty()) {
            includes.push_back("#include <QToolBar>");
        }
        // Not tied to a name, since the statements call statusBar() whenever there are actions.
        includes.push_back("#include <QStatusBar>");
    }
    if (setup.title) {
        includes.push_back("#include \"" + std::string(kStringsHeaderName) + "\"");
    }
    if (setup.listKeepsKeys) {
        includes.push_back("#include <QEvent>");
        includes.push_back("#include <QKeyEvent>");
    }
    return includes;
}

// Collects the body first and adds the braces at the end, so that a setup with nothing to do
// prints no empty block. The braces keep the local applicationActions out of the rest of the
// constructor.
std::string WindowStatements(const WindowSetup& setup)
{
    std::string window;
    if (setup.actions) {
        window += "        auto* applicationActions = new ApplicationActions(this);\n";
        if (!setup.menuName.empty()) {
            window +=
                "        applicationActions->fillMenuBar(menuBar(), " + QStringExpression(setup.menuName) + ");\n";
        }
        if (!setup.toolbarName.empty()) {
            window += "        addToolBar(applicationActions->createToolBar(" + QStringExpression(setup.toolbarName) +
                      ", this));\n";
        }
        window += "        // Accelerators act wherever the focus is in the window, as on Windows.\n";
        window += "        addActions(applicationActions->allActions());\n";
        window += "        // Menu prompts show in the status bar.\n";
        window += "        statusBar();\n";
    }
    if (setup.listKeepsKeys) {
        // The printed line expects a variable `list` in the constructor, so the block must come
        // after the list is made. The list is also the filter's parent and so deletes it.
        window += "        list->installEventFilter(new ListKeys(list));\n";
    }
    if (setup.title) {
        const WindowTitle& title = *setup.title;
        window += "        // The first part of the main frame's document string is the application's title.\n";
        // An id the script left undefined cannot be looked up by number. The second form then asks
        // for the translation directly, with the same context, text and disambiguation that the
        // string table's tr() call uses, so both find the same entry.
        const std::string text = title.byNumber
                                     ? "ApplicationStrings::text(" + std::to_string(title.id) + ")"
                                     : "QCoreApplication::translate(" + CppStringLiteral(kStringsContext) + ", " +
                                           CppStringLiteral(title.text) + ", " + CppStringLiteral(title.idSymbol) + ")";
        // section() with 0, 0 keeps what stands before the first line break: "Editor\n\nText"
        // gives the title "Editor". The cut is made after translation, so a translated string must
        // keep its line breaks.
        window += "        setWindowTitle(" + text + ".section(QLatin1Char('\\n'), 0, 0));\n";
    }
    return window.empty() ? std::string() : "    {\n" + window + "    }\n";
}

// Qt sends ShortcutOverride to the focused widget before it tries shortcuts, and accepting the
// event makes the key arrive as an ordinary key press. Shift is not among the modifiers tested, so
// Shift+A still belongs to the list, while Ctrl+O goes on to the window's accelerators.
std::string WindowHelpers(const WindowSetup& setup)
{
    if (!setup.listKeepsKeys) {
        return {};
    }
    return "// The list of dialogs keeps the keys it uses itself (Return opens the dialog\n"
           "// chosen, arrows and letters move in it) from the window's accelerators.\n"
           "class ListKeys : public QObject\n"
           "{\n"
           "public:\n"
           "    using QObject::QObject;\n"
           "\n"
           "protected:\n"
           "    bool eventFilter(QObject *watched, QEvent *event) override\n"
           "    {\n"
           "        if (event->type() == QEvent::ShortcutOverride) {\n"
           "            const auto *key = static_cast<QKeyEvent *>(event);\n"
           "            const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | "
           "Qt::MetaModifier)) == 0;\n"
           "            const int code = key->key();\n"
           "            const bool listKey = code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Up\n"
           "                || code == Qt::Key_Down || code == Qt::Key_Home || code == Qt::Key_End\n"
           "                || code == Qt::Key_PageUp || code == Qt::Key_PageDown\n"
           "                || (!key->text().isEmpty() && key->text().at(0).isPrint());\n"
           "            if (plain && listKey) {\n"
           "                event->accept();\n"
           "                return true;\n"
           "            }\n"
           "        }\n"
           "        return QObject::eventFilter(watched, event);\n"
           "    }\n"
           "};\n"
           "\n";
}

std::string DialogMenuInclude()
{
    return "#include \"" + std::string(kActionsHeaderName) + "\"";
}

// The printed call passes `this`, so it has to stand inside a member function of the dialog.
std::string DialogMenuStatements(const DialogMenu& menu)
{
    return "    ApplicationActions::attachMenuBar(this, " + QStringExpression(menu.menuName) + ");\n";
}

}  // namespace morvane::appres
