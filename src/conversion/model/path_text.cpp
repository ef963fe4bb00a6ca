#include "model/path_text.h"

namespace morvane {

std::filesystem::path PathFromUtf8(std::string_view text)
{
    // char8_t keeps the bytes UTF-8 on platforms whose narrow encoding is not.
    const std::u8string utf8(text.begin(), text.end());
    return std::filesystem::path(utf8);
}

}  // namespace morvane
