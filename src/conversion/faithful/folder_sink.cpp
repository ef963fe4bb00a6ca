#include "faithful/folder_sink.h"

namespace morvane::faithful {

bool FolderSink::Write(const std::string& name, std::string_view contents, bool binary)
{
    if (WriteWholeFile(folder_, name, contents, binary ? FileMode::Binary : FileMode::Text)) {
        return true;
    }
    failed_.push_back(folder_.PathOf(name));
    return false;
}

}  // namespace morvane::faithful
