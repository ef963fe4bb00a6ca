// What the fuzz target does with one input, shared with the test that
// replays its seeds and finds: the default and the faithful conversion into
// memory, and a read of the same bytes as a Visual Studio project file that
// imports itself and a .props file of the same bytes.
#pragma once

#include <string_view>

#include "output/memory_folder.h"
#include "pipeline/convert_script.h"

namespace morvane::test {

struct FuzzOutput {
    MemoryFolder defaultFolder{"/fuzz/"};
    MemoryFolder faithfulFolder{"/faithful/"};
    ScriptConversion conversion;
};

// Fills `output` in place.
void RunFuzzInput(std::string_view bytes, ConversionSink& sink, FuzzOutput& output);

// The files a conversion writes as XML: forms, settings, resources, translations.
bool IsXmlOutput(std::string_view fileName);

}  // namespace morvane::test
