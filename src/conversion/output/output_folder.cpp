/*
 * Composes the paths of output files and turns down unsafe names before WriteWholeFile asks the
 * folder to create anything.
 */
#include "output/output_folder.h"

#include <utility>

namespace morvane {

OutputFolder::OutputFolder(std::string drive, std::string directory)
    : drive_(std::move(drive)), directory_(std::move(directory))
{
}

std::string OutputFolder::PathOf(std::string_view fileName) const
{
    std::string path;
    if (!drive_.empty()) {
        // Only the first character counts, so "C" and "C:" both give "C:".
        path += drive_.front();
        path += ':';
    }
    path += directory_;
    // Drive "C" with an empty directory gives "C:/a.ui"; with both empty the name stays relative.
    if (!path.empty() && path.back() != '/' && path.back() != '\\') {
        path += '/';
    }
    path += fileName;
    return path;
}

bool IsUnsafeFileName(std::string_view fileName)
{
    return fileName.empty() || fileName.front() == '.' || fileName.find_first_of("/\\:") != std::string_view::npos;
}

bool WriteWholeFile(OutputFolder& folder, const std::string& fileName, std::string_view contents, FileMode mode)
{
    if (IsUnsafeFileName(fileName)) {
        return false;
    }
    const std::unique_ptr<OutputStream> stream =
        mode == FileMode::Binary ? folder.CreateBinary(fileName) : folder.Create(fileName);
    if (!stream) {
        return false;
    }
    stream->Write(contents);
    // Write returns nothing, so a failed write shows up only in the result of Close.
    return stream->Close();
}

}  // namespace morvane
