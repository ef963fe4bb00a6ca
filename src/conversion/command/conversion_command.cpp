#include "command/conversion_command.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "command/output_location.h"
#include "forms/output_driver.h"
#include "forms/output_file.h"
#include "model/dialog_info.h"
#include "model/format_text.h"
#include "reader/mirror_script.h"
#include "reader/script_reader.h"
#include "reader/style_flags.h"

namespace morvane {
namespace {

constexpr std::string_view kUnableToOpenInput = "Unable to open input file %s";
constexpr std::string_view kDoneSummary = "Done\n%d dialogs converted";

}  // namespace

ConversionResult RunConversion(ConversionHost& host)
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
    host.WriteProfileString(kProfileSection, kProfileSaveFolder, outputFolder);

    OutputLocation location = SplitOutputFolder(outputFolder);
    const std::string projectName = ProjectNameOf(*inputPath);

    DialogList dialogs;
    if (!ReadResourceScript(*inputPath, dialogs, host)) {
        // Going on would write an empty project over whatever the folder holds.
        host.ShowMessage(FormatText(kUnableToOpenInput, {*inputPath}), MessageKind::Problem);
        result.outcome = ConversionOutcome::InputUnreadable;
        return result;
    }

    OutputTarget target{.drive = std::move(location.drive), .directory = std::move(location.directory), .sink = host};
    WriteMirrorScript(target, projectName, dialogs);
    DecodeControlStyles(dialogs, host);
    WriteQtOutput(target, projectName, dialogs);

    // The driver leaves exactly the accepted dialogs in the list, even when
    // it stopped early, so the count holds in every case.
    result.outcome = ConversionOutcome::Converted;
    result.dialogsConverted = static_cast<int>(dialogs.size());
    result.failedFiles = target.failedFiles;
    host.ShowMessage(FormatText(kDoneSummary, {static_cast<std::int64_t>(result.dialogsConverted)}),
                     MessageKind::Summary);
    return result;
}

}  // namespace morvane
