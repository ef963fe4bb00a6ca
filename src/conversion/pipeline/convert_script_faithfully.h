// The faithful conversion of one script, from its bytes to the files of a Qt
// Widgets project: the front end's records, converted into the output folder,
// the diagnostics sent as file:line lines. The command-line converter and the
// workbench both convert faithfully through this one function.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/conversion_sink.h"
#include "output/output_folder.h"
#include "pipeline/convert_script.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane {

struct FaithfulScriptConversion {
    ScriptConversion counts;
    std::vector<std::string> unwrittenFiles;  // paths as messages name them, in order
};

// The folder `scriptPath` lies in, where its resource files are looked up first.
std::string ScriptFolderOf(std::string_view scriptPath);

// Converts the script read from `scriptPath` into `folder`. The front end's
// diagnostics, then the conversion's, go to the sink; the files that could
// not be written are returned rather than reported, since the callers word
// that differently.
FaithfulScriptConversion ConvertScriptFaithfully(const std::string& scriptPath, std::string_view scriptBytes,
                                                 const rc::FrontEndOptions& frontEnd,
                                                 std::optional<rc::LanguageId> language, rc::SourceFiles& files,
                                                 OutputFolder& folder, ConversionSink& sink,
                                                 bool absolutePlacement = false);

}  // namespace morvane
