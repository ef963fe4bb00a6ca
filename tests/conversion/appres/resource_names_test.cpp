/*
 * Pins how a resource's symbol and number become a generated action name, a display name and an
 * identity. The action table fixes one naming rule by its edge cases. The identity tests fix
 * equality twice, once as a direct comparison and once as a key, and then hold the two forms
 * against each other over the same names.
 */
#include "appres/resource_names.h"

#include <gtest/gtest.h>

#include "test_records.h"

namespace morvane::appres {
namespace {

TEST(ActionName, OneRuleForEveryId)
{
    struct Case {
        const char* symbol;
        std::uint32_t id;
        const char* expected;
    };
    // The prefix goes only with its underscore: ID_APP_EXIT loses "ID_", while IDOK and
    // IdFileSaveAs keep their first letters. When nothing is left after the prefix, as for "ID_",
    // the whole symbol is used. An empty symbol falls back to the number, so 40001 gives
    // action40001.
    const Case cases[] = {
        {"ID_FILE_OPEN", 57601, "actionFileOpen"},
        {"ID_APP_EXIT", 57665, "actionAppExit"},
        {"IDM_ABOUTBOX", 16, "actionAboutbox"},
        {"ID_VIEW_TOOLBAR", 59392, "actionViewToolbar"},
        {"IDOK", 1, "actionIdok"},
        {"ID_FILE_MRU_FILE1", 57616, "actionFileMruFile1"},
        {"IdFileSaveAs", 5, "actionIdFileSaveAs"},
        {"cmd_Zoom_In", 6, "actionCmdZoomIn"},
        {"32771", 32771, "action32771"},
        {"", 40001, "action40001"},
        {"ID_", 7, "actionId"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActionName(c.symbol, c.id), c.expected) << c.symbol;
    }
}

TEST(ResourceName, SymbolWhenAnIdentifierElseNumberOrText)
{
    EXPECT_EQ(ResourceName(test::Id("IDR_MAINFRAME", 128)), "IDR_MAINFRAME");
    EXPECT_EQ(ResourceName(test::Id("130", 130)), "130");
    // An expression is no identifier, so the number 131 stands in for it.
    EXPECT_EQ(ResourceName(test::Id("IDR_A + 1", 131)), "131");
    EXPECT_EQ(ResourceName(test::Text("POPUPS")), "POPUPS");
}

TEST(SameResourceName, NumbersByValueTextsWithoutCase)
{
    EXPECT_TRUE(SameResourceName(test::Id("IDR_MAINFRAME", 128), test::Id("128", 128)));
    EXPECT_FALSE(SameResourceName(test::Id("IDR_MAINFRAME", 128), test::Text("IDR_MAINFRAME")));
    EXPECT_TRUE(SameResourceName(test::Text("Popups"), test::Text("POPUPS")));
    EXPECT_FALSE(SameResourceName(test::Text("POPUP"), test::Text("POPUPS")));
}

TEST(SameNameKeyOf, EqualExactlyWhereTheNamesAreTheSame)
{
    const rc::NameOrId names[] = {
        test::Id("IDR_MAINFRAME", 128), test::Id("128", 128), test::Id("130", 130), test::Text("#130"),
        test::Text("Popups"),           test::Text("POPUPS"), test::Text("POPUP"),  test::Text("128")};
    for (const rc::NameOrId& a : names) {
        // All 64 ordered pairs are compared, each name with itself too, so a key that splits equal
        // names fails as surely as one that merges different ones.
        for (const rc::NameOrId& b : names) {
            EXPECT_EQ(SameNameKeyOf(a) == SameNameKeyOf(b), SameResourceName(a, b)) << a.symbol << " " << b.symbol;
        }
    }
}

}  // namespace
}  // namespace morvane::appres
