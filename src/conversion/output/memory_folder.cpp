/*
 * Keeps files as strings in a map that the streams append to directly, so the text is there even
 * before Close.
 */
#include "output/memory_folder.h"

namespace morvane {
namespace {

class MemoryStream : public OutputStream {
public:
    MemoryStream(std::string& contents, bool failsToWrite) : contents_(contents), failsToWrite_(failsToWrite) {}

    void Write(std::string_view text) override { contents_.append(text); }
    bool Close() override { return !failsToWrite_; }

private:
    // Refers into the folder's map: adding other names does not move it, but the folder must
    // outlive the stream.
    std::string& contents_;
    bool failsToWrite_;
};

}  // namespace

std::unique_ptr<OutputStream> MemoryFolder::Create(const std::string& fileName)
{
    std::string& contents = files[fileName];
    // Creating a name again empties the entry that an earlier stream of that name still refers to.
    contents.clear();
    return std::make_unique<MemoryStream>(contents, false);
}

std::unique_ptr<OutputStream> FailingFolder::Create(const std::string& fileName)
{
    const auto failure = failures.find(fileName);
    if (failure == failures.end()) {
        return MemoryFolder::Create(fileName);
    }
    // The map is left untouched, so a failed open adds no entry.
    if (failure->second == Failure::Open) {
        return nullptr;
    }
    // What was written before the failure stays, as on a full disk.
    std::string& contents = files[fileName];
    contents.clear();
    return std::make_unique<MemoryStream>(contents, true);
}

}  // namespace morvane
