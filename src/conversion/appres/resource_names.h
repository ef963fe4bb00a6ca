// How the generated code and the lookups know a resource: by its name as
// written when that is a C identifier (IDR_MAINFRAME), else by its number or
// its string name; and the name rule for actions (ID_FILE_OPEN -> actionFileOpen).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "rc/resource_records.h"

namespace morvane::appres {

bool IsIdentifier(std::string_view text);

// "IDR_MAINFRAME", "130" or "MYMENU".
std::string ResourceName(const rc::NameOrId& name);

// The name as Windows compares names: "#130" for numbers, upper case for strings.
std::string NameKey(const rc::NameOrId& name);

// The same resource name as Windows compares them: numbers by value, strings
// without regard to letter case.
bool SameResourceName(const rc::NameOrId& a, const rc::NameOrId& b);

// The key indexes of names use: equal exactly where SameResourceName holds,
// so a text "#130" stays apart from the number 130 (NameKey joins them).
using SameNameKey = std::pair<bool, std::string>;
SameNameKey SameNameKeyOf(const rc::NameOrId& name);

// How commands and strings are told apart: by id, or where the id is 0 (a
// symbol no header defined) by the symbol; "" for an id 0 written as a number.
std::string CommandKey(std::uint32_t id, std::string_view idSymbol);

// "action" + the id's words in camel case, the leading ID/IDM/... word
// dropped: ID_FILE_OPEN -> actionFileOpen, IDM_ABOUTBOX -> actionAboutbox,
// a numeric id 32771 -> action32771.
std::string ActionName(std::string_view idSymbol, std::uint32_t id);

}  // namespace morvane::appres
