#include "faithful/style_words.h"

#include <gtest/gtest.h>

namespace morvane::faithful {
namespace {

using Words = std::vector<std::string>;

TEST(StyleWordsTest, WordsNoWidgetPropertyStandsFor)
{
    EXPECT_EQ(ControlStyleWordsNotCarried("ES_NUMBER | ES_AUTOHSCROLL | NOT WS_TABSTOP | 0x400L", "WS_EX_RIGHT"),
              (Words{"ES_NUMBER", "WS_EX_RIGHT"}));
    EXPECT_EQ(ControlStyleWordsNotCarried("CBS_SORT|CBS_SORT|CBS_DROPDOWN", ""), Words{"CBS_SORT"});
    EXPECT_EQ(ControlStyleWordsNotCarried("", ""), Words{});
    EXPECT_EQ(DialogStyleWordsNotCarried("DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFOREGROUND", ""),
              Words{"DS_SETFOREGROUND"});
}

}  // namespace
}  // namespace morvane::faithful
