/*
 * Turns a resource's name or a command's id into the spellings the conversion works with: a name
 * for generated code, keys for comparing and indexing, and a name for the Qt action. The functions
 * keep no state, and they treat only ASCII letters and digits as word characters, so results do
 * not depend on the locale. SameResourceName and SameNameKeyOf must go on agreeing, since one
 * compares directly what the other compares through a key.
 */
#include "appres/resource_names.h"

#include <vector>

#include "rc/ascii_case.h"

namespace morvane::appres {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An empty last word means that no word is open, so "A__B" gives just A and B, and a trailing
// separator leaves an empty word to drop at the end.
std::vector<std::string> Words(std::string_view symbol)
{
    std::vector<std::string> words(1);
    for (char c : symbol) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c)) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

bool StartsWithId(const std::string& word)
{
    return word.size() >= 2 && rc::AsciiUpper(word[0]) == 'I' && rc::AsciiUpper(word[1]) == 'D';
}

}  // namespace

bool IsIdentifier(std::string_view text)
{
    if (text.empty() || IsAsciiDigit(text[0])) {
        return false;
    }
    for (char c : text) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') {
            return false;
        }
    }
    return true;
}

std::string ResourceName(const rc::NameOrId& name)
{
    if (IsIdentifier(name.symbol)) {
        return name.symbol;
    }
    if (name.isNumber) {
        return std::to_string(name.number);
    }
    return name.text;
}

std::string NameKey(const rc::NameOrId& name)
{
    if (name.isNumber) {
        return "#" + std::to_string(name.number);
    }
    std::string key;
    for (char c : name.text) {
        key += rc::AsciiUpper(c);
    }
    return key;
}

bool SameResourceName(const rc::NameOrId& a, const rc::NameOrId& b)
{
    // When just one side is a number the flags differ, so the number 130 does not match the text
    // "130".
    if (a.isNumber || b.isNumber) {
        return a.isNumber == b.isNumber && a.number == b.number;
    }
    if (a.text.size() != b.text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.text.size(); ++i) {
        if (rc::AsciiUpper(a.text[i]) != rc::AsciiUpper(b.text[i])) {
            return false;
        }
    }
    return true;
}

SameNameKey SameNameKeyOf(const rc::NameOrId& name)
{
    return {name.isNumber, NameKey(name)};
}

std::string CommandKey(std::uint32_t id, std::string_view idSymbol)
{
    if (id != 0) {
        return std::to_string(id);
    }
    return IsIdentifier(idSymbol) ? std::string(idSymbol) : std::string();
}

std::string ActionName(std::string_view idSymbol, std::uint32_t id)
{
    std::vector<std::string> words = Words(idSymbol);
    // The first word goes only if another follows: ID_FILE_OPEN loses ID, while a lone IDOK stays
    // and gives actionIdok.
    if (words.size() > 1 && StartsWithId(words.front())) {
        words.erase(words.begin());
    }
    if (words.empty()) {
        return "action" + std::to_string(id);
    }
    std::string name = "action";
    for (const std::string& word : words) {
        // A word without lower-case letters is lowered after its first (FILE becomes File); one
        // with some keeps its inner capitals, so ID_FileOpen gives actionFileOpen.
        bool hasLower = false;
        for (char c : word) {
            hasLower = hasLower || (c >= 'a' && c <= 'z');
        }
        name += rc::AsciiUpper(word[0]);
        for (std::size_t i = 1; i < word.size(); ++i) {
            name += hasLower ? word[i] : rc::AsciiLower(word[i]);
        }
    }
    return name;
}

}  // namespace morvane::appres
