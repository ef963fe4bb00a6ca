// One faithful conversion: from the front end's records to the files of a
// Qt Widgets project (forms, classes, main window, CMake and qmake projects,
// the application parts and a report), written into an output folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/output_folder.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

struct FaithfulOptions {
    std::string projectName;                 // an identifier
    std::string scriptFolder;                // where resource files are looked up first
    std::vector<std::string> includeDirs;    // -I
    std::optional<rc::LanguageId> language;  // --language
    std::string menuName;                    // --menu
};

struct FaithfulResult {
    int dialogs = 0;                          // forms written
    std::vector<std::string> unwrittenFiles;  // paths as messages name them, in order
    std::vector<rc::Diagnostic> diagnostics;  // of the conversion and the application parts
};

FaithfulResult ConvertFaithfully(const rc::ScriptRecords& records, const FaithfulOptions& options,
                                 rc::SourceFiles& files, OutputFolder& folder);

}  // namespace morvane::faithful
