/*
 * Compares the whole text of a translation file with a literal, so indentation, element order and
 * escaping are fixed along with the content. The two contexts between them cover finished and
 * unfinished messages, with and without a comment.
 */
#include "appres/ts_file.h"

#include <gtest/gtest.h>

namespace morvane::appres {
namespace {

// What XML cannot hold becomes U+FFFD, as in every file the core writes.
TEST(TsFile, ContextsMessagesAndUnfinishedOnes)
{
    // The fields of a message are source, comment, translation and whether it is finished. The
    // control character \a is not allowed in XML 1.0 even as a reference, so it must be replaced
    // in source and translation alike.
    const std::vector<TranslationContext> contexts = {
        {"AboutDialog", {{"&OK", "", "&OK", true}, {"Version <1.0> & \"more\"", "", "", false}}},
        {"ApplicationStrings", {{"Ready", "AFX_IDS_IDLEMESSAGE", "Bereit", true}, {"Bell\a", "", "Glocke\a", true}}},
    };
    // The target language comes before the source language. An empty comment gives no element, and
    // quotes stay as they are because they stand in element text and not in an attribute.
    EXPECT_EQ(TsText("de", "en", contexts),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<!DOCTYPE TS>\n"
              "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n"
              "<context>\n"
              "    <name>AboutDialog</name>\n"
              "    <message>\n"
              "        <source>&amp;OK</source>\n"
              "        <translation>&amp;OK</translation>\n"
              "    </message>\n"
              "    <message>\n"
              "        <source>Version &lt;1.0&gt; &amp; \"more\"</source>\n"
              "        <translation type=\"unfinished\"></translation>\n"
              "    </message>\n"
              "</context>\n"
              "<context>\n"
              "    <name>ApplicationStrings</name>\n"
              "    <message>\n"
              "        <source>Ready</source>\n"
              "        <comment>AFX_IDS_IDLEMESSAGE</comment>\n"
              "        <translation>Bereit</translation>\n"
              "    </message>\n"
              "    <message>\n"
              "        <source>Bell\xef\xbf\xbd</source>\n"
              "        <translation>Glocke\xef\xbf\xbd</translation>\n"
              "    </message>\n"
              "</context>\n"
              "</TS>\n");
}

}  // namespace
}  // namespace morvane::appres
