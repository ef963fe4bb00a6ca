/*
 * Derives the output drive, the output directory and the project name from the chosen paths by
 * plain text handling, without consulting the file system.
 */
#include "command/output_location.h"

namespace morvane {
namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string WithFolderSeparator(std::string_view folder)
{
    std::string result(folder);
    result += kFolderSeparator;
    return result;
}

OutputLocation SplitOutputFolder(std::string_view folder)
{
    // "C:\out\" gives "C:" and "\out\". A network path such as "\\server\share\" has no drive
    // letter and goes whole into the directory.
    if (folder.size() >= 2 && IsAsciiLetter(folder[0]) && folder[1] == ':') {
        return {std::string(folder.substr(0, 2)), std::string(folder.substr(2))};
    }
    return {std::string(), std::string(folder)};
}

std::string ProjectNameOf(std::string_view inputPath)
{
    const std::size_t lastSeparator = inputPath.find_last_of(kFolderSeparators);
    std::string_view fileName =
        lastSeparator == std::string_view::npos ? inputPath : inputPath.substr(lastSeparator + 1);
    // Searched only in the file name, so a point in a folder name does not cut the path.
    const std::size_t lastPoint = fileName.rfind('.');
    if (lastPoint != std::string_view::npos) {
        fileName = fileName.substr(0, lastPoint);
    }
    return std::string(fileName);
}

}  // namespace morvane
