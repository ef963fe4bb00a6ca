#include "faithful/style_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane::faithful {
namespace {

using Words = std::vector<std::string>;

rc::DialogControl Control(const char* className, std::uint32_t style, const char* styleText,
                          const char* exStyleText = "", std::uint32_t exStyle = 0)
{
    rc::DialogControl c;
    c.className = className;
    c.style = style;
    c.styleText = styleText;
    c.exStyle = exStyle;
    c.exStyleText = exStyleText;
    return c;
}

rc::Dialog Dialog(std::uint32_t style, const char* styleText)
{
    rc::Dialog d;
    d.style = style;
    d.styleText = styleText;
    return d;
}

Words WordsOf(const std::vector<UncarriedStyle>& styles, bool seen = true)
{
    Words words;
    for (const UncarriedStyle& style : styles) {
        if (style.seen == seen) {
            words.push_back(style.word);
        }
    }
    return words;
}

TEST(StyleWordsTest, WordsNoWidgetPropertyStandsFor)
{
    EXPECT_EQ(WordsOf(ControlStylesNotCarried(Control(
                  "EDIT", 0x50002080, "ES_NUMBER | ES_AUTOHSCROLL | NOT WS_TABSTOP | 0x400L", "WS_EX_RIGHT", 0x1000))),
              Words{"WS_EX_RIGHT"});
    EXPECT_EQ(WordsOf(ControlStylesNotCarried(Control("COMBOBOX", 0x50000102, "CBS_SORT|CBS_SORT|CBS_DROPDOWN"))),
              Words{"CBS_SORT"});
    EXPECT_EQ(WordsOf(ControlStylesNotCarried(Control("BUTTON", 0, ""))), Words{});
    EXPECT_EQ(WordsOf(DialogStylesNotCarried(
                  Dialog(0x80C800C0, "DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFOREGROUND"))),
              Words{"DS_SETFOREGROUND"});
}

// A word of the script's own (7-Zip's MY_COMBO) is judged by its bits.
TEST(StyleWordsTest, AMacroIsCarriedWhenAllItsBitsAre)
{
    // CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP
    EXPECT_EQ(WordsOf(ControlStylesNotCarried(Control("COMBOBOX", 0x50210043, "MY_COMBO"))), Words{});
    // ... | CBS_SORT: a bit no word carries.
    EXPECT_EQ(WordsOf(ControlStylesNotCarried(Control("COMBOBOX", 0x50210143, "MY_COMBO"))), Words{"MY_COMBO"});
    // CBS_SORT written as itself explains its bit: only it is reported.
    EXPECT_EQ(WordsOf(ControlStylesNotCarried(Control("COMBOBOX", 0x50210143, "MY_COMBO | CBS_SORT"))),
              Words{"CBS_SORT"});
}

// Styles that change nothing a user sees are notes, not warnings.
TEST(StyleWordsTest, UnseenStylesAreNotes)
{
    const std::vector<UncarriedStyle> control =
        ControlStylesNotCarried(Control("STATIC", 0x50000000, "SS_LEFT", "WS_EX_TRANSPARENT | WS_EX_RIGHT", 0x1020));
    EXPECT_EQ(WordsOf(control), Words{"WS_EX_RIGHT"});
    EXPECT_EQ(WordsOf(control, false), Words{"WS_EX_TRANSPARENT"});

    // How icons are arranged shows only in a list view's icon views.
    const char* arranged = "LVS_REPORT | LVS_ALIGNLEFT | LVS_AUTOARRANGE | LVS_NOSORTHEADER";
    const std::vector<UncarriedStyle> report = ControlStylesNotCarried(Control("SysListView32", 0x50008901, arranged));
    EXPECT_EQ(WordsOf(report), Words{"LVS_NOSORTHEADER"});
    EXPECT_EQ(WordsOf(report, false), (Words{"LVS_ALIGNLEFT", "LVS_AUTOARRANGE"}));
    const std::vector<UncarriedStyle> icons =
        ControlStylesNotCarried(Control("SysListView32", 0x50000900, "LVS_ICON | LVS_ALIGNLEFT | LVS_AUTOARRANGE"));
    EXPECT_EQ(WordsOf(icons), (Words{"LVS_ALIGNLEFT", "LVS_AUTOARRANGE"}));

    const char* pageStyle = "DS_SETFONT | WS_CHILD | WS_DISABLED | DS_NOFAILCREATE | DS_SETFOREGROUND";
    const std::vector<UncarriedStyle> page = DialogStylesNotCarried(Dialog(0x48000250, pageStyle));
    EXPECT_EQ(WordsOf(page), Words{"DS_SETFOREGROUND"});
    EXPECT_EQ(WordsOf(page, false), (Words{"WS_DISABLED", "DS_NOFAILCREATE"}));
    // A disabled popup is one a user cannot use: still a warning.
    const std::vector<UncarriedStyle> popup = DialogStylesNotCarried(Dialog(0x88000000, "WS_POPUP | WS_DISABLED"));
    EXPECT_EQ(WordsOf(popup), Words{"WS_DISABLED"});
}

}  // namespace
}  // namespace morvane::faithful
