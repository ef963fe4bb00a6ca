// Helpers shared by the core's tests: a sink that records what a run reports,
// scratch folders, folder listings, and whole-file reads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/conversion_sink.h"

namespace morvane::test {

class RecordingSink : public ConversionSink {
public:
    struct Message {
        std::string text;
        MessageKind kind;
    };
    void ShowMessage(const std::string& text, MessageKind kind) override { messages.push_back({text, kind}); }
    void SendDiagnostic(const std::string& text) override { diagnostics.push_back(text); }

    std::vector<Message> messages;
    std::vector<std::string> diagnostics;
};

// A fresh empty folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as the writers take it: its path followed by one separator.
    std::string Directory() const;

private:
    std::filesystem::path path_;
};

// The names of the entries of a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace morvane::test
