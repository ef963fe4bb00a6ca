/*
 * Checks the decoding of style text into the two 32-bit masks of a control, styleFlags and
 * styleFlags2. DecodeStyleWord is tested a word at a time against a table of the vocabulary and
 * against words it must report or pass over. DecodeControlStyles is then tested on whole style
 * strings inside a dialog list, where it splits the text and combines the bits. Reports are read
 * back from a recording sink.
 */
#include "reader/style_flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace morvane {
namespace {

// A word and the bit it sets. The first 32 words of the table fill flags from 0x1 to 0x80000000,
// and the other 12 start again at 0x1 in flags2, so one of the two members is 0 in each row.
struct WordBit {
    const char* word;
    std::uint32_t flags;
    std::uint32_t flags2;
};

// The whole vocabulary with the bit each word sets.
const WordBit kVocabulary[] = {
    {"BS_AUTOCHECKBOX", 0x1, 0},
    {"BS_AUTORADIOBUTTON", 0x2, 0},
    {"BS_CENTER", 0x4, 0},
    {"BS_MULTILINE", 0x8, 0},
    {"BS_NOTIFY", 0x10, 0},
    {"BS_OWNERDRAW", 0x20, 0},
    {"BS_TOP", 0x40, 0},
    {"CBS_DROPDOWN", 0x80, 0},
    {"CBS_DROPDOWNLIST", 0x100, 0},
    {"CBS_SORT", 0x200, 0},
    {"ES_AUTOHSCROLL", 0x400, 0},
    {"ES_AUTOVSCROLL", 0x800, 0},
    {"ES_MULTILINE", 0x1000, 0},
    {"ES_NUMBER", 0x2000, 0},
    {"ES_PASSWORD", 0x4000, 0},
    {"ES_READONLY", 0x8000, 0},
    {"ES_RIGHT", 0x10000, 0},
    {"ES_UPPERCASE", 0x20000, 0},
    {"ES_WANTRETURN", 0x40000, 0},
    {"LBS_EXTENDEDSEL", 0x80000, 0},
    {"LBS_MULTICOLUMN", 0x100000, 0},
    {"LBS_NODATA", 0x200000, 0},
    {"LBS_NOINTEGRALHEIGHT", 0x400000, 0},
    {"LBS_NOSEL", 0x800000, 0},
    {"LBS_OWNERDRAWFIXED", 0x1000000, 0},
    {"LBS_SORT", 0x2000000, 0},
    {"LBS_USETABSTOPS", 0x4000000, 0},
    {"SS_BLACKRECT", 0x8000000, 0},
    {"SS_CENTERIMAGE", 0x10000000, 0},
    {"SS_ENDELLIPSIS", 0x20000000, 0},
    {"SS_OWNERDRAW", 0x40000000, 0},
    {"SS_SUNKEN", 0x80000000, 0},
    {"TBS_AUTOTICKS", 0, 0x1},
    {"TBS_BOTH", 0, 0x2},
    {"TBS_NOTICKS", 0, 0x4},
    {"TBS_VERT", 0, 0x8},
    {"WS_BORDER", 0, 0x10},
    {"WS_DISABLED", 0, 0x20},
    {"WS_EX_RIGHT", 0, 0x40},
    {"WS_GROUP", 0, 0x80},
    {"WS_HSCROLL", 0, 0x100},
    {"WS_TABSTOP", 0, 0x200},
    {"WS_VISIBLE", 0, 0x400},
    {"WS_VSCROLL", 0, 0x800},
};

TEST(DecodeStyleWord, EveryWordOfTheVocabularySetsItsOwnBit)
{
    // Without this check a word added to kStyleWords but not to the table would go untested.
    ASSERT_EQ(std::size(kVocabulary), kStyleWords.size());
    for (const WordBit& entry : kVocabulary) {
        // A fresh control for each word keeps the bit of one from showing up in the check of the
        // next.
        ControlInfo control;
        test::RecordingSink sink;
        DecodeStyleWord(control, entry.word, sink);
        EXPECT_EQ(control.styleFlags, entry.flags) << entry.word;
        EXPECT_EQ(control.styleFlags2, entry.flags2) << entry.word;
        EXPECT_TRUE(sink.diagnostics.empty()) << entry.word;
    }
}

// Pins the named constants to the bits that the table gives for their words, so that renumbering
// the vocabulary cannot part the two unnoticed. All five belong to styleFlags.
TEST(DecodeStyleWord, BitsTheWidgetMappingReads)
{
    EXPECT_EQ(kStyleAutoCheckBox, 0x1u);
    EXPECT_EQ(kStyleAutoRadioButton, 0x2u);
    EXPECT_EQ(kStyleButtonOwnerDraw, 0x20u);
    EXPECT_EQ(kStyleComboDropDown, 0x80u);
    EXPECT_EQ(kStyleStaticOwnerDraw, 0x40000000u);
}

// Four of the ten words are passed over without a report: NOT and the three that begin with a
// digit, 9abc among them. The match is exact, so lower case, a joined NOT and a trailing 2 are all
// reported, as are -1 and the empty word.
TEST(DecodeStyleWord, ReportsWordsOutsideTheVocabulary)
{
    ControlInfo control;
    control.id = "IDC_NAME";
    control.line = 31;
    test::RecordingSink sink;
    // One control takes all the words in turn, so a bit set by any of them would still be there at
    // the end.
    for (const char* word :
         {"NOT", "0", "0x50010000", "9abc", "ws_tabstop", "WS_CHILD", "NOTWS_GROUP", "-1", "CBS_DROPDOWNLIST2", ""}) {
        DecodeStyleWord(control, word, sink);
    }
    EXPECT_EQ(control.styleFlags, 0u);
    EXPECT_EQ(control.styleFlags2, 0u);
    const std::vector<std::string> expected = {
        "Unidentified property line 31: IDC_NAME ws_tabstop\n",
        "Unidentified property line 31: IDC_NAME WS_CHILD\n",
        "Unidentified property line 31: IDC_NAME NOTWS_GROUP\n",
        "Unidentified property line 31: IDC_NAME -1\n",
        "Unidentified property line 31: IDC_NAME CBS_DROPDOWNLIST2\n",
        "Unidentified property line 31: IDC_NAME \n",
    };
    EXPECT_EQ(sink.diagnostics, expected);
}

struct StyleCase {
    std::string style;
    std::uint32_t flags;
    std::uint32_t flags2;
    std::vector<std::string> diagnostics;
};

TEST(DecodeControlStyles, SplitsAtBlanksAndBarsAndStartsFromZero)
{
    // NOT does not clear anything: "NOT WS_GROUP | WS_TABSTOP" gives 0x80 + 0x200 = 0x280. A
    // repeated word leaves its bit set, as SS_SUNKEN does here, and runs of bars and blanks
    // produce no empty words, which would have been reported.
    const StyleCase cases[] = {
        {"BS_AUTOCHECKBOX | WS_TABSTOP", 0x1, 0x200, {}},
        {"BS_AUTOCHECKBOX|WS_TABSTOP", 0x1, 0x200, {}},
        {"||  BS_AUTOCHECKBOX  ||WS_TABSTOP | ", 0x1, 0x200, {}},
        {"NOT WS_GROUP | WS_TABSTOP", 0, 0x280, {}},
        {"NOT WS_VISIBLE", 0, 0x400, {}},
        {"0", 0, 0, {}},
        {"", 0, 0, {}},
        {"CBS_DROPDOWNLIST | CBS_SORT", 0x300, 0, {}},
        {"SS_SUNKEN | TBS_VERT | SS_SUNKEN", 0x80000000, 0x8, {}},
        {"WS_CHILD | SS_NOPREFIX",
         0,
         0,
         {"Unidentified property line 9: IDC_X WS_CHILD\n", "Unidentified property line 9: IDC_X SS_NOPREFIX\n"}},
        // A tab is no separator here: it stays in its word.
        {"WS_GROUP\t| WS_BORDER", 0, 0x10, {"Unidentified property line 9: IDC_X WS_GROUP\t\n"}},
    };
    for (const StyleCase& c : cases) {
        // The first dialog stays empty and the control under test is the second of its dialog, so
        // decoding has to get past a dialog without controls and a control without a style.
        DialogList dialogs(2);
        ControlInfo control;
        control.id = "IDC_X";
        control.line = 9;
        control.style = c.style;
        control.styleFlags = 0xFFFFFFFF;  // left from an earlier pass
        control.styleFlags2 = 0xFFFFFFFF;
        dialogs[1].controls = {ControlInfo(), control};
        test::RecordingSink sink;

        DecodeControlStyles(dialogs, sink);

        const ControlInfo& decoded = dialogs[1].controls[1];
        EXPECT_EQ(decoded.styleFlags, c.flags) << c.style;
        EXPECT_EQ(decoded.styleFlags2, c.flags2) << c.style;
        // Decoding leaves the style text itself as it was.
        EXPECT_EQ(decoded.style, c.style);
        EXPECT_EQ(sink.diagnostics, c.diagnostics) << c.style;
    }
}

}  // namespace
}  // namespace morvane
