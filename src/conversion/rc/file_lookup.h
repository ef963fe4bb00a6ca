// Finds a file as Windows would: `\` and `/` both separate folders, and a
// name that is not there as written matches one that differs only in letter
// case, component by component (the sources assume a file system that
// ignores case). Reads only through SourceFiles.
#pragma once

#include <optional>
#include <string>

#include "rc/front_end.h"

namespace morvane::rc {

struct FoundFile {
    std::string path;  // as found, with `/`; differs from the request only in case and slashes
    std::string bytes;
    bool caseDiffers = false;  // a component was matched without regard to case
};

// `path` as written in a script (either slash, doubled slashes allowed).
std::optional<FoundFile> FindFile(SourceFiles& files, const std::string& path);

// `path` with `/` for `\` and no doubled slashes.
std::string ForwardSlashes(const std::string& path);

// The note for a file found under another letter case.
std::string CaseNote(const std::string& written, const std::string& found);

}  // namespace morvane::rc
