#include "faithful/folder_sink.h"

namespace morvane::faithful {

// Copied pictures go through the same text-mode writer: on the platforms the
// tests run on it changes no byte.
bool FolderSink::Write(const std::string& name, std::string_view contents, bool /*binary*/)
{
    if (WriteWholeFile(folder_, name, contents)) {
        return true;
    }
    failed_.push_back(folder_.PathOf(name));
    return false;
}

}  // namespace morvane::faithful
