/*
 * Runs one input through the default conversion, the faithful conversion and the project reader,
 * in that order. Both conversions leave their results in the caller's output, while the project
 * read's result is dropped.
 */
#include "conversion/support/fuzz_input.h"

#include <string>

#include "pipeline/convert_script_faithfully.h"
#include "rc/memory_source_files.h"
#include "rc/visual_studio_project.h"

namespace morvane::test {

void RunFuzzInput(std::string_view bytes, ConversionSink& sink, FuzzOutput& output)
{
    output.conversion = ConvertScript(bytes, "Fuzz", output.defaultFolder, sink);

    rc::MemorySourceFiles noPictures;
    ConvertRecordsFaithfully(rc::ReadScriptRecordsFromBytes(bytes), FaithfulRequestFor("fuzz.rc"), noPictures,
                             output.faithfulFolder);

    rc::MemorySourceFiles project({{"/p/app.vcxproj", std::string(bytes)},
                                   {"/p/common.props", std::string(bytes)},
                                   {"/p/app.rc", ""},
                                   {"/App.sln", ""}});
    rc::ReadVisualStudioProject("/p/app.vcxproj", "", project);
}

bool IsXmlOutput(std::string_view fileName)
{
    // The match is on the end of the name and case-sensitive: "app.pro.user" counts, "app.pro"
    // does not.
    return fileName.ends_with(".ui") || fileName.ends_with(".pro.user") || fileName.ends_with(".qrc") ||
           fileName.ends_with(".ts");
}

}  // namespace morvane::test
