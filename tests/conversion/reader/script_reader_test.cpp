/*
 * Feeds small resource scripts to the reader as byte strings and checks the dialog records,
 * control records and reports that come back. Most tests go through ReadScriptText, whose outcome
 * holds the stored dialogs and a recording sink; one also calls ReadResourceScript directly, to
 * start from a list that already has an entry. Header parsing is driven by a table of HeaderCase
 * rows. Expected line numbers are counted from the script text, so adding or removing a script
 * line moves them.
 */
#include "reader/script_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_test_support.h"
#include "script_bytes.h"
#include "support/test_support.h"

namespace morvane {
namespace {

using test::ReadScriptText;

// A body with one control the reader stores. The scripts need it because a dialog without a stored
// control, or without its END, never reaches the list. Its three lines count towards the line
// numbers of later dialogs.
constexpr const char* kBody = "BEGIN\nLTEXT \"a\",IDC_A,1,2,3,4\nEND\n";

struct HeaderCase {
    const char* what;
    std::string script;
    // Expected first dialog.
    std::string name;
    int x, y, width, height;
    bool isDialogEx;
    // Counted from 1. A header that runs on gets the line of its continuation: the two-line case
    // expects 2.
    int line;
    // The text after the keyword, with its quotes and a closing \n; empty when the line is absent
    // or not recognised.
    std::string style, caption, font;
};

class DialogHeaders : public testing::TestWithParam<HeaderCase> {};

TEST_P(DialogHeaders, FillTheDialogRecord)
{
    const HeaderCase& c = GetParam();
    const auto outcome = ReadScriptText(c.script);
    // front() on an empty list is undefined, so a script that stores nothing has to end the case
    // here.
    ASSERT_FALSE(outcome.dialogs.empty()) << c.what;
    const DialogInfo& dialog = outcome.dialogs.front();
    EXPECT_EQ(dialog.name, c.name) << c.what;
    EXPECT_EQ(dialog.x, c.x) << c.what;
    EXPECT_EQ(dialog.y, c.y) << c.what;
    EXPECT_EQ(dialog.width, c.width) << c.what;
    EXPECT_EQ(dialog.height, c.height) << c.what;
    EXPECT_EQ(dialog.isDialogEx, c.isDialogEx) << c.what;
    EXPECT_EQ(dialog.line, c.line) << c.what;
    EXPECT_EQ(dialog.style, c.style) << c.what;
    EXPECT_EQ(dialog.caption, c.caption) << c.what;
    EXPECT_EQ(dialog.font, c.font) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DialogHeaders,
    testing::Values(
        HeaderCase{"DIALOGEX with its three header lines",
                   std::string("IDD_ABOUTBOX DIALOGEX 0, 0, 170, 62\n"
                               "STYLE DS_MODALFRAME | WS_POPUP\n"
                               "CAPTION \"About\"\n"
                               "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n") +
                       kBody,
                   "IDD_ABOUTBOX", 0, 0, 170, 62, true, 1, "DS_MODALFRAME | WS_POPUP\n", "\"About\"\n",
                   "8, \"MS Shell Dlg\", 400, 0, 0x1\n"},
        HeaderCase{"DIALOG without header lines", std::string("IDD_X DIALOG 10, -20, 30, 40\n") + kBody, "IDD_X", 10,
                   -20, 30, 40, false, 1, "", "", ""},
        HeaderCase{"numeric identifier", std::string("100 DIALOG 1, 2, 3, 4\n") + kBody, "_100", 1, 2, 3, 4, false, 1,
                   "", "", ""},
        HeaderCase{"line counts blank and skipped lines",
                   std::string("// comment\n\n  \t\r\n#include \"x.h\"\nIDD_X DIALOG 1, 2, 3, 4\n") + kBody, "IDD_X", 1,
                   2, 3, 4, false, 5, "", "", ""},
        HeaderCase{"keywords in any case, indented with spaces",
                   "IDD_X DIALOG 1,2,3,4\n  style WS_POPUP\n   Caption \"x\"\n font 9, \"y\"\n  begin\n"
                   "LTEXT \"a\",IDC_A,1,2,3,4\nend\n",
                   "IDD_X", 1, 2, 3, 4, false, 1, "WS_POPUP\n", "\"x\"\n", "9, \"y\"\n"},
        HeaderCase{"indented with a tab, the keyword is not recognised",
                   std::string("IDD_X DIALOG 1,2,3,4\n\tSTYLE WS_POPUP\n\tCAPTION \"x\"\n") + kBody, "IDD_X", 1, 2, 3,
                   4, false, 1, "", "", ""},
        HeaderCase{"the remainder starts after one separator and keeps the rest",
                   std::string("IDD_X DIALOG 1,2,3,4\nSTYLE  WS_POPUP | \tWS_CAPTION  \nCAPTION\r\"x\"\n") + kBody,
                   "IDD_X", 1, 2, 3, 4, false, 1, " WS_POPUP | \tWS_CAPTION  \n", "\"x\"\n", ""},
        HeaderCase{"other header lines are ignored",
                   std::string("IDD_X DIALOGEX 1,2,3,4\nEXSTYLE WS_EX_TOOLWINDOW\nMENU IDR_MENU\nCLASS \"c\"\n"
                               "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\n") +
                       kBody,
                   "IDD_X", 1, 2, 3, 4, true, 1, "", "", ""},
        HeaderCase{"a header over two lines", std::string("IDD_C DIALOGEX 1, 2,\n   3, 4\n") + kBody, "IDD_C", 1, 2, 3,
                   4, true, 2, "", "", ""},
        HeaderCase{"a header line ending in CR LF",
                   "IDD_X DIALOG 1, 2, 3, 4\r\nCAPTION \"x\"\r\nBEGIN\r\n"
                   "LTEXT \"a\",IDC_A,1,2,3,4\r\nEND\r\n",
                   "IDD_X", 1, 2, 3, 4, false, 1, "", "\"x\"\n", ""}));

// A full header comes first, so values carried over into the two short ones would show up as 7, 8,
// 9, 10 or as a font.
TEST(ScriptReader, ShortHeadersNeverKeepNumbersOfTheDialogBefore)
{
    const auto outcome = ReadScriptText(std::string("IDD_FULL DIALOG 7, 8, 9, 10\nFONT 8, \"x\"\n") + kBody +
                                        "IDD_S DIALOGEX 5, 6\n" + kBody + "IDD_N DIALOG\n" + kBody);
    ASSERT_EQ(outcome.dialogs.size(), 3u);
    const DialogInfo& s = outcome.dialogs[1];
    const DialogInfo& n = outcome.dialogs[2];
    EXPECT_EQ((std::vector<int>{s.x, s.y, s.width, s.height}), (std::vector<int>{5, 6, 0, 0}));
    EXPECT_EQ((std::vector<int>{n.x, n.y, n.width, n.height}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(s.font, "");
    EXPECT_EQ(s.line, 6);
    EXPECT_EQ(n.line, 10);
}

// Statements meet one of three ends: EDITTEXT, PUSHBUTTON and the bare LTEXT are stored, the
// tab-indented LTEXT and CHECKBOX are reported, and LEFTMARGIN and the blank line are passed over
// in silence.
TEST(ScriptReader, BodyStatementsGoToTheParserWithKeywordAndRemainder)
{
    const auto outcome = ReadScriptText(
        "IDD_X DIALOG 0, 0, 10, 10\n"
        "BEGIN\n"
        "    EDITTEXT        IDC_EDIT1,7,7,100,14,ES_AUTOHSCROLL\n"
        "\n"
        "  PUSHBUTTON \"OK\",IDOK,113,41,50,14,WS_GROUP\r\n"
        "\tLTEXT \"tab\",IDC_T,1,2,3,4\n"
        "    CHECKBOX        \"Check\",IDC_CHECK,1,2,3,4\n"
        "    LEFTMARGIN, 7\n"
        "    LTEXT\n"
        "END\n");
    ASSERT_EQ(outcome.dialogs.size(), 1u);
    const auto& controls = outcome.dialogs[0].controls;
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].keyword, "EDITTEXT");
    EXPECT_EQ(controls[0].id, "IDC_EDIT1");
    EXPECT_EQ(controls[0].style, "ES_AUTOHSCROLL");
    EXPECT_EQ(controls[0].line, 3);
    EXPECT_EQ(controls[1].text, "OK");
    // This statement ends in CR LF, and no CR may stay on its last field.
    EXPECT_EQ(controls[1].style, "WS_GROUP");
    EXPECT_EQ(controls[1].line, 5);
    EXPECT_EQ(controls[2].keyword, "LTEXT");
    EXPECT_EQ(controls[2].line, 9);
    // A keyword with nothing after it still makes a record, with an empty id.
    EXPECT_EQ(controls[2].id, "");
    // The tab stays in the keyword, so "\tLTEXT" matches nothing and is reported with it; leading
    // spaces are dropped, as the CHECKBOX report shows.
    const std::vector<std::string> reports = {
        "Unidentified control line 6:  \tLTEXT\n",
        "Unidentified control line 7:  CHECKBOX\n",
    };
    EXPECT_EQ(outcome.Reports(), reports);
}

// A header opens a dialog, and until its BEGIN a second header is just another header line. BEGIN
// opens the body; END closes it and stores the dialog if it has a control. IDD_EMPTY fails that
// last condition, because CHECKBOX makes no record.
TEST(ScriptReader, StatesOfTheReader)
{
    const auto outcome = ReadScriptText(
        "IDD_LOWER dialog 0, 0, 1, 1\n"  // not a header: case matters
        "BEGIN\nLTEXT \"lost\",IDC_L,1,1,1,1\nEND\n"
        "// DIALOG 0, 0, 1, 1\n"          // any line whose second word is DIALOG
        "IDD_REAL DIALOGEX 0, 0, 2, 2\n"  // ignored as a header line of //
        "CAPTION \"Real\"\n"
        "BEGIN\nLTEXT \"a\",IDC_A,1,1,1,1\nend\n"  // END in any case closes
        "IDD_EMPTY DIALOG 0, 0, 3, 3\nBEGIN\nCHECKBOX \"c\",IDC_C,1,1,1,1\nEND\n"
        "IDD_OPEN DIALOG 0, 0, 4, 4\nBEGIN\nLTEXT \"b\",IDC_B,1,1,1,1\n");  // no END: not stored
    ASSERT_EQ(outcome.dialogs.size(), 1u);
    const DialogInfo& dialog = outcome.dialogs[0];
    EXPECT_EQ(dialog.name, "//");
    EXPECT_EQ(dialog.caption, "\"Real\"\n");
    // These are the numbers of the // line, not the 2, 2 of IDD_REAL.
    EXPECT_EQ((std::vector<int>{dialog.x, dialog.y, dialog.width, dialog.height}), (std::vector<int>{0, 0, 1, 1}));
    ASSERT_EQ(dialog.controls.size(), 1u);
    EXPECT_EQ(dialog.controls[0].id, "IDC_A");
    // Every header counts, stored or not.
    EXPECT_EQ(outcome.sink.diagnostics.back(), "\nTotal dialogs 3\n");
}

// The line "IDD_ABOUTBOX, DIALOG" has DIALOG as its second word and so passes for a header. The
// inner BEGIN and END then frame a body of margins and guides, none of which may be stored or
// reported.
TEST(ScriptReader, DesignInformationBlocksLeaveNoTrace)
{
    const auto outcome = ReadScriptText(
        "IDD_ABOUTBOX DIALOGEX 0, 0, 170, 62\nBEGIN\nLTEXT \"a\",IDC_A,1,1,1,1\nEND\n"
        "#ifdef APSTUDIO_INVOKED\n"
        "GUIDELINES DESIGNINFO\n"
        "BEGIN\n"
        "    IDD_ABOUTBOX, DIALOG\n"
        "    BEGIN\n"
        "        LEFTMARGIN, 7\n"
        "        RIGHTMARGIN, 163\n"
        "        TOPMARGIN, 7\n"
        "        BOTTOMMARGIN, 55\n"
        "        HORZGUIDE, 30\n"
        "    END\n"
        "END\n"
        "#endif\n");
    ASSERT_EQ(outcome.dialogs.size(), 1u);
    EXPECT_TRUE(outcome.Reports().empty());
    EXPECT_EQ(outcome.sink.diagnostics.back(), "\nTotal dialogs 2\n");
}

TEST(ScriptReader, AppendsToTheListAndReportsTheTotalLast)
{
    test::ReadOutcome outcome;
    // An entry put in beforehand shows that the reader adds to the caller's list instead of
    // clearing it.
    outcome.dialogs.resize(1);
    outcome.dialogs[0].name = "EARLIER";
    ReadResourceScript(std::string("IDD_X DIALOG 1,2,3,4\n") + kBody, outcome.dialogs, outcome.sink);
    ASSERT_EQ(outcome.dialogs.size(), 2u);
    EXPECT_EQ(outcome.dialogs[0].name, "EARLIER");
    EXPECT_EQ(outcome.dialogs[1].name, "IDD_X");

    const auto empty = ReadScriptText("");
    EXPECT_TRUE(empty.dialogs.empty());
    // Comparing the whole list also shows that the total comes once, with nothing before it.
    EXPECT_EQ(empty.sink.diagnostics, std::vector<std::string>{"\nTotal dialogs 0\n"});
    EXPECT_TRUE(empty.sink.messages.empty());
}

// The same script in every encoding the reader accepts gives the same records.
TEST(ScriptReader, EveryEncodingGivesTheSameRecords)
{
    // The accented letters make the encodings differ: U+00E9 is C3 A9 in UTF-8 but the single byte
    // E9 in Windows-1252.
    const std::u16string script =
        u"IDD_R DIALOGEX 0, 0, 10, 10\r\nCAPTION \"R\u00E9glages\"\r\nBEGIN\r\n"
        u"    LTEXT \"\u00C9t\u00E9\",IDC_T,1,2,3,4\r\nEND\r\n";
    const std::string utf8 =
        "IDD_R DIALOGEX 0, 0, 10, 10\r\nCAPTION \"R\xC3\xA9glages\"\r\nBEGIN\r\n"
        "    LTEXT \"\xC3\x89t\xC3\xA9\",IDC_T,1,2,3,4\r\nEND\r\n";
    const std::string windows1252 =
        "IDD_R DIALOGEX 0, 0, 10, 10\r\nCAPTION \"R\xE9glages\"\r\nBEGIN\r\n"
        "    LTEXT \"\xC9t\xE9\",IDC_T,1,2,3,4\r\nEND\r\n";
    // The inputs without a mark have to be told apart by their content alone.
    const std::pair<const char*, std::string> inputs[] = {
        {"UTF-16LE with mark", test::Utf16LeWithMark(script)},
        {"UTF-16BE with mark", "\xFE\xFF" + test::Utf16Bytes(script, false)},
        {"UTF-16LE without mark", test::Utf16Bytes(script, true)},
        {"UTF-16BE without mark", test::Utf16Bytes(script, false)},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-8 without mark", utf8},
        {"Windows-1252", windows1252},
    };
    for (const auto& [what, bytes] : inputs) {
        const auto outcome = ReadScriptText(bytes);
        ASSERT_EQ(outcome.dialogs.size(), 1u) << what;
        const DialogInfo& dialog = outcome.dialogs[0];
        EXPECT_EQ(dialog.name, "IDD_R") << what;
        // Records hold UTF-8 whatever the input was. The caption keeps its quotes and ends in a
        // bare \n, while a control's text loses its quotes.
        EXPECT_EQ(dialog.caption, "\"R\xC3\xA9glages\"\n") << what;
        ASSERT_EQ(dialog.controls.size(), 1u) << what;
        EXPECT_EQ(dialog.controls[0].text, "\xC3\x89t\xC3\xA9") << what;
        EXPECT_EQ(dialog.controls[0].line, 4) << what;
    }
}

TEST(ScriptReader, CharactersBeyondTheBmpBecomeFourByteSequences)
{
    // The literal is split after \xD83D because the hex escape would otherwise swallow the b that
    // follows.
    const auto outcome =
        ReadScriptText(test::Utf16LeWithMark(u"IDD_E DIALOG 0, 0, 1, 1\nCAPTION \"\U0001F600\"\nBEGIN\nLTEXT \"a\xD83D"
                                             u"b\U00010400\",IDC_A,1,2,3,4\nEND\n"));
    ASSERT_EQ(outcome.dialogs.size(), 1u);
    EXPECT_EQ(outcome.dialogs[0].caption, "\"\xF0\x9F\x98\x80\"\n");
    // An unpaired surrogate keeps its three-byte form.
    EXPECT_EQ(outcome.dialogs[0].controls[0].text,
              "a\xED\xA0\xBD"
              "b\xF0\x90\x90\x80");
}

}  // namespace
}  // namespace morvane
