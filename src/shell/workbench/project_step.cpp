#include "workbench/project_step.h"

#include <optional>
#include <string_view>
#include <vector>

#include "pipeline/faithful_request.h"
#include "rc/disk_source_files.h"
#include "rc/visual_studio_project.h"
#include "workbench/faithful_step.h"

namespace morvane {

ScriptConversion ConvertFaithfulProject(const std::string& projectPath, OutputFolder& folder, ConversionSink& sink)
{
    rc::DiskSourceFiles files;
    const std::optional<rc::VisualStudioProject> project = rc::ReadVisualStudioProject(projectPath, {}, files);
    // Nothing to convert is said as a failure, by the run's closing words, not as "Done".
    if (!project)
        return {.faithfulOutcome = FaithfulOutcome::NotAScript, .firstError = "the project file cannot be read"};
    for (const std::string& problem : project->problems)
        sink.SendDiagnostic(projectPath + ": warning: " + problem + "\n");

    // A project may list scripts its build makes or its tree lacks: those are left out, with a word.
    const RequestScripts read = ReadRequestScripts(FaithfulRequestForProject(*project), files);
    for (const std::string& path : read.unreadable)
        sink.SendDiagnostic(ScriptLeftOutWarning(projectPath, path));
    if (read.readable.scripts.empty()) {
        return {.faithfulOutcome = FaithfulOutcome::NotAScript,
                .firstError =
                    "it lists no resource script (ResourceCompile) that can be read in " + project->configuration};
    }
    return ConvertFaithfulScript(read.readable, std::vector<std::string_view>(read.bytes.begin(), read.bytes.end()),
                                 folder, sink);
}

}  // namespace morvane
