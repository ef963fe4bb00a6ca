// Narrow text in a Windows code page turned into UTF-8. The one platform file
// of the front end: iconv on Linux, MultiByteToWideChar on Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::rc {

constexpr std::uint32_t kCodePageUtf8 = 65001;
constexpr std::uint32_t kDefaultCodePage = 1252;

// True for the code pages scripts may name: 874, 932, 936, 949, 950,
// 1250-1258 and 65001.
bool IsSupportedCodePage(std::uint32_t codePage);

// The bytes as UTF-8; nothing when the code page is not supported. Bytes the
// code page has no character for become U+FFFD, so no text is dropped silently.
std::optional<std::string> NarrowToUtf8(std::string_view bytes, std::uint32_t codePage);

}  // namespace morvane::rc
