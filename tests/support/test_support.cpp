/*
 * Gives a test its own folder on disk and helpers to inspect and fill it. The constructor claims
 * the folder and the destructor deletes it with its contents, while the free functions work on
 * whatever path they receive.
 */
#include "support/test_support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace morvane::test {

ScratchFolder::ScratchFolder()
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ostringstream name;
        name << "morvane-test-" << random() << '-' << counter++;
        auto candidate = std::filesystem::temp_directory_path() / name.str();
        // False means the name already exists, so the loop draws another instead of sharing that
        // folder; other failures throw at once.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a scratch folder");
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Removing entries needs owner write access to the folder, which a test may have taken away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Directory() const
{
    return path_.string() + "/";
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    // Binary mode keeps line endings untranslated; an unopenable file reads as empty.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace morvane::test
