/*
 * Reads script files whole and answers folder listings from a cache. Read goes to the disk on each
 * call, while List remembers its first answer for a folder, so entries added to that folder later
 * are not seen by the same object.
 */
#include "rc/disk_source_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/path_text.h"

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
    // A read that came up short has set the fail state, so this runs only when all the expected
    // bytes arrived.
    if (in) {
        // Whatever was added to the file since its size was taken.
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return bytes;
}

std::vector<std::string> DiskSourceFiles::List(const std::string& folder)
{
    const auto known = listings_.find(folder);
    if (known != listings_.end()) {
        return known->second;
    }
    // Creates the cache entry before the folder is opened, so a folder that cannot be listed is
    // remembered as empty and not tried again.
    std::vector<std::string>& names = listings_[folder];
    std::error_code error;
    std::filesystem::directory_iterator it(PathFromUtf8(folder.empty() ? "." : folder), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::u8string name = it->path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    // The directory iterator gives no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace morvane::rc
