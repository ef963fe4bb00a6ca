#include "forms/escape_xml_text.h"

namespace morvane {

std::string EscapeXmlText(std::string_view text)
{
    // One pass gives the same result as the three passes in order, because
    // the entities added for "<" and ">" are never escaped again.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

}  // namespace morvane
