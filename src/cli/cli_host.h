// The conversion host of the command line: its two choices are the
// arguments, its profile lives in memory for the one run, problems and
// diagnostics go to standard error and the summary to standard output.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "command/conversion_command.h"

namespace morvane::cli {

class CliHost final : public ConversionHost {
public:
    CliHost(std::string inputPath, std::string outputFolder, bool quiet);

    std::optional<std::string> ChooseInputScript(const std::string& initialFile) override;
    std::optional<std::string> ChooseOutputFolder(const std::string& initialFolder) override;
    std::string ReadProfileString(const std::string& section, const std::string& entry) override;
    void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) override;
    void ShowMessage(const std::string& text, MessageKind kind) override;
    void SendDiagnostic(const std::string& text) override;

private:
    std::string inputPath_;
    std::string outputFolder_;
    bool quiet_ = false;
    std::map<std::pair<std::string, std::string>, std::string> profile_;
};

}  // namespace morvane::cli
