// Texts as C++ source for the generated Qt code: string literals that any
// compiler reads the same whatever its source character set, and QString
// expressions that keep UTF-8 text intact in Qt 5 and Qt 6.
#pragma once

#include <string>
#include <string_view>

namespace morvane::appres {

// "..." with quotes, backslashes, control characters and every byte outside
// ASCII escaped (three-digit octal, so a following digit cannot join it).
std::string CppStringLiteral(std::string_view utf8);

// QStringLiteral("...") for plain ASCII, QString::fromUtf8("...") otherwise:
// QStringLiteral makes UTF-16 in Qt 6, where an octal escape is a code unit,
// not a UTF-8 byte.
std::string QStringExpression(std::string_view utf8);

}  // namespace morvane::appres
