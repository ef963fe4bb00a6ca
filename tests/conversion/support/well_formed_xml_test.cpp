// The corpus and fuzz-input tests trust this check to reject what Qt's form
// loader would; these cases show it does for the faults a writer can make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/support/well_formed_xml.h"

namespace morvane::test {
namespace {

TEST(WellFormedXmlTest, AcceptsWellFormedDocuments)
{
    const std::vector<std::string> documents = {
        "<ui/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ui version=\"4.0\"><class>A</class></ui>",
        "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<a x='1' y=\"&quot;&amp;\"><b/>t&lt;&#10;&#x41;</a>\n",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE QtCreatorProject>\n<qtcreator/>",
        "<a><![CDATA[<not a tag>]]>\xC3\xA9\xE2\x80\xA6\xF0\x9F\x98\x80</a>",
    };
    for (const std::string& document : documents) {
        EXPECT_EQ(XmlProblem(document), "") << document;
    }
}

TEST(WellFormedXmlTest, RejectsEachKindOfFault)
{
    const std::vector<std::string> documents = {
        "",
        "text",
        "<a>",
        "<a></b>",
        "<a><b></a></b>",
        "<a/><b/>",
        "<a x=1/>",
        "<a x=\"1\" x=\"2\"/>",
        "<a x=\"1\"y=\"2\"/>",
        "<a x=\"<\"/>",
        "<a x=\"\"\"/>",
        "<a>&</a>",
        "<a>&nbsp;</a>",
        "<a>]]></a>",
        "<a>\x01</a>",
        "<a>\xE9</a>",
        "<a>\xC0\xAF</a>",
        "</a>",
        "<a/><!DOCTYPE a>",
    };
    for (const std::string& document : documents) {
        EXPECT_NE(XmlProblem(document), "") << document;
    }
}

}  // namespace
}  // namespace morvane::test
