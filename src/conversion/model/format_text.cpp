/*
 * Fills %s and %d in a format string with the arguments in order, appending the result to the
 * caller's string.
 */
#include "model/format_text.h"

#include <charconv>

namespace morvane {

void AppendFormatted(std::string& out, std::string_view format, std::initializer_list<FormatArg> args)
{
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        const char spec = format[i + 1];
        if (spec == '%') {
            out += '%';
            ++i;
            continue;
        }
        // An unknown letter, or no argument left, keeps the text as written: "%x" gives its
        // percent sign here and its x on the next pass.
        if ((spec != 's' && spec != 'd') || next == args.end()) {
            out += c;
            continue;
        }
        // The argument's type decides, not the letter, so a number under %s still prints as
        // digits.
        if (const auto* text = std::get_if<std::string_view>(&*next)) {
            out += *text;
        } else {
            char digits[24];
            const auto result = std::to_chars(digits, digits + sizeof digits, std::get<std::int64_t>(*next));
            out.append(digits, result.ptr);
        }
        ++next;
        ++i;
    }
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args)
{
    std::string out;
    AppendFormatted(out, format, args);
    return out;
}

}  // namespace morvane
