#include "workbench/project_step.h"

#include <optional>
#include <string_view>
#include <utility>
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
    const FaithfulRequest request = FaithfulRequestForProject(*project);
    FaithfulRequest readable = request;
    readable.scripts.clear();
    std::vector<std::string> scripts;
    for (const FaithfulScript& script : request.scripts) {
        std::optional<std::string> bytes = files.Read(script.path);
        if (!bytes) {
            sink.SendDiagnostic(projectPath + ": warning: resource script '" + script.path +
                                "' cannot be read; it is left out\n");
            continue;
        }
        readable.scripts.push_back(script);
        scripts.push_back(std::move(*bytes));
    }
    if (readable.scripts.empty()) {
        return {.faithfulOutcome = FaithfulOutcome::NotAScript,
                .firstError =
                    "it lists no resource script (ResourceCompile) that can be read in " + project->configuration};
    }
    return ConvertFaithfulScript(readable, std::vector<std::string_view>(scripts.begin(), scripts.end()), folder, sink);
}

}  // namespace morvane
