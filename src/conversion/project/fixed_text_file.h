// Output files whose whole content is fixed: the same lines in every
// generated project, nothing taken from the script.
#pragma once

#include <span>
#include <string_view>

#include "output/output_file.h"

namespace morvane {

// Writes the texts in order, as they stand, into an open file.
void WriteTexts(OutputFile& file, std::span<const std::string_view> texts);

// Writes the texts in order into drive + directory + baseName + extension.
// A file that cannot be opened is reported and nothing is written.
void WriteFixedTextFile(OutputTarget& target, std::string_view baseName, std::string_view extension,
                        std::span<const std::string_view> texts);

}  // namespace morvane
