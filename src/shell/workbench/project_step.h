// A Visual Studio project file as the input of File > Open: its resource
// scripts, with the definitions and include folders of its first
// configuration, converted faithfully into one project, as the command line
// converts one.
#pragma once

#include <optional>
#include <string>

#include "model/conversion_sink.h"
#include "output/output_folder.h"
#include "pipeline/convert_script.h"
#include "pipeline/faithful_request.h"
#include "rc/visual_studio_project.h"

namespace morvane {

// The project file as read, and its scripts read from its first configuration.
struct ProjectScripts {
    rc::VisualStudioProject project;
    RequestScripts read;
};

// Nothing when the project file cannot be read.
std::optional<ProjectScripts> ReadProjectScripts(const std::string& projectPath, rc::SourceFiles& files);

// The scripts File > Open converted for `inputPath`, read again: the script
// itself, or a project's scripts as ReadProjectScripts reads them.
RequestScripts ReadInputScripts(const std::string& inputPath, rc::SourceFiles& files);

ScriptConversion ConvertFaithfulProject(const std::string& projectPath, OutputFolder& folder, ConversionSink& sink);

}  // namespace morvane
