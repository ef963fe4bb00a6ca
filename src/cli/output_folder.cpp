/*
 * Turns a folder argument into an absolute, normalised UTF-8 path and creates it with its parents.
 * Filesystem errors come back as text in the result, so the caller tests ready before using
 * folder.
 */
#include "output_folder.h"

#include <filesystem>
#include <system_error>

#include "command/output_location.h"
#include "model/path_text.h"

namespace morvane::cli {
namespace {

std::string Utf8Of(const std::filesystem::path& path)
{
    // In C++20 u8string() holds char8_t units, which std::string does not accept directly, so the
    // bytes are copied over one by one.
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

PreparedFolder Unusable(const std::string& argument, const std::string& reason)
{
    PreparedFolder prepared;
    prepared.error = "cannot use output folder " + argument + ": " + reason;
    return prepared;
}

}  // namespace

PreparedFolder PrepareOutputFolder(const std::string& argument)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(PathFromUtf8(argument), error).lexically_normal();
    if (error) {
        return Unusable(argument, error.message());
    }
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Unusable(argument, error.message());
    }
    // An error during this test also yields false and ends up here.
    if (!std::filesystem::is_directory(folder, error)) {
        return Unusable(argument, "not a folder");
    }

    PreparedFolder prepared;
    prepared.ready = true;
    prepared.folder = Utf8Of(folder);
    // The root keeps nothing but its drive: the run appends the one separator.
    while (!prepared.folder.empty() && kFolderSeparators.find(prepared.folder.back()) != std::string::npos) {
        // "/tmp/out/" becomes "/tmp/out", and a bare "/" becomes an empty string that still counts
        // as ready.
        prepared.folder.pop_back();
    }
    return prepared;
}

}  // namespace morvane::cli
