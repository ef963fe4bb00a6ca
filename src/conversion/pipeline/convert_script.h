// The conversion of one script, from its bytes to the files of a Qt project:
// read the dialogs, write the mirror script, decode the style words, write
// the forms, classes and project files. The command, the fuzz target, the
// benchmark and the tests all convert through this one function.
#pragma once

#include <string>
#include <string_view>

#include "model/conversion_sink.h"
#include "output/output_folder.h"
#include "pipeline/faithful_outcome.h"

namespace morvane {

struct ScriptConversion {
    int dialogsConverted = 0;  // the dialogs whose files were written or attempted
    int failedFiles = 0;       // output files reported as not opened or not written
    // What a faithful conversion made of the script; the default one takes
    // any input as a script.
    FaithfulOutcome faithfulOutcome = FaithfulOutcome::Converted;
    std::string firstError = {};  // for NotAScript: the first error line, if there was one
};

// projectName names the project files and the mirror script. Problems are
// reported to the sink as they happen; nothing is thrown.
ScriptConversion ConvertScript(std::string_view scriptBytes, std::string_view projectName, OutputFolder& folder,
                               ConversionSink& sink);

}  // namespace morvane
