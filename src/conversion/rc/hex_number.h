// A 32-bit value as the resource compiler's tools write styles: "0x50010000".
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace morvane::rc {

inline std::string Hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

}  // namespace morvane::rc
