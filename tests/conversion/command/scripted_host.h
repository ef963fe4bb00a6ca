// A conversion host for tests: answers both choices from a script, keeps
// the profile in memory, and records every call in order together with the
// files the watched output folder held at that moment.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command/conversion_command.h"

namespace morvane::test {

class ScriptedHost : public ConversionHost {
public:
    struct Call {
        std::string what;                // the call and its arguments, e.g. "WriteProfileString VAzeRU RESOURCE x"
        std::vector<std::string> files;  // names in the watched folder when it was made, sorted
    };

    std::optional<std::string> inputChoice;   // nullopt: the input choice is cancelled
    std::optional<std::string> folderChoice;  // nullopt: the folder choice is cancelled
    std::filesystem::path watchedFolder;      // empty: no listing is taken
    std::map<std::pair<std::string, std::string>, std::string> profile;
    std::vector<Call> calls;

    std::optional<std::string> ChooseInputScript(const std::string& initialFile) override
    {
        Record("ChooseInputScript " + initialFile);
        return inputChoice;
    }
    std::optional<std::string> ChooseOutputFolder(const std::string& initialFolder) override
    {
        Record("ChooseOutputFolder " + initialFolder);
        return folderChoice;
    }
    std::string ReadProfileString(const std::string& section, const std::string& entry) override
    {
        Record("ReadProfileString " + section + " " + entry);
        const auto found = profile.find({section, entry});
        return found == profile.end() ? std::string() : found->second;
    }
    void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) override
    {
        Record("WriteProfileString " + section + " " + entry + " " + value);
        profile[{section, entry}] = value;
    }
    void ShowMessage(const std::string& text, MessageKind kind) override
    {
        Record(std::string(kind == MessageKind::Summary ? "Summary " : "Problem ") + text);
    }
    void SendDiagnostic(const std::string& text) override { Record("Diagnostic " + text); }

    // The calls that are not diagnostics: choices, profile and messages.
    std::vector<std::string> Dialogue() const
    {
        std::vector<std::string> result;
        for (const Call& call : calls) {
            if (call.what.rfind("Diagnostic ", 0) != 0) {
                result.push_back(call.what);
            }
        }
        return result;
    }

    // The first call whose text starts with prefix, or nullptr.
    const Call* FirstCall(const std::string& prefix) const
    {
        const auto found =
            std::find_if(calls.begin(), calls.end(), [&](const Call& call) { return call.what.rfind(prefix, 0) == 0; });
        return found == calls.end() ? nullptr : &*found;
    }

private:
    void Record(std::string what)
    {
        std::vector<std::string> files;
        std::error_code error;
        if (!watchedFolder.empty()) {
            for (const auto& entry : std::filesystem::directory_iterator(watchedFolder, error)) {
                files.push_back(entry.path().filename().string());
            }
        }
        std::sort(files.begin(), files.end());
        calls.push_back({std::move(what), std::move(files)});
    }
};

}  // namespace morvane::test
