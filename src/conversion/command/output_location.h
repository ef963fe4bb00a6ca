// The three texts every output path of a run is composed from: the output
// drive, the output directory (the chosen folder with one separator
// appended) and the project name taken from the input script's file name.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The platform's folder separator, the one the run appends to the chosen
// output folder. Windows also accepts '/' inside a path; elsewhere '\' is an
// ordinary character of a file name.
#ifdef _WIN32
inline constexpr char kFolderSeparator = '\\';
inline constexpr std::string_view kFolderSeparators = "\\/";
#else
inline constexpr char kFolderSeparator = '/';
inline constexpr std::string_view kFolderSeparators = "/";
#endif

struct OutputLocation {
    std::string drive;      // "X:" when the folder starts with a letter and a colon, else empty
    std::string directory;  // the rest of the folder, ending with a separator
};

// The folder with one separator appended, always: a root such as "C:\" thus
// ends with two.
std::string WithFolderSeparator(std::string_view folder);

// Splits an output folder (already ending with a separator) into drive and
// directory.
OutputLocation SplitOutputFolder(std::string_view folder);

// The input's file name (after the last separator) up to its last point:
// "My.App.rc" gives "My.App", ".rc" gives an empty name, "Demo" stays "Demo".
std::string ProjectNameOf(std::string_view inputPath);

}  // namespace morvane
