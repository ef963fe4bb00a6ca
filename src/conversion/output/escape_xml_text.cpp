#include "output/escape_xml_text.h"

#include <cstddef>
#include <cstdint>

#include "model/utf8_step.h"

namespace morvane {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the UTF-8 sequence at text[i] when it encodes a character XML
// allows, 0 otherwise.
std::size_t AllowedSequenceLength(std::string_view text, std::size_t i)
{
    const Utf8Step step = Utf8StepAt(text, i);
    if (!step.valid) {
        return 0;
    }
    const std::uint32_t code = step.code;
    const bool allowed =
        code < 0x20 ? (code == '\t' || code == '\n' || code == '\r') : (code != 0xFFFE && code != 0xFFFF);
    return allowed ? step.length : 0;
}

}  // namespace

std::string EscapeXmlText(std::string_view text)
{
    // One pass gives the same result as the three passes in order, because
    // the entities added for "<" and ">" are never escaped again.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
        case '&':
            out += "&amp;";
            ++i;
            continue;
        case '<':
            out += "&lt;";
            ++i;
            continue;
        case '>':
            out += "&gt;";
            ++i;
            continue;
        default:
            break;
        }
        const std::size_t length = AllowedSequenceLength(text, i);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

}  // namespace morvane
