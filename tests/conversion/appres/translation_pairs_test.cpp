/*
 * Pairs the texts of one language with those of another and checks the resulting translation
 * contexts. Small builders make the same dialog, menu and strings in English and German with
 * deliberate gaps on the German side. The chosen English records go in as the primary texts, and
 * each context that comes out is flattened to readable lines, where an unfinished message shows a
 * question mark.
 */
#include "appres/translation_pairs.h"

#include <gtest/gtest.h>

#include "test_records.h"

namespace morvane::appres {
namespace {

using test::Command;
using test::Id;
using test::kEnglish;
using test::kGerman;
using test::Popup;

// A control whose window class follows from its keyword: ICON and LTEXT are statics, all other
// keywords buttons. The text is stored as a textual name, for an icon too, so only keyword and
// class tell an icon's resource name from a label.
rc::DialogControl Control(const std::string& keyword, std::int32_t id, const std::string& text)
{
    rc::DialogControl control;
    control.keyword = keyword;
    control.className = keyword == "ICON" || keyword == "LTEXT" ? "Static" : "Button";
    control.id = id;
    control.text.text = text;
    control.text.symbol = "\"" + text + "\"";
    return control;
}

// The dialogs of both languages share one name and number, and differ in language, caption and
// controls. That common name is what lets them be matched.
rc::Dialog About(rc::LanguageId language, const std::string& caption, std::vector<rc::DialogControl> controls)
{
    rc::Dialog dialog;
    dialog.name = Id("IDD_ABOUTBOX", 100);
    dialog.language = language;
    dialog.caption = caption;
    dialog.captionGiven = true;
    dialog.controls = std::move(controls);
    return dialog;
}

rc::DialogInit Items(rc::LanguageId language, std::vector<std::string> texts)
{
    rc::DialogInit init;
    init.name = Id("IDD_ABOUTBOX", 100);
    init.language = language;
    for (const std::string& text : texts) {
        // All entries carry the same two numbers, so nothing but their position can tell them
        // apart: "One" goes with "Eins" and "Two" is left without a partner.
        init.entries.push_back({1000, 0x0403, text});
    }
    return init;
}

// Turns each message into "source (comment) -> translation", without the brackets when the comment
// is empty. An unfinished message ends in "?", so it cannot be mistaken for a finished one with an
// empty translation.
std::vector<std::string> Lines(const TranslationContext& context)
{
    std::vector<std::string> lines;
    for (const TranslationMessage& message : context.messages) {
        lines.push_back(message.source + (message.comment.empty() ? "" : " (" + message.comment + ")") + " -> " +
                        (message.finished ? message.translation : "?"));
    }
    return lines;
}

TEST(PairTexts, MatchesDialogsMenusStringsAndItemsByNameAndId)
{
    rc::ScriptRecords records;
    // Three English controls have the id -1, as do three German ones, so that the pairing has to
    // go by order within an id. The German dialog has no button with id 2, which leaves "Help"
    // open.
    records.dialogs = {
        About(kEnglish, "About",
              {Control("ICON", -1, "IDR_MAINFRAME"), Control("LTEXT", -1, "Version 1.0"),
               Control("LTEXT", -1, "Copyright"), Control("DEFPUSHBUTTON", 1, "OK"), Control("PUSHBUTTON", 2, "Help")}),
        About(kGerman, "Info",
              {Control("ICON", -1, "IDR_MAINFRAME"), Control("LTEXT", -1, "Version 1.0"),
               Control("LTEXT", -1, "Urheberrecht"), Control("DEFPUSHBUTTON", 1, "OK")}),
    };
    // The German menu lacks the exit command, and its shortcut text differs from the English one.
    // The literal is cut after \x96 because a hexadecimal escape takes in every hex digit that
    // follows, and the "ff" of the word would count as such.
    records.menus = {
        test::Menu(Id("IDR_MAINFRAME", 128), {Popup("&File", {Command("&Open...\tCtrl+O", "ID_FILE_OPEN", 57601),
                                                              Command("E&xit", "ID_APP_EXIT", 57665)})}),
        test::Menu(Id("IDR_MAINFRAME", 128),
                   {Popup("&Datei", {Command("&\xc3\x96"
                                             "ffnen...\tStrg+O",
                                             "ID_FILE_OPEN", 57601)})},
                   kGerman),
    };
    records.strings = {test::String("ID_FILE_OPEN", 57601, "Open a document\nOpen"), test::String("ID_FILE_OPEN", 57601,
                                                                                                  "Dokument \xc3\xb6"
                                                                                                  "ffnen\n\xc3\x96"
                                                                                                  "ffnen",
                                                                                                  kGerman)};
    records.dialogInits = {Items(kEnglish, {"One", "Two"}), Items(kGerman, {"Eins"})};

    PrimaryTexts primary;
    // These are pointers into the vectors of the records, so nothing may be added to those vectors
    // from here on: a reallocation would leave the pointers dangling.
    primary.dialogs = {&records.dialogs[0]};
    primary.menus = {&records.menus[0]};
    // Strings are given by value instead. ID_OTHER occurs in no record at all, and must still come
    // out, as unfinished.
    primary.strings = {{57601, "ID_FILE_OPEN", "Open a document\nOpen"}, {57602, "ID_OTHER", "Other"}};
    primary.dialogInits = {&records.dialogInits[0]};
    // The last argument maps the name of a dialog to the context name of its form, here
    // IDD_ABOUTBOX to AboutDialog.
    const std::vector<TranslationContext> contexts =
        PairTexts(records, primary, kGerman, {{"IDD_ABOUTBOX", "AboutDialog"}});

    // Fatal when it fails, since the three contexts are accessed by index below.
    ASSERT_EQ(contexts.size(), 3u);
    EXPECT_EQ(contexts[0].name, "AboutDialog");
    // Controls sharing an id pair in order; the icon's name is no text.
    EXPECT_EQ(Lines(contexts[0]),
              (std::vector<std::string>{"About -> Info", "Version 1.0 -> Version 1.0", "Copyright -> Urheberrecht",
                                        "OK -> OK", "Help -> ?", "One -> Eins", "Two -> ?"}));
    EXPECT_EQ(contexts[1].name, "ApplicationActions");
    // The text ends before the tab in source and translation alike, so shortcuts are not offered
    // for translation.
    EXPECT_EQ(Lines(contexts[1]), (std::vector<std::string>{"&File -> &Datei",
                                                            "&Open... -> &\xc3\x96"
                                                            "ffnen...",
                                                            "E&xit -> ?"}));
    EXPECT_EQ(contexts[2].name, "ApplicationStrings");
    // Strings carry their symbol as the comment, which dialog and menu texts do not.
    EXPECT_EQ(Lines(contexts[2]), (std::vector<std::string>{"Open a document\nOpen (ID_FILE_OPEN) -> Dokument \xc3\xb6"
                                                            "ffnen\n\xc3\x96"
                                                            "ffnen",
                                                            "Other (ID_OTHER) -> ?"}));
}

TEST(PairTexts, DialogsWithoutAFormContextAreLeftOut)
{
    rc::ScriptRecords records;
    records.dialogs = {About(kEnglish, "About", {}), About(kGerman, "Info", {})};
    PrimaryTexts primary;
    primary.dialogs = {&records.dialogs[0]};
    // Both languages have the dialog, but the map of forms is empty. Menus and strings are empty
    // as well, and the result shows that no context is made for a group without messages.
    EXPECT_TRUE(PairTexts(records, primary, kGerman, {}).empty());
}

}  // namespace
}  // namespace morvane::appres
