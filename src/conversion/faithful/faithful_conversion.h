// One faithful conversion: from the front end's records to the files of a
// Qt Widgets project (forms, classes, main window, CMake and qmake projects,
// the application parts and a report), handed one by one to a FileSink.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/output_folder.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

// Where the finished files go: the output folder in production, memory in tests.
class FileSink {
public:
    virtual ~FileSink() = default;
    // False when the file could not be written; `name` is a plain file name.
    // Binary files (copied pictures) are written byte for byte, text files
    // with the platform's line ends.
    virtual bool Write(const std::string& name, std::string_view contents, bool binary) = 0;
    // A text file written piece by piece, for one too large to hold whole
    // (the report). Never null; its Close() tells whether it was written. By
    // default the pieces are gathered and handed to Write on Close().
    virtual std::unique_ptr<OutputStream> CreateText(const std::string& name);
};

struct FaithfulOptions {
    std::string projectName;                 // from the script's file name; made an identifier here
    std::string scriptFolder;                // where resource files are looked up first
    std::vector<std::string> includeDirs;    // -I
    std::optional<rc::LanguageId> language;  // --language
    bool absolutePlacement = false;          // --absolute: Windows' rectangles, no layouts
};

struct FaithfulResult {
    int dialogs = 0;                          // forms written
    int failedFiles = 0;                      // files the sink could not write
    std::vector<rc::Diagnostic> diagnostics;  // of the conversion and the application parts
};

FaithfulResult ConvertFaithfully(const rc::ScriptRecords& records, const FaithfulOptions& options,
                                 rc::SourceFiles& files, FileSink& sink);

// --language's value: a number ("1041", "0x411") or a primary and a sub
// language, each a number or a LANG_/SUBLANG_ name ("LANG_JAPANESE,
// SUBLANG_DEFAULT", "17,1"); nothing when it is neither.
std::optional<rc::LanguageId> ParseLanguage(std::string_view text);

// The project's name from the script's file name: its stem as an identifier.
std::string ProjectNameFor(std::string_view scriptPath);

}  // namespace morvane::faithful
