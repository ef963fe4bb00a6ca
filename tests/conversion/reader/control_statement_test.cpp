/*
 * Checks how one control statement of a dialog, already split into keyword and argument text,
 * becomes an entry in the dialog's control list. Most cases are rows of a table run through one
 * parameterised test, which parses a single statement into an empty dialog and compares the stored
 * fields. The remaining tests reuse one dialog and one recording sink over several calls, to show
 * that entries are appended and that a rejected statement leaves no entry. There are three
 * outcomes: a statement is stored, passed over in silence, or reported to the sink and dropped.
 */
#include "reader/control_statement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace morvane {
namespace {

// The stored fields of one control, as the parser should fill them.
struct Stored {
    ControlKind kind;
    // A purely numeric id is stored with an underscore in front, so 1001 becomes _1001, whether or
    // not it is quoted in the script. -1 stays as it is.
    std::string id;
    // Held without the surrounding quotes. UTF-8 bytes pass through unchanged.
    std::string text;
    // Filled only by CONTROL, the one form here that names a window class; empty for the others.
    std::string className;
    // The style text as written, with the blanks around | kept.
    std::string style;
    // Digits are read up to the first other character, so 12px gives 12 and x gives 0. A tab
    // before a number makes a field of its own: in "IDC,\t5,6,7,8" x is 0, y is 5, and the final 8
    // lands in the style.
    int x, y, width, height;
    // -1 means that no numeric style was given, which keeps it apart from a style of 0 written in
    // the script.
    int numericStyle;
};

struct StatementCase {
    const char* keyword;
    const char* arguments;
    Stored expected;
};

class StoredStatements : public testing::TestWithParam<StatementCase> {};

TEST_P(StoredStatements, FillOneControl)
{
    const StatementCase& c = GetParam();
    DialogInfo dialog;
    test::RecordingSink sink;
    // The continued flag and the line number 42 are the same for every row; the test checks
    // further down that both are copied into the control.
    ParseControlStatement(dialog, c.keyword, c.arguments, true, 42, sink);

    // Stops the test when nothing was stored, because front() below needs an entry.
    ASSERT_EQ(dialog.controls.size(), 1u) << c.keyword << ' ' << c.arguments;
    const ControlInfo& control = dialog.controls.front();
    const Stored& e = c.expected;
    EXPECT_EQ(control.keyword, c.keyword);
    EXPECT_EQ(control.kind, e.kind);
    EXPECT_EQ(control.id, e.id);
    EXPECT_EQ(control.text, e.text);
    EXPECT_EQ(control.className, e.className);
    EXPECT_EQ(control.style, e.style);
    EXPECT_EQ(control.x, e.x);
    EXPECT_EQ(control.y, e.y);
    EXPECT_EQ(control.width, e.width);
    EXPECT_EQ(control.height, e.height);
    EXPECT_EQ(control.numericStyle, e.numericStyle);
    EXPECT_TRUE(control.continued);
    EXPECT_EQ(control.line, 42);
    // The parser only fills in what the statement says. The placed flag and both flag words must
    // still have their initial values afterwards, even for rows that carry a style.
    EXPECT_FALSE(control.placed);
    EXPECT_EQ(control.styleFlags, 0u);
    EXPECT_EQ(control.styleFlags2, 0u);
    EXPECT_TRUE(sink.diagnostics.empty());
}

constexpr ControlKind kEdit = ControlKind::EditText;
constexpr ControlKind kText = ControlKind::LText;

// EDITTEXT, COMBOBOX and LISTBOX start with the id; the others have a text first, and CONTROL puts
// class and style before the coordinates. For the text forms the number of fields after the height
// decides their meaning: one is the style, two are a numeric style and then the style, so
// "0,WS_EX_RIGHT" gives 0 and WS_EX_RIGHT. With three, as in the RTEXT row, none is stored. An
// extended style after the COMBOBOX style or the CONTROL size is dropped.
INSTANTIATE_TEST_SUITE_P(
    Forms, StoredStatements,
    testing::Values(
        StatementCase{"EDITTEXT",
                      "IDC_EDIT1,7,7,100,14,ES_AUTOHSCROLL\n",
                      {kEdit, "IDC_EDIT1", "", "", "ES_AUTOHSCROLL", 7, 7, 100, 14, -1}},
        StatementCase{"COMBOBOX",
                      "IDC_COMBO,7,30,80,60,CBS_DROPDOWNLIST | WS_TABSTOP,WS_EX_RIGHT\n",
                      {ControlKind::ComboBox, "IDC_COMBO", "", "", "CBS_DROPDOWNLIST | WS_TABSTOP", 7, 30, 80, 60, -1}},
        StatementCase{"LISTBOX", "IDC_LIST,1,2,3,4\n", {ControlKind::ListBox, "IDC_LIST", "", "", "", 1, 2, 3, 4, -1}},
        StatementCase{"PUSHBUTTON",
                      "\"OK\",IDOK,113,41,50,14,WS_GROUP\n",
                      {ControlKind::PushButton, "IDOK", "OK", "", "WS_GROUP", 113, 41, 50, 14, -1}},
        StatementCase{"DEFPUSHBUTTON",
                      "\"&Go\",IDC_GO,1,2,3,4\n",
                      {ControlKind::DefPushButton, "IDC_GO", "&Go", "", "", 1, 2, 3, 4, -1}},
        StatementCase{
            "LTEXT", "\"Name:\",IDC_STATIC,7,7,40,8\n", {kText, "IDC_STATIC", "Name:", "", "", 7, 7, 40, 8, -1}},
        StatementCase{"LTEXT",
                      "\"Name:\",IDC_STATIC,7,7,40,8,SS_NOPREFIX\n",
                      {kText, "IDC_STATIC", "Name:", "", "SS_NOPREFIX", 7, 7, 40, 8, -1}},
        StatementCase{"LTEXT",
                      "\"Name:\",IDC_STATIC,7,7,40,8,0,WS_EX_RIGHT\n",
                      {kText, "IDC_STATIC", "Name:", "", "WS_EX_RIGHT", 7, 7, 40, 8, 0}},
        StatementCase{
            "RTEXT", "\"x\",IDC_X,1,2,3,4,5,6,7\n", {ControlKind::RText, "IDC_X", "x", "", "", 1, 2, 3, 4, -1}},
        StatementCase{"GROUPBOX",
                      "\"Box\",IDC_BOX,1,2,3,4, 12 ,WS_GROUP\n",
                      {ControlKind::GroupBox, "IDC_BOX", "Box", "", "WS_GROUP", 1, 2, 3, 4, 12}},
        StatementCase{"CTEXT",
                      "\"\xD0\x98\xD0\xBC\xD1\x8F\",IDC_C,1,2,3,4\n",
                      {ControlKind::CText, "IDC_C", "\xD0\x98\xD0\xBC\xD1\x8F", "", "", 1, 2, 3, 4, -1}},
        StatementCase{"CONTROL",
                      "\"\",IDC_SLIDER1,\"msctls_trackbar32\",TBS_BOTH | TBS_NOTICKS | WS_TABSTOP,7,20,100,15\n",
                      {ControlKind::GenericControl, "IDC_SLIDER1", "", "msctls_trackbar32",
                       "TBS_BOTH | TBS_NOTICKS | WS_TABSTOP", 7, 20, 100, 15, -1}},
        StatementCase{
            "CONTROL",
            "\"Check\",IDC_CHECK,\"Button\",BS_AUTOCHECKBOX,1,2,3,4,WS_EX_RIGHT\n",
            {ControlKind::GenericControl, "IDC_CHECK", "Check", "Button", "BS_AUTOCHECKBOX", 1, 2, 3, 4, -1}}));

// Shows the id in its three numeric spellings: bare, negative and quoted. Only the negative one
// goes without the underscore.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, StoredStatements,
    testing::Values(StatementCase{"EDITTEXT", "1001,1,2,3,4\n", {kEdit, "_1001", "", "", "", 1, 2, 3, 4, -1}},
                    StatementCase{"LTEXT", "\"a\",-1,1,2,3,4\n", {kText, "-1", "a", "", "", 1, 2, 3, 4, -1}},
                    StatementCase{"EDITTEXT", "\"1002\",1,2,3,4\n", {kEdit, "_1002", "", "", "", 1, 2, 3, 4, -1}}));

// Numbers read like atoi, saturating at the 32-bit limits.
INSTANTIATE_TEST_SUITE_P(
    Numbers, StoredStatements,
    testing::Values(StatementCase{"EDITTEXT", "IDC,+7,-7,12px,x\n", {kEdit, "IDC", "", "", "", 7, -7, 12, 0, -1}},
                    StatementCase{
                        "EDITTEXT",
                        "IDC,99999999999,-99999999999,2147483647,-2147483648\n",
                        {kEdit, "IDC", "", "", "", 2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1, -1}},
                    StatementCase{"EDITTEXT", "IDC,\t5,6,7,8\n", {kEdit, "IDC", "", "", "8", 0, 5, 6, 7, -1}}));

// Fewer fields than the form reads: stored with empty text and zeros.
INSTANTIATE_TEST_SUITE_P(ShortStatements, StoredStatements,
                         testing::Values(StatementCase{"EDITTEXT", "\n", {kEdit, "", "", "", "", 0, 0, 0, 0, -1}},
                                         StatementCase{"PUSHBUTTON",
                                                       "\"OK\",IDOK,5\n",
                                                       {ControlKind::PushButton, "IDOK", "OK", "", "", 5, 0, 0, 0, -1}},
                                         StatementCase{
                                             "CONTROL",
                                             "\"\",IDC_X,\"Button\"\n",
                                             {ControlKind::GenericControl, "IDC_X", "", "Button", "", 0, 0, 0, 0, -1}},
                                         StatementCase{"LTEXT", "", {kText, "", "", "", "", 0, 0, 0, 0, -1}}));

// These keywords are known to the parser but produce no entry and no message, unlike an unknown
// word. The comma belongs to the margin and guide keywords, because they reach the parser with it
// attached.
TEST(ControlStatement, RecognisedWordsThatAreNotStoredPassSilently)
{
    DialogInfo dialog;
    test::RecordingSink sink;
    for (const char* keyword :
         {"RADIOBUTTON", "ICON", "RIGHTMARGIN,", "BOTTOMMARGIN,", "LEFTMARGIN,", "TOPMARGIN,", "HORZGUIDE,"}) {
        ParseControlStatement(dialog, keyword, "\"a\",IDC_A,1,2,3,4\n", false, 3, sink);
    }
    EXPECT_TRUE(dialog.controls.empty());
    EXPECT_TRUE(sink.diagnostics.empty());
}

TEST(ControlStatement, UnknownKeywordsAreReportedWholeAndDropped)
{
    DialogInfo dialog;
    test::RecordingSink sink;
    ParseControlStatement(dialog, "CHECKBOX", "\"a\",IDC_A,1,2,3,4\n", false, 12, sink);
    // Keywords are matched by exact letter case, so pushbutton is unknown although PUSHBUTTON is
    // stored.
    ParseControlStatement(dialog, "pushbutton", "\"OK\",IDOK,1,2,3,4\n", false, 13, sink);
    // HORZGUIDE, is recognised and passed over, but its vertical counterpart is reported.
    ParseControlStatement(dialog, "VERTGUIDE,", "40\n", false, 14, sink);
    // Long enough to show a fixed-size buffer or a cut in the message; the keyword must come back
    // at its full length.
    const std::string longKeyword(300, 'K');
    ParseControlStatement(dialog, longKeyword, "", false, 15, sink);

    EXPECT_TRUE(dialog.controls.empty());
    const std::vector<std::string> expected = {
        "Unidentified control line 12:  CHECKBOX\n",
        "Unidentified control line 13:  pushbutton\n",
        "Unidentified control line 14:  VERTGUIDE,\n",
        "Unidentified control line 15:  " + longKeyword + "\n",
    };
    // The messages are compared whole, including the two blanks after the colon and the line break
    // at the end, one for each rejected statement in call order.
    EXPECT_EQ(sink.diagnostics, expected);
}

TEST(ControlStatement, KeywordTableCodes)
{
    // The last three rows mark the edges of the match: a different letter case, a margin keyword
    // without its comma, and a trailing blank each give Unlisted. Nothing is trimmed or folded
    // before the lookup.
    const std::pair<const char*, ControlKind> table[] = {
        {"EDITTEXT", ControlKind::EditText},
        {"LTEXT", ControlKind::LText},
        {"DEFPUSHBUTTON", ControlKind::DefPushButton},
        {"PUSHBUTTON", ControlKind::PushButton},
        {"RADIOBUTTON", ControlKind::RadioButton},
        {"COMBOBOX", ControlKind::ComboBox},
        {"CONTROL", ControlKind::GenericControl},
        {"GROUPBOX", ControlKind::GroupBox},
        {"LISTBOX", ControlKind::ListBox},
        {"CTEXT", ControlKind::CText},
        {"RTEXT", ControlKind::RText},
        {"RIGHTMARGIN,", ControlKind::RightMargin},
        {"BOTTOMMARGIN,", ControlKind::BottomMargin},
        {"LEFTMARGIN,", ControlKind::LeftMargin},
        {"TOPMARGIN,", ControlKind::TopMargin},
        {"HORZGUIDE,", ControlKind::HorzGuide},
        {"ICON", ControlKind::Icon},
        {"Control", ControlKind::Unlisted},
        {"RIGHTMARGIN", ControlKind::Unlisted},
        {"EDITTEXT ", ControlKind::Unlisted},
    };
    for (const auto& [keyword, kind] : table) {
        EXPECT_EQ(ControlKindOfKeyword(keyword), kind) << keyword;
    }
}

// The unknown statement in the middle leaves no gap: IDC_C follows IDC_A directly and keeps its
// own line number, 7, rather than one derived from its position in the list.
TEST(ControlStatement, AppendsInOrder)
{
    DialogInfo dialog;
    test::RecordingSink sink;
    ParseControlStatement(dialog, "EDITTEXT", "IDC_A,1,2,3,4\n", false, 5, sink);
    ParseControlStatement(dialog, "BOGUS", "IDC_B,1,2,3,4\n", false, 6, sink);
    ParseControlStatement(dialog, "LISTBOX", "IDC_C,1,2,3,4\n", false, 7, sink);
    ASSERT_EQ(dialog.controls.size(), 2u);
    EXPECT_EQ(dialog.controls[0].id, "IDC_A");
    EXPECT_EQ(dialog.controls[1].id, "IDC_C");
    EXPECT_EQ(dialog.controls[1].line, 7);
}

}  // namespace
}  // namespace morvane
