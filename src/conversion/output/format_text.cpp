/*
 * Expands a format in one pass from left to right, using up the arguments in order; FormatText
 * does the same into a fresh string.
 */
#include "output/format_text.h"

#include <algorithm>
#include <charconv>

namespace morvane {

void AppendFormatted(std::string& out, std::string_view format, std::initializer_list<FormatArg> args)
{
    auto next = args.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        // Plain text up to the next percent sign goes in one piece.
        const std::size_t percent = std::min(format.find('%', i), format.size());
        out.append(format, i, percent - i);
        i = percent;
        if (i == format.size()) {
            break;
        }
        // A percent sign at the very end gets '\0' here and so is written as it stands.
        const char spec = i + 1 < format.size() ? format[i + 1] : '\0';
        if (spec == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // Just the percent sign goes out; the letter after it follows with the next plain piece,
        // and no argument is used up.
        if ((spec != 's' && spec != 'd') || next == args.end()) {
            out += '%';
            ++i;
            continue;
        }
        if (const auto* text = std::get_if<std::string_view>(&*next)) {
            out += *text;
        } else {
            // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run
            // out of room.
            char digits[24];
            const auto result = std::to_chars(digits, digits + sizeof digits, std::get<std::int64_t>(*next));
            out.append(digits, result.ptr);
        }
        ++next;
        i += 2;
    }
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args)
{
    std::string out;
    AppendFormatted(out, format, args);
    return out;
}

}  // namespace morvane
