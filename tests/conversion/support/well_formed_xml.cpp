#include "conversion/support/well_formed_xml.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <memory>

namespace morvane::test {

std::string XmlProblem(std::string_view text)
{
    // A parser context of its own, so the error belongs to this text alone
    // and nothing is printed; no network, no external entities.
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    if (!context) {
        return "no parser context";
    }
    xmlDocPtr document = xmlCtxtReadMemory(context.get(), text.data(), static_cast<int>(text.size()), "written.xml",
                                           nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    const bool wellFormed = document != nullptr && context->wellFormed != 0;
    xmlFreeDoc(document);
    if (wellFormed) {
        return {};
    }
    const xmlError* error = xmlCtxtGetLastError(context.get());
    if (error == nullptr || error->message == nullptr) {
        return "not well-formed";
    }
    std::string problem = "line " + std::to_string(error->line) + ": " + error->message;
    while (!problem.empty() && problem.back() == '\n') {
        problem.pop_back();
    }
    return problem;
}

}  // namespace morvane::test
