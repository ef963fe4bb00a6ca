#include "pipeline/convert_script_faithfully.h"

#include "faithful/faithful_conversion.h"

namespace morvane {
namespace {

void AddDiagnostics(const rc::ScriptRecords& records, const std::vector<rc::Diagnostic>& diagnostics,
                    FaithfulConversion& result)
{
    for (const rc::Diagnostic& diagnostic : diagnostics) {
        result.diagnostics.push_back({diagnostic.severity, rc::FormatDiagnostic(records, diagnostic)});
    }
}

}  // namespace

FaithfulConversion ConvertScriptFaithfully(const FaithfulRequest& request, std::string_view scriptBytes,
                                           rc::SourceFiles& files, OutputFolder& folder)
{
    const rc::ScriptRecords records =
        rc::ReadScriptRecords(request.scriptPath, scriptBytes, FrontEndOptionsOf(request), files);

    faithful::FaithfulOptions options;
    options.projectName = request.projectName;
    options.scriptFolder = ScriptFolderOf(request.scriptPath);
    // Resource files are looked up in the script's folder first anyway.
    for (const std::string& dir : request.includeDirs) {
        if (dir != options.scriptFolder) {
            options.includeDirs.push_back(dir);
        }
    }
    options.language = request.language;
    options.menuName = request.menuName;
    const faithful::FaithfulResult converted = faithful::ConvertFaithfully(records, options, files, folder);

    FaithfulConversion result;
    result.dialogsConverted = converted.dialogs;
    AddDiagnostics(records, records.diagnostics, result);
    AddDiagnostics(records, converted.diagnostics, result);
    result.unwrittenFiles = converted.unwrittenFiles;
    return result;
}

}  // namespace morvane
