/*
 * Turns the input path of File > Open into the resource scripts behind it and converts a whole
 * project's scripts in one go. A project file is parsed, its request is built from the parsed
 * project, and the scripts that request names are read through the given source files.
 * ConvertFaithfulProject reads from disk, sends a warning for what had to be left out, and hands
 * the rest to ConvertFaithfulScript.
 */
#include "workbench/project_step.h"

#include <string_view>
#include <utility>
#include <vector>

#include "rc/disk_source_files.h"
#include "workbench/faithful_step.h"

namespace morvane {

std::optional<ProjectScripts> ReadProjectScripts(const std::string& projectPath, rc::SourceFiles& files)
{
    std::optional<rc::VisualStudioProject> project = rc::ReadVisualStudioProject(projectPath, {}, files);
    if (!project)
        return std::nullopt;
    // The request is built while `project` is still whole; the return below moves out of it.
    RequestScripts read = ReadRequestScripts(FaithfulRequestForProject(*project), files);
    return ProjectScripts{std::move(*project), std::move(read)};
}

RequestScripts ReadInputScripts(const std::string& inputPath, rc::SourceFiles& files)
{
    if (!rc::IsVisualStudioProjectPath(inputPath))
        return ReadRequestScripts(FaithfulRequestFor(inputPath), files);
    std::optional<ProjectScripts> project = ReadProjectScripts(inputPath, files);
    // A project file that cannot be read gives empty scripts here, with no message.
    return project ? std::move(project->read) : RequestScripts{};
}

ScriptConversion ConvertFaithfulProject(const std::string& projectPath, OutputFolder& folder, ConversionSink& sink)
{
    rc::DiskSourceFiles files;
    const std::optional<ProjectScripts> project = ReadProjectScripts(projectPath, files);
    // Nothing to convert is said as a failure, by the run's closing words, not as "Done".
    if (!project)
        return {.faithfulOutcome = FaithfulOutcome::NotAScript, .firstError = "the project file cannot be read"};
    for (const std::string& problem : project->project.problems)
        sink.SendDiagnostic(projectPath + ": warning: " + problem + "\n");

    // A project may list scripts its build makes or its tree lacks: those are left out, with a word.
    const RequestScripts& read = project->read;
    for (const std::string& path : read.unreadable)
        sink.SendDiagnostic(ScriptLeftOutWarning(projectPath, path));
    if (read.readable.scripts.empty()) {
        return {.faithfulOutcome = FaithfulOutcome::NotAScript,
                .firstError = "it lists no resource script (ResourceCompile) that can be read in " +
                              project->project.configuration};
    }
    // The views point into read.bytes, so `project` has to outlive this call.
    return ConvertFaithfulScript(read.readable, std::vector<std::string_view>(read.bytes.begin(), read.bytes.end()),
                                 folder, sink);
}

}  // namespace morvane
