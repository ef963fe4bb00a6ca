/*
 * Writes keys from two sources in one notation, so that a menu's shortcut text and an accelerator
 * table entry can be compared as strings. For a menu item, SplitMenuText first cuts off the
 * shortcut part and tidies its blanks; MenuKeyText then strips the modifiers from its front and
 * has KeyName look up the word that is left. For an accelerator, AcceleratorKeyText takes the
 * modifiers from the record's flags or from the character itself, and VirtualKeyText names a
 * virtual-key code. Where no key is found, the result is nothing rather than modifiers alone. The
 * functions share no state beyond constant tables.
 */
#include "appres/key_sequences.h"

#include <string>

namespace morvane::appres {

namespace {

struct VirtualKeyName {
    std::uint32_t code;
    const char* name;
};

// Virtual keys that are not letters, digits, F keys or the number pad, by
// the names QKeySequence's portable text gives them.
const VirtualKeyName kVirtualKeys[] = {
    {0x03, "Cancel"},
    {0x08, "Backspace"},
    {0x09, "Tab"},
    {0x0c, "Clear"},
    {0x0d, "Return"},
    {0x13, "Pause"},
    {0x14, "CapsLock"},
    {0x1b, "Esc"},
    {0x20, "Space"},
    {0x21, "PgUp"},
    {0x22, "PgDown"},
    {0x23, "End"},
    {0x24, "Home"},
    {0x25, "Left"},
    {0x26, "Up"},
    {0x27, "Right"},
    {0x28, "Down"},
    {0x29, "Select"},
    {0x2a, "Printer"},
    {0x2c, "Print"},
    {0x2d, "Ins"},
    {0x2e, "Del"},
    {0x2f, "Help"},
    {0x5d, "Menu"},
    {0x5f, "Sleep"},
    {0x6a, "Num+*"},
    {0x6b, "Num++"},
    {0x6d, "Num+-"},
    {0x6e, "Num+."},
    {0x6f, "Num+/"},
    {0x90, "NumLock"},
    {0x91, "ScrollLock"},
    {0xa6, "Back"},
    {0xa7, "Forward"},
    {0xa8, "Refresh"},
    {0xa9, "Stop"},
    {0xaa, "Search"},
    {0xab, "Favorites"},
    {0xac, "Home Page"},
    {0xad, "Volume Mute"},
    {0xae, "Volume Down"},
    {0xaf, "Volume Up"},
    {0xb0, "Media Next"},
    {0xb1, "Media Previous"},
    {0xb2, "Media Stop"},
    {0xb3, "Toggle Media Play/Pause"},
    // The punctuation keys of a US keyboard.
    {0xba, ";"},
    {0xbb, "="},
    {0xbc, ","},
    {0xbd, "-"},
    {0xbe, "."},
    {0xbf, "/"},
    {0xc0, "`"},
    {0xdb, "["},
    {0xdc, "\\"},
    {0xdd, "]"},
    {0xde, "'"},
};

// Letters and digits are their own codes; the other ranges are computed, and kVirtualKeys is
// searched last. A code found nowhere gives nothing.
std::optional<std::string> VirtualKeyText(std::uint32_t code)
{
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        return std::string(1, static_cast<char>(code));
    }
    // Number-pad digits: 0x65 is '0' + 5, so "Num+5".
    if (code >= 0x60 && code <= 0x69) {
        return "Num+" + std::string(1, static_cast<char>('0' + code - 0x60));
    }
    // F1 to F24: 0x70 gives F1, 0x7B gives F12 and 0x87 gives F24.
    if (code >= 0x70 && code <= 0x87) {
        return "F" + std::to_string(code - 0x70 + 1);
    }
    for (const VirtualKeyName& key : kVirtualKeys) {
        if (key.code == code) {
            return key.name;
        }
    }
    return std::nullopt;
}

// Text of blanks and tabs alone gives an empty string; the early return keeps npos out of the
// substr arithmetic. Once a first character is found, a last one exists too.
std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// One spelling of a key in a menu text. It is compared as a whole with the lowered word, so an
// entry with a capital letter would not match. One-character keys need no entry, because KeyName
// answers those before it reaches the table.
struct KeyWord {
    const char* written;  // lower case
    const char* portable;
};

// Names menus give keys, in the words of the languages scripts are written in.
const KeyWord kKeyWords[] = {
    {"del", "Del"},
    {"delete", "Del"},
    {"entf", "Del"},
    {"ins", "Ins"},
    {"insert", "Ins"},
    {"einfg", "Ins"},
    {"enter", "Return"},
    {"return", "Return"},
    {"eingabe", "Return"},
    {"eingabetaste", "Return"},
    {"esc", "Esc"},
    {"escape", "Esc"},
    {"backspace", "Backspace"},
    {"bksp", "Backspace"},
    {"back", "Backspace"},
    {"tab", "Tab"},
    {"space", "Space"},
    {"leertaste", "Space"},
    {"home", "Home"},
    {"pos1", "Home"},
    {"end", "End"},
    {"ende", "End"},
    {"pgup", "PgUp"},
    {"pageup", "PgUp"},
    {"bildauf", "PgUp"},
    {"pgdn", "PgDown"},
    {"pgdown", "PgDown"},
    {"pagedown", "PgDown"},
    {"bildab", "PgDown"},
    {"left", "Left"},
    {"right", "Right"},
    {"up", "Up"},
    {"down", "Down"},
    {"pause", "Pause"},
    {"break", "Pause"},
    {"plus", "+"},
    {"minus", "-"},
};

// Changes A to Z alone, whatever the locale, and leaves the bytes of UTF-8 characters as they are.
// The length stays the same, which MenuKeyText relies on when it uses positions found in the
// lowered copy to cut the original.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Tries a single character, then an F key, then the word table. An empty word passes through all
// three and gives nothing.
std::optional<std::string> KeyName(const std::string& word)
{
    const std::string lower = LowerAscii(word);
    if (word.size() == 1) {
        const char c = word[0];
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return std::string(1, static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
        }
        // Punctuation stands for itself, so "-" left over from "Ctrl--" is a key. A blank or a
        // lone byte outside ASCII is not.
        if (c > 0x20 && c < 0x7f) {
            return word;
        }
        return std::nullopt;
    }
    // At most three characters means stoi gets one or two digits and cannot overflow; a lone "f"
    // was already answered above as a letter. "F12" passes, while "F0" and "F25" give nothing.
    if (lower[0] == 'f' && lower.size() <= 3 && lower.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int number = std::stoi(lower.substr(1));
        if (number >= 1 && number <= 24) {
            return "F" + std::to_string(number);
        }
        return std::nullopt;
    }
    for (const KeyWord& key : kKeyWords) {
        if (lower == key.written) {
            return std::string(key.portable);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MenuKeyText(std::string_view shortcut)
{
    // Modifiers end with '+' or '-' ("Ctrl+O", "Ctrl-O", "Ctrl--"); what is left is the key.
    static const struct {
        const char* written;  // lower case
        char modifier;        // 'c'ontrol, 'a'lt, 's'hift, 'n'umber pad
    } kModifiers[] = {{"ctrl", 'c'},  {"control", 'c'}, {"strg", 'c'},     {"ctl", 'c'}, {"alt", 'a'},
                      {"shift", 's'}, {"shft", 's'},    {"umschalt", 's'}, {"num", 'n'}};
    // Flags rather than text, so that the order and repetition of the modifiers in the menu do not
    // matter.
    bool control = false, alt = false, shift = false, keypad = false;
    std::string rest(shortcut);
    // Each round removes one modifier from the front and starts over with the whole table, so they
    // may come in any order. The rest gets shorter every time, which ends the loop.
    for (bool found = true; found;) {
        found = false;
        const std::string lower = LowerAscii(rest);
        for (const auto& m : kModifiers) {
            const std::size_t length = std::char_traits<char>::length(m.written);
            // Something must follow the separator: "Ctrl--" leaves the key "-", but "Ctrl+" alone
            // is not stripped and ends up naming no key. Because the separator is required,
            // "NumLock" does not lose its "Num".
            if (lower.size() > length + 1 && lower.compare(0, length, m.written) == 0 &&
                (lower[length] == '+' || lower[length] == '-')) {
                control = control || m.modifier == 'c';
                alt = alt || m.modifier == 'a';
                shift = shift || m.modifier == 's';
                keypad = keypad || m.modifier == 'n';
                rest = rest.substr(length + 1);
                found = true;
                break;
            }
        }
    }
    const std::optional<std::string> key = KeyName(rest);
    if (!key) {
        return std::nullopt;
    }
    // The order is fixed here, so "Shift+Ctrl+S" becomes "Ctrl+Shift+S". "Num+" comes last, next
    // to the key, as VirtualKeyText writes it.
    return std::string(control ? "Ctrl+" : "") + (alt ? "Alt+" : "") + (shift ? "Shift+" : "") +
           (keypad ? "Num+" : "") + *key;
}

// A virtual-key accelerator takes its modifiers from the record's flags. For an ASCII one the
// character decides Ctrl and Shift, and of the flags only alt is read.
std::optional<std::string> AcceleratorKeyText(const rc::Accelerator& accelerator)
{
    std::string modifiers;
    std::optional<std::string> key;
    if (accelerator.virtKey) {
        if (accelerator.control) {
            modifiers += "Ctrl+";
        }
        if (accelerator.alt) {
            modifiers += "Alt+";
        }
        if (accelerator.shift) {
            modifiers += "Shift+";
        }
        // Virtual-key codes 0x61-0x7A are number-pad and F keys, but a
        // letter written in quotes means the key of that letter.
        const std::string& written = accelerator.keyText;
        // Without this test "p" in quotes, code 0x70, would come out as F1.
        if (written.size() == 3 && written[0] == '"' && written[2] == '"' && written[1] >= 'a' && written[1] <= 'z') {
            key = std::string(1, static_cast<char>(written[1] - 'a' + 'A'));
        } else {
            key = VirtualKeyText(accelerator.key);
        }
    } else {
        // An ASCII accelerator is the character typed: "^C" is Ctrl+C, "a"
        // the A key alone, "A" the A key with Shift.
        const std::uint32_t c = accelerator.key;
        // Control characters count from A: 3 is 'A' + 2, so "Ctrl+C".
        if (c >= 1 && c <= 26) {
            modifiers += "Ctrl+";
            key = std::string(1, static_cast<char>('A' + c - 1));
        } else if (c >= 'A' && c <= 'Z') {
            modifiers += "Shift+";
            key = std::string(1, static_cast<char>(c));
        } else if (c >= 'a' && c <= 'z') {
            key = std::string(1, static_cast<char>(c - 'a' + 'A'));
        } else if (c == ' ') {
            key = "Space";
        } else if (c > 0x20 && c < 0x7f) {
            key = std::string(1, static_cast<char>(c));
        }
        if (accelerator.alt) {
            modifiers = "Alt+" + modifiers;
        }
    }
    // Modifiers may have been collected by now, but without a key they are dropped.
    if (!key) {
        return std::nullopt;
    }
    return modifiers + *key;
}

// The visible text is returned untouched, with any "&" still in it. Without a mark the shortcut is
// empty.
MenuText SplitMenuText(std::string_view itemText)
{
    const auto mark = itemText.find_first_of("\t\b");
    if (mark == std::string_view::npos) {
        return {std::string(itemText), {}};
    }
    std::string shortcut;
    for (char c : Trim(itemText.substr(mark + 1))) {
        // Drops blanks after a "+"; those before one are taken back below, once the "+" is seen.
        // "Ctrl + S" thus becomes "Ctrl+S", while a blank between two words stays.
        if (c == ' ' && (shortcut.empty() || shortcut.back() == '+')) {
            continue;
        }
        if (c == '+') {
            while (!shortcut.empty() && shortcut.back() == ' ') {
                shortcut.pop_back();
            }
        }
        shortcut += c;
    }
    return {std::string(itemText.substr(0, mark)), shortcut};
}

}  // namespace morvane::appres
