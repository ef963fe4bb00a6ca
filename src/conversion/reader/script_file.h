// Reading an input script from disk: its bytes as they stand, for the reader
// to decode.
#pragma once

#include <string>

namespace morvane {

// Appends the bytes of the file at path (UTF-8 path text) to bytes. False
// when the file cannot be read (missing, a folder, unreadable); nothing is
// reported.
bool ReadScriptFile(const std::string& path, std::string& bytes);

}  // namespace morvane
