// A Visual Studio project file as the input of File > Open: its resource
// scripts, with the definitions and include folders of its first
// configuration, converted faithfully into one project, as the command line
// converts one.
#pragma once

#include <string>

#include "model/conversion_sink.h"
#include "output/output_folder.h"
#include "pipeline/convert_script.h"

namespace morvane {

ScriptConversion ConvertFaithfulProject(const std::string& projectPath, OutputFolder& folder, ConversionSink& sink);

}  // namespace morvane
