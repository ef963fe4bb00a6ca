/*
 * Checks how the two places where a script names shortcuts end in one spelling, Qt's portable key
 * text. AcceleratorKeyText converts an accelerator record, while menu text is first split by
 * SplitMenuText and its second half then read by MenuKeyText. Both converters return an empty
 * optional for something that is no key.
 */
#include "appres/key_sequences.h"

#include <gtest/gtest.h>

#include "test_records.h"

namespace morvane::appres {
namespace {

using test::Key;

// "o", VIRTKEY, CONTROL: a letter in quotes, whose code would be a number-pad key.
rc::Accelerator LowerLetter(char letter)
{
    rc::Accelerator accelerator = Key(static_cast<std::uint32_t>(letter), "ID_LOWER_VIRTKEY", 1, true, true);
    // The quotes show that the script gave a letter and not a key code. The code alone is
    // ambiguous: 0x61 in the cases below is Num+1, though it is also the letter a.
    accelerator.keyText = std::string("\"") + letter + "\"";
    return accelerator;
}

struct AcceleratorCase {
    rc::Accelerator accelerator;
    const char* expected;  // null: no Qt key
};

TEST(AcceleratorKeyText, GivesQtPortableText)
{
    // Where the first flag is false, the code is a character. Code 3 is the control character of C
    // (3 + 0x40 = 0x43), a capital A needs Shift and a small a does not, and 0xe9 lies outside
    // ASCII.
    const AcceleratorCase cases[] = {
        {Key('O', "ID_FILE_OPEN", 1, true, true), "Ctrl+O"},
        {Key('S', "ID_FILE_SAVE_AS", 1, true, true, true), "Ctrl+Shift+S"},
        {Key(0x73, "ID_APP_EXIT", 1, true, false, false, true), "Alt+F4"},
        {Key(0x2e, "ID_EDIT_CLEAR", 1, true, false, true), "Shift+Del"},
        {Key(0x2d, "ID_EDIT_COPY", 1, true, true), "Ctrl+Ins"},
        {Key(0x08, "ID_EDIT_UNDO", 1, true, false, false, true), "Alt+Backspace"},
        {Key(0x87, "ID_F24", 1), "F24"},
        {Key(0x61, "ID_NUM", 1), "Num+1"},
        {Key(0x6b, "ID_ZOOM_IN", 1, true, true), "Ctrl+Num++"},
        {Key(0xbb, "ID_EQUALS", 1, true, true), "Ctrl+="},
        {Key(0x22, "ID_NEXT_PANE", 1, true, true), "Ctrl+PgDown"},
        {LowerLetter('o'), "Ctrl+O"},
        // ASCII keys are the character typed.
        {Key(3, "ID_EDIT_COPY", 1, false), "Ctrl+C"},
        {Key('a', "ID_LOWER", 1, false), "A"},
        {Key('A', "ID_UPPER", 1, false), "Shift+A"},
        {Key('A', "ID_ALT_UPPER", 1, false, false, false, true), "Alt+Shift+A"},
        {Key('+', "ID_PLUS", 1, false), "+"},
        {Key(' ', "ID_SPACE", 1, false), "Space"},
        {Key(0xff, "ID_NONE", 1), nullptr},
        {Key(0xe9, "ID_NON_ASCII", 1, false), nullptr},
    };
    for (const AcceleratorCase& c : cases) {
        SCOPED_TRACE(c.accelerator.idSymbol);
        const std::optional<std::string> text = AcceleratorKeyText(c.accelerator);
        // Handled apart, because a null pointer cannot be compared as text.
        if (c.expected == nullptr) {
            EXPECT_FALSE(text.has_value());
        } else {
            // If the key is missing, the failure shows "(none)" instead of reading an empty
            // optional.
            EXPECT_EQ(text.value_or("(none)"), c.expected);
        }
    }
}

TEST(SplitMenuText, SeparatesTheShortcutAfterTheTab)
{
    struct Case {
        const char* item;
        const char* text;
        const char* shortcut;
    };
    // A tab or a backspace character ends the visible text, and spaces around the plus signs are
    // dropped. Without a separator, or with nothing after it, the shortcut is empty.
    const Case cases[] = {
        {"&Open...\tCtrl+O", "&Open...", "Ctrl+O"},
        {"Save &As\tCtrl + Shift + S", "Save &As", "Ctrl+Shift+S"},
        {"&Help\bF1", "&Help", "F1"},
        {"E&xit", "E&xit", ""},
        {"Zoom\t", "Zoom", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const MenuText split = SplitMenuText(c.item);
        EXPECT_EQ(split.text, c.text);
        EXPECT_EQ(split.shortcut, c.shortcut);
    }
}

TEST(MenuKeyText, ReadsKeysAsMenusWriteThemAndNothingElse)
{
    // Modifiers may come in any order and are put out as Ctrl before Shift. A minus sign joins
    // keys as well as a plus, so in "Ctrl--" the second one is the key itself, while "Ctrl+" lacks
    // a key and is refused. German key names are read too, and function keys end before F25.
    const struct {
        const char* shortcut;
        const char* key;  // null: not a key
    } cases[] = {
        {"Ctrl+O", "Ctrl+O"},
        {"Ctrl-G", "Ctrl+G"},
        {"Shift+Ctrl+S", "Ctrl+Shift+S"},
        {"Alt+Backspace", "Alt+Backspace"},
        {"Shift+Del", "Shift+Del"},
        {"Enter", "Return"},
        {"Alt+Enter", "Alt+Return"},
        {"Strg+Umschalt+Entf", "Ctrl+Shift+Del"},
        {"Alt+Eingabetaste", "Alt+Return"},
        {"F12", "F12"},
        {"Ctrl++", "Ctrl++"},
        {"Ctrl--", "Ctrl+-"},
        {"Num+5", "Num+5"},
        {"ctrl+a", "Ctrl+A"},
        {"[", "["},
        {"Dbl-Clk", nullptr},
        {"F5, F6", nullptr},
        {"Ctrl+->", nullptr},
        {"F25", nullptr},
        {"Ctrl+", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> key = MenuKeyText(c.shortcut);
        if (c.key == nullptr) {
            EXPECT_FALSE(key.has_value()) << c.shortcut << " gave " << key.value_or("");
        } else {
            EXPECT_EQ(c.key, key.value_or("(none)")) << c.shortcut;
        }
    }
}

}  // namespace
}  // namespace morvane::appres
