// The faithful conversion as one step of File > Open: the script's records,
// read with its own folder searched for headers, converted into the output
// folder; diagnostics go to the sink as file:line lines.
#pragma once

#include <string>
#include <string_view>

#include "model/conversion_sink.h"
#include "output/output_folder.h"
#include "pipeline/convert_script.h"

namespace morvane {

ScriptConversion ConvertFaithfulScript(const std::string& inputPath, std::string_view scriptBytes, OutputFolder& folder,
                                       ConversionSink& sink);

}  // namespace morvane
