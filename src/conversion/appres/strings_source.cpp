/*
 * Prints the header and source of the ApplicationStrings class, whose text() is one switch from
 * string id to a tr() call. The class name in the printed header is also the translation context,
 * so it must stay equal to kStringsContext.
 */
#include "appres/strings_source.h"

#include "appres/cpp_text.h"

namespace morvane::appres {

std::string StringsHeaderText()
{
    return "// The application's string table, converted from its resource script.\n"
           "#pragma once\n"
           "\n"
           "#include <QCoreApplication>\n"
           "#include <QString>\n"
           "\n"
           "class ApplicationStrings\n"
           "{\n"
           "    Q_DECLARE_TR_FUNCTIONS(ApplicationStrings)\n"
           "\n"
           "public:\n"
           "    // The string with the id, translated; empty when the table has none.\n"
           "    static QString text(unsigned id);\n"
           "};\n";
}

std::string StringsSourceText(const std::vector<TableString>& strings)
{
    std::string out = "#include \"" + std::string(kStringsHeaderName) + "\"\n\n";
    out += "QString ApplicationStrings::text(unsigned id)\n{\n    switch (id) {\n";
    // Each entry becomes a case label, so two entries with one id would give a switch that does
    // not compile.
    for (const TableString& entry : strings) {
        out += "    case " + std::to_string(entry.id) + ":\n";
        out += "        return tr(" + CppStringLiteral(entry.text) + ", " + CppStringLiteral(entry.idSymbol) + ");\n";
    }
    // An unknown id yields a null QString, for which isEmpty() is true.
    out += "    default:\n        return QString();\n    }\n}\n";
    return out;
}

}  // namespace morvane::appres
