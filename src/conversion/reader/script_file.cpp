/*
 * Loads a whole file in chunks; the size the file system reports only reserves room and never
 * decides how much is read.
 */
#include "reader/script_file.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/path_text.h"

namespace morvane {

bool ReadScriptFile(const std::string& path, std::string& bytes)
{
    const std::filesystem::path file = PathFromUtf8(path);
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (!error) {
        bytes.reserve(bytes.size() + static_cast<std::size_t>(size));
    }
    std::array<char, 1 << 16> chunk;
    // The short last read fails, yet gcount still lets its bytes through; after exactly 65,536
    // bytes the second read yields none and ends the loop.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    return !in.bad();
}

}  // namespace morvane
