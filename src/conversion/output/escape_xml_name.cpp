#include "output/escape_xml_name.h"

#include "output/escape_xml_text.h"

namespace morvane {

std::string EscapeXmlName(std::string_view name)
{
    // EscapeXmlText never adds a double quote, so this pass sees only the
    // name's own.
    const std::string text = EscapeXmlText(name);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '"') {
            out += "&quot;";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace morvane
