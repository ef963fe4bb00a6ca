/*
 * Checks how text is written into generated C++ code, as a plain string literal and as a QString
 * expression around one.
 */
#include "appres/cpp_text.h"

#include <gtest/gtest.h>

namespace morvane::appres {
namespace {

TEST(CppStringLiteral, EscapesWhatCompilersCouldReadOtherwise)
{
    EXPECT_EQ(CppStringLiteral("Open \"a\" file\\x"), "\"Open \\\"a\\\" file\\\\x\"");
    EXPECT_EQ(CppStringLiteral("Line\nTab\tEnd"), "\"Line\\nTab\\tEnd\"");
    // Two question marks and an exclamation mark form a trigraph, so the second one is escaped.
    // The input is split here for the same reason.
    EXPECT_EQ(CppStringLiteral("What?"
                               "?!"),
              "\"What?\\?!\"");
    // UTF-8 bytes as octal, so a digit after one cannot join it.
    EXPECT_EQ(CppStringLiteral("\xc3\xa4"
                               "1"),
              "\"\\303\\2441\"");
    // The length is given because a plain literal would end at the null byte.
    EXPECT_EQ(CppStringLiteral(std::string("a\0b", 3)), "\"a\\000b\"");
}

TEST(QStringExpression, FromUtf8OnlyForTextBeyondAscii)
{
    EXPECT_EQ(QStringExpression("IDR_MAINFRAME"), "QStringLiteral(\"IDR_MAINFRAME\")");
    EXPECT_EQ(QStringExpression("\xc3\x96"
                                "ffnen"),
              "QString::fromUtf8(\"\\303\\226ffnen\")");
    // A line break also selects fromUtf8, although it is ASCII.
    EXPECT_EQ(QStringExpression("a\nb"), "QString::fromUtf8(\"a\\nb\")");
}

}  // namespace
}  // namespace morvane::appres
