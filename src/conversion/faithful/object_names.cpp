/*
 * Turns a dialog's written name into a class name and a form file stem, and hands out identifiers
 * that stay unique within one allocator. IsUsableIdentifier is the shared gate: TakeExact,
 * TakeNumbered and ClassNameFor test against it, while FormFileStem follows file name rules and
 * may return text that is no identifier. ClassNameFor and FormFileStem keep no state and can give
 * the same result for two different names, so a caller that needs uniqueness has to pass the
 * result through a NameAllocator.
 */
#include "faithful/object_names.h"

#include <algorithm>
#include <cctype>

namespace morvane::faithful {
namespace {

// C++20 keywords and alternative tokens.
constexpr std::string_view kKeywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",      "final",     "override",   "import",    "module",
};

// Names a generated Ui class, its setupUi or a dialog class already uses, and
// Qt's keyword macros.
constexpr std::string_view kTakenByQt[] = {
    "setupUi",     "retranslateUi", "ui",    "signals", "slots",  "emit",  "foreach",
    "forever",     "Q_OBJECT",      "font",  "font1",   "icon",   "icon1", "sizePolicy",
    "sizePolicy1", "palette",       "brush", "brush1",  "parent", "tr",    "connect",
    "main",        "MainWindow",    "Ui",    "NULL",    "TRUE",   "FALSE", "EOF",
    "errno",       "assert",        "stdin", "stdout",  "stderr",
};

// A double underscore is refused at any position, a single leading one only before a capital:
// "_about" passes, "_About" and "a__b" do not.
bool IsReservedByImplementation(std::string_view name)
{
    return name.find("__") != std::string_view::npos ||
           (name.size() > 1 && name[0] == '_' && std::isupper(static_cast<unsigned char>(name[1])));
}

// Qt's own classes and macros: QLabel, Q_ENUM, ...
bool LooksLikeQtName(std::string_view name)
{
    // A lower-case q counts too, so qApp is refused; "Quit" passes because its second character is
    // neither a capital nor an underscore.
    return name.size() > 1 && (name[0] == 'Q' || name[0] == 'q') &&
           (std::isupper(static_cast<unsigned char>(name[1])) || name[1] == '_');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

// Strips one pair of quotes, with or without an L prefix. The minimum sizes keep a lone quote from
// being taken as a pair.
std::string Unquoted(std::string_view name)
{
    if (name.size() >= 3 && (name[0] == 'L' || name[0] == 'l') && name[1] == '"' && name.back() == '"') {
        return std::string(name.substr(2, name.size() - 3));
    }
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        return std::string(name.substr(1, name.size() - 2));
    }
    return std::string(name);
}

}  // namespace

bool IsUsableIdentifier(std::string_view name)
{
    // The empty test comes first because name[0] needs a character.
    if (name.empty() || IsDigit(name[0]) || !std::all_of(name.begin(), name.end(), IsIdentifierChar)) {
        return false;
    }
    if (IsReservedByImplementation(name) || LooksLikeQtName(name)) {
        return false;
    }
    for (std::string_view word : kKeywords) {
        if (word == name) {
            return false;
        }
    }
    for (std::string_view word : kTakenByQt) {
        if (word == name) {
            return false;
        }
    }
    return true;
}

// The form under which a name is stored and looked up. Reserve and IsTaken both go through it, so
// "About" and "ABOUT" collide in a case-insensitive allocator, while the Take methods return the
// spelling unfolded.
std::string NameAllocator::Key(std::string_view name) const
{
    std::string key(name);
    if (caseInsensitive_) {
        for (char& c : key) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

bool NameAllocator::IsTaken(std::string_view name) const
{
    return taken_.count(Key(name)) != 0;
}

void NameAllocator::Reserve(std::string_view name)
{
    taken_.insert(Key(name));
}

std::string NameAllocator::TakeExact(std::string_view wanted)
{
    // A refusal leaves the set unchanged, so the caller can still ask for another name.
    if (!IsUsableIdentifier(wanted) || IsTaken(wanted)) {
        return {};
    }
    Reserve(wanted);
    return std::string(wanted);
}

std::string NameAllocator::TakeNumbered(std::string_view prefix)
{
    std::string name(prefix);
    // Counting starts at 2 because the bare prefix is the first candidate. An unusable prefix gets
    // a number as well: "class" becomes "class_2".
    for (int n = 2; !IsUsableIdentifier(name) || IsTaken(name); ++n) {
        name = std::string(prefix) + "_" + std::to_string(n);
    }
    Reserve(name);
    return name;
}

std::string FormFileStem(std::string_view dialogName)
{
    std::string stem = Unquoted(dialogName);
    for (char& c : stem) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    // The empty test also makes stem[0] below valid. "." and ".." would name directories, so they
    // become "_." and "_..".
    if (stem.empty() || stem == "." || stem == "..") {
        stem = "_" + stem;
    }
    if (IsDigit(stem[0])) {
        stem = "_" + stem;
    }
    return stem;
}

std::string ClassNameFor(std::string_view dialogName)
{
    const std::string name = Unquoted(dialogName);
    if (IsUsableIdentifier(name)) {
        return name;
    }
    // Keeps ASCII letters, digits and single underscores: "IDD__MY BOX" gives "IDD_MYBOX".
    std::string letters;
    for (char c : name) {
        if (IsIdentifierChar(c) && !(c == '_' && !letters.empty() && letters.back() == '_')) {
            letters += c;
        }
    }
    while (!letters.empty() && letters[0] == '_') {
        letters.erase(0, 1);
    }
    // "130" gives "Dialog130", and a name with nothing left gives "Dialog". A candidate still
    // refused gets a prefix: "class" becomes "Dialog_class".
    std::string candidate = letters.empty() || IsDigit(letters[0]) ? "Dialog" + letters : letters;
    if (!IsUsableIdentifier(candidate)) {
        candidate = "Dialog_" + candidate;
    }
    return candidate;
}

}  // namespace morvane::faithful
