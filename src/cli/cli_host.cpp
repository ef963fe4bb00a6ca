/*
 * Answers the conversion's questions from values fixed at construction, so a run never waits for a
 * user. Only the profile map changes afterwards.
 */
#include "cli_host.h"

#include <cstdio>

namespace morvane::cli {
namespace {

// Writes by length, so a zero byte in the text does not cut it short.
void Print(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

CliHost::CliHost(std::string inputPath, std::string outputFolder, bool quiet)
    : inputPath_(std::move(inputPath)), outputFolder_(std::move(outputFolder)), quiet_(quiet)
{
}

std::optional<std::string> CliHost::ChooseInputScript(const std::string& /*initialFile*/)
{
    return inputPath_;
}

std::optional<std::string> CliHost::ChooseOutputFolder(const std::string& /*initialFolder*/)
{
    return outputFolder_;
}

std::string CliHost::ReadProfileString(const std::string& section, const std::string& entry)
{
    // An entry not written earlier in this run reads as empty text.
    const auto found = profile_.find({section, entry});
    return found == profile_.end() ? std::string() : found->second;
}

void CliHost::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    profile_[{section, entry}] = value;
}

void CliHost::ShowMessage(const std::string& text, MessageKind kind)
{
    // Problems are printed even when quiet: they are what the user must see.
    std::FILE* stream = kind == MessageKind::Summary ? stdout : stderr;
    Print(stream, text);
    Print(stream, "\n");
    // Flushed at once, since standard output may be buffered when redirected.
    std::fflush(stream);
}

void CliHost::SendDiagnostic(const std::string& text)
{
    // The text is printed as it comes; the sender supplies the line end.
    if (!quiet_) {
        Print(stderr, text);
    }
}

}  // namespace morvane::cli
