/*
 * Compares the whole generated source of the string lookup with a literal text, so that layout,
 * case order, escaping and the empty default are all fixed at once.
 */
#include "appres/strings_source.h"

#include <gtest/gtest.h>

namespace morvane::appres {
namespace {

TEST(StringsSource, OneCasePerIdThroughTrWithTheIdAsDisambiguation)
{
    // The third entry has a number for a symbol, which still serves as the disambiguation. Its two
    // UTF-8 bytes come out as \303\204: an octal escape ends after three digits, whereas a
    // hexadecimal one would run on into following letters that are hex digits.
    const std::vector<TableString> strings = {
        {128, "IDR_MAINFRAME", "WordPad\n\nWordPad Document"},
        {57601, "ID_FILE_OPEN", "Open an existing document\nOpen"},
        {61446, "61446", "\xc3\x84nderung \"gespeichert\""},
    };
    EXPECT_EQ(StringsSourceText(strings),
              "#include \"application_strings.h\"\n"
              "\n"
              "QString ApplicationStrings::text(unsigned id)\n"
              "{\n"
              "    switch (id) {\n"
              "    case 128:\n"
              "        return tr(\"WordPad\\n\\nWordPad Document\", \"IDR_MAINFRAME\");\n"
              "    case 57601:\n"
              "        return tr(\"Open an existing document\\nOpen\", \"ID_FILE_OPEN\");\n"
              "    case 61446:\n"
              "        return tr(\"\\303\\204nderung \\\"gespeichert\\\"\", \"61446\");\n"
              "    default:\n"
              "        return QString();\n"
              "    }\n"
              "}\n");
}

}  // namespace
}  // namespace morvane::appres
