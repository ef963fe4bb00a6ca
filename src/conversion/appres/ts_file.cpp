/*
 * Turns translation contexts into the text of a .ts file by appending the XML piece by piece, in
 * the order the contexts and messages come. Every value taken from the arguments is escaped before
 * it is put between the tags. The result is returned as a string, and nothing is written to disk
 * here.
 */
#include "appres/ts_file.h"

#include "output/escape_xml_text.h"

namespace morvane::appres {

std::string TsText(const std::string& language, const std::string& sourceLanguage,
                   const std::vector<TranslationContext>& contexts)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n";
    out += "<TS version=\"2.1\" language=\"" + EscapeXmlText(language) + "\"";
    if (!sourceLanguage.empty()) {
        out += " sourcelanguage=\"" + EscapeXmlText(sourceLanguage) + "\"";
    }
    out += ">\n";
    for (const TranslationContext& context : contexts) {
        out += "<context>\n    <name>" + EscapeXmlText(context.name) + "</name>\n";
        for (const TranslationMessage& message : context.messages) {
            out += "    <message>\n        <source>" + EscapeXmlText(message.source) + "</source>\n";
            if (!message.comment.empty()) {
                out += "        <comment>" + EscapeXmlText(message.comment) + "</comment>\n";
            }
            if (message.finished) {
                out += "        <translation>" + EscapeXmlText(message.translation) + "</translation>\n";
            } else {
                // The finished flag alone decides; any translation text held by an unfinished
                // message is not written.
                out += "        <translation type=\"unfinished\"></translation>\n";
            }
            out += "    </message>\n";
        }
        out += "</context>\n";
    }
    out += "</TS>\n";
    return out;
}

}  // namespace morvane::appres
