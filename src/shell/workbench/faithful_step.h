// The faithful conversion as one step of File > Open: the request's scripts
// (their bytes in the same order) converted into the output folder;
// diagnostics go to the sink as file:line lines, the files not written to it
// as one message, and what it made of the scripts (no dialog in them, or no
// script at all) in its result.
#pragma once

#include <string_view>
#include <vector>

#include "model/conversion_sink.h"
#include "output/output_folder.h"
#include "pipeline/convert_script.h"
#include "pipeline/faithful_request.h"

namespace morvane {

ScriptConversion ConvertFaithfulScript(const FaithfulRequest& request, const std::vector<std::string_view>& scripts,
                                       OutputFolder& folder, ConversionSink& sink);

}  // namespace morvane
