#include "rc/disk_source_files.h"

#include <algorithm>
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
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    // One read of the size the file has: a script can be tens of megabytes.
    const std::streamoff size = std::max<std::streamoff>(in.tellg(), 0);
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in) {
        // Whatever was added to the file since its size was taken.
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return bytes;
}

}  // namespace morvane::rc
