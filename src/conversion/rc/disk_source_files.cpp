#include "rc/disk_source_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace morvane::rc {

std::optional<std::string> DiskSourceFiles::Read(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file = std::filesystem::u8path(path);
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace morvane::rc
