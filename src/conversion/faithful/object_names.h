// Names that compile: object, class and file names made from the names a
// script gives its dialogs and controls, unique, valid C++ identifiers that
// are no keyword and clash with nothing uic or Qt declares.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace morvane::faithful {

// A C++ identifier in ASCII that is no keyword, no name the implementation
// reserves (a leading "__" or "_" + capital) and nothing Qt or uic declares.
bool IsUsableIdentifier(std::string_view name);

// Hands out unique names within one scope (a form, or the project's classes).
class NameAllocator {
public:
    // Case-insensitive allocators keep names apart that only case tells
    // apart, for names that become file names.
    explicit NameAllocator(bool caseInsensitive = false) : caseInsensitive_(caseInsensitive) {}

    bool IsTaken(std::string_view name) const;
    void Reserve(std::string_view name);
    // `wanted` when usable and free; else empty.
    std::string TakeExact(std::string_view wanted);
    // Designer's scheme: "label", then "label_2", "label_3", ...
    std::string TakeNumbered(std::string_view prefix);

private:
    std::string Key(std::string_view name) const;

    bool caseInsensitive_;
    std::set<std::string> taken_;
};

// The name of a dialog as the fidelity tools and people know it, made safe
// as a file name: quotes dropped, a leading digit prefixed with "_", and
// characters a file name cannot hold replaced with "_".
std::string FormFileStem(std::string_view dialogName);

// A class name for a dialog: the name itself when it is a usable identifier,
// "Dialog130" for a number, else its letters and digits.
std::string ClassNameFor(std::string_view dialogName);

}  // namespace morvane::faithful
