/*
 * Copies arrays of ready-made text into an output file piece by piece, adding no separators, so
 * each text has to carry its own line end.
 */
#include "project/fixed_text_file.h"

namespace morvane {

void WriteTexts(OutputFile& file, std::span<const std::string_view> texts)
{
    for (const std::string_view text : texts) {
        file.Write(text);
    }
}

void WriteFixedTextFile(OutputTarget& target, std::string_view baseName, std::string_view extension,
                        std::span<const std::string_view> texts)
{
    OutputFile file(target, baseName, extension);
    if (!file.IsOpen()) {
        return;
    }
    WriteTexts(file, texts);
    file.Close();
}

}  // namespace morvane
