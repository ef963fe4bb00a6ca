// Windows keyboard accelerators and the shortcut part of menu texts as Qt's
// portable key-sequence text ("Ctrl+Shift+S"), which
// QKeySequence::fromString(text, QKeySequence::PortableText) reads on every platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rc/resource_records.h"

namespace morvane::appres {

// Nothing when Qt has no key for the accelerator's.
std::optional<std::string> AcceleratorKeyText(const rc::Accelerator& accelerator);

// A menu item's text split at its tab (or the old right-align mark "\a"):
// the visible text, and what follows as the shortcut, blanks around "+" removed.
struct MenuText {
    std::string text;
    std::string shortcut;
};
MenuText SplitMenuText(std::string_view itemText);

// The shortcut part of a menu text as portable key-sequence text, written as
// AcceleratorKeyText writes it ("Ctrl+Shift+S"), so the two compare; nothing
// when it names no key ("Dbl-Clk"). English and German modifier and key
// names are read.
std::optional<std::string> MenuKeyText(std::string_view shortcut);

}  // namespace morvane::appres
