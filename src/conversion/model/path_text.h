// The one place that turns UTF-8 path text into a file-system path, so that
// paths open exactly as given on every platform (Unicode included).
#pragma once

#include <filesystem>
#include <string_view>

namespace morvane {

std::filesystem::path PathFromUtf8(std::string_view text);

}  // namespace morvane
