// Writes application_strings.h/.cpp: the string table as a lookup from the
// script's ids to translated QStrings, so ported code keeps asking by id.
// Each string's tr() disambiguation is its id as written, so equal texts
// of different ids translate apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane::appres {

inline constexpr const char* kStringsHeaderName = "application_strings.h";
inline constexpr const char* kStringsSourceName = "application_strings.cpp";
inline constexpr const char* kStringsContext = "ApplicationStrings";

struct TableString {
    std::uint32_t id = 0;
    std::string idSymbol;  // the disambiguation
    std::string text;
};

std::string StringsHeaderText();
// `strings` in ascending id order, one per id.
std::string StringsSourceText(const std::vector<TableString>& strings);

}  // namespace morvane::appres
