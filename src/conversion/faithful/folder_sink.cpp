#include "faithful/folder_sink.h"

#include <filesystem>
#include <fstream>

#include "forms/output_file.h"

namespace morvane::faithful {
namespace {

std::filesystem::path PathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

bool WriteOutputFile(const std::string& folder, const std::string& fileName, std::string_view contents, bool binary)
{
    if (IsUnsafeFileName(fileName)) {
        return false;
    }
    std::ofstream out(PathOf(folder) / PathOf(fileName),
                      binary ? std::ios::out | std::ios::trunc | std::ios::binary : std::ios::out | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    return !out.fail();
}

bool FolderSink::Write(const std::string& name, std::string_view contents, bool binary)
{
    if (WriteOutputFile(folder_, name, contents, binary)) {
        return true;
    }
    failed_.push_back(folder_ + "/" + name);
    return false;
}

}  // namespace morvane::faithful
