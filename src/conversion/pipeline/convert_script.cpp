#include "pipeline/convert_script.h"

#include "model/dialog_info.h"
#include "output/output_file.h"
#include "pipeline/qt_output.h"
#include "reader/mirror_script.h"
#include "reader/script_reader.h"
#include "reader/style_flags.h"

namespace morvane {

ScriptConversion ConvertScript(std::string_view scriptBytes, std::string_view projectName, OutputFolder& folder,
                               ConversionSink& sink)
{
    DialogList dialogs;
    ReadResourceScript(scriptBytes, dialogs, sink);

    OutputTarget target{.folder = folder, .sink = sink};
    WriteMirrorScript(target, projectName, dialogs);
    DecodeControlStyles(dialogs, sink);
    WriteQtOutput(target, projectName, dialogs);

    // The writers leave exactly the accepted dialogs in the list, even when
    // they stopped early, so the count holds in every case.
    return {.dialogsConverted = static_cast<int>(dialogs.size()), .failedFiles = target.failedFiles};
}

}  // namespace morvane
