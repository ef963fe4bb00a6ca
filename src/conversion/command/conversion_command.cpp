/*
 * Runs one conversion from the two choices to the closing message, with all user interaction going
 * through the host. The host also serves as the sink handed to the conversion step. A cancelled
 * choice or an unreadable input returns early, before the output folder object is created or the
 * step is called.
 */
#include "command/conversion_command.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "command/output_location.h"
#include "output/disk_folder.h"
#include "output/format_text.h"
#include "pipeline/convert_script.h"
#include "reader/script_file.h"

namespace morvane {
namespace {

constexpr std::string_view kUnableToOpenInput = "Unable to open input file %s";
constexpr std::string_view kDoneSummary = "Done\n%d dialogs converted";

}  // namespace

ConversionResult RunConversion(ConversionHost& host)
{
    // The default step needs only the script's bytes, so the path is left unnamed.
    return RunConversion(host, [](const std::string& /*inputPath*/, std::string_view scriptBytes,
                                  const std::string& projectName, OutputFolder& folder, ConversionSink& sink) {
        return ConvertScript(scriptBytes, projectName, folder, sink);
    });
}

ConversionResult RunConversion(ConversionHost& host, const ConversionStep& convert)
{
    ConversionResult result;

    const auto inputPath = host.ChooseInputScript(host.ReadProfileString(kProfileSection, kProfileResource));
    if (!inputPath) {
        return result;
    }
    // Remembered at once, so a cancelled folder choice still keeps it.
    host.WriteProfileString(kProfileSection, kProfileResource, *inputPath);

    const auto folder = host.ChooseOutputFolder(host.ReadProfileString(kProfileSection, kProfileSaveFolder));
    if (!folder) {
        return result;
    }
    const std::string outputFolder = WithFolderSeparator(*folder);
    // The remembered folder already carries the appended separator, and it is what the host is
    // offered as the initial folder next time.
    host.WriteProfileString(kProfileSection, kProfileSaveFolder, outputFolder);

    OutputLocation location = SplitOutputFolder(outputFolder);
    const std::string projectName = ProjectNameOf(*inputPath);

    // The step receives a view of these bytes, so the string has to live until the step returns.
    std::string bytes;
    if (!ReadScriptFile(*inputPath, bytes)) {
        // Going on would write an empty project over whatever the folder holds.
        host.ShowMessage(FormatText(kUnableToOpenInput, {*inputPath}), MessageKind::Problem);
        result.outcome = ConversionOutcome::InputUnreadable;
        return result;
    }

    DiskFolder output(std::move(location.drive), std::move(location.directory));
    const ScriptConversion conversion = convert(*inputPath, bytes, projectName, output, host);

    // Converted means that the step ran to its end, even with failed files. Callers must look at
    // failedFiles, faithfulOutcome and firstError for the rest, as the summary shows only the
    // dialog count.
    result.outcome = ConversionOutcome::Converted;
    result.dialogsConverted = conversion.dialogsConverted;
    result.failedFiles = conversion.failedFiles;
    result.faithfulOutcome = conversion.faithfulOutcome;
    result.firstError = conversion.firstError;
    host.ShowMessage(FormatText(kDoneSummary, {static_cast<std::int64_t>(result.dialogsConverted)}),
                     MessageKind::Summary);
    return result;
}

}  // namespace morvane
