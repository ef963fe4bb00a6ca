// One conversion run, as File > Open performs it: choose the input script and
// the output folder (both remembered in the profile), read the script, write
// the mirror script, decode the style words, write the Qt project, and end
// with a summary. Written once against ConversionHost; the desktop
// application, the command-line converter and the tests each supply a host.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/conversion_sink.h"
#include "output/output_folder.h"
#include "pipeline/convert_script.h"

namespace morvane {

// Profile section and entries the run remembers its choices in.
inline constexpr char kProfileSection[] = "VAzeRU";
inline constexpr char kProfileResource[] = "RESOURCE";
inline constexpr char kProfileSaveFolder[] = "SAVE_FOLDER";

class ConversionHost : public ConversionSink {
public:
    // An existing input script, proposed as initialFile; nullopt when cancelled.
    virtual std::optional<std::string> ChooseInputScript(const std::string& initialFile) = 0;
    // An existing output folder, proposed as initialFolder; nullopt when cancelled.
    virtual std::optional<std::string> ChooseOutputFolder(const std::string& initialFolder) = 0;
    // Profile strings; a missing entry reads as empty.
    virtual std::string ReadProfileString(const std::string& section, const std::string& entry) = 0;
    virtual void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) = 0;
};

enum class ConversionOutcome {
    Cancelled,        // a choice was cancelled; nothing was read or written
    InputUnreadable,  // the input script could not be read; nothing was written
    Converted,        // the run went through to its summary
};

struct ConversionResult {
    ConversionOutcome outcome = ConversionOutcome::Cancelled;
    int dialogsConverted = 0;                                      // the count shown in the summary
    int failedFiles = 0;                                           // output files reported as not opened or not written
    FaithfulOutcome faithfulOutcome = FaithfulOutcome::Converted;  // as the conversion step said
    std::string firstError = {};
};

// What a run converts the chosen script with, once both choices are made:
// the script's path and bytes, the project name, the output folder, and the
// sink for problems and diagnostics.
using ConversionStep =
    std::function<ScriptConversion(const std::string& inputPath, std::string_view scriptBytes,
                                   const std::string& projectName, OutputFolder& folder, ConversionSink& sink)>;

// The run with the default conversion.
ConversionResult RunConversion(ConversionHost& host);

// The same run (choices, profile, messages, summary) with another conversion
// step; the desktop application offers the faithful one this way.
ConversionResult RunConversion(ConversionHost& host, const ConversionStep& convert);

}  // namespace morvane
