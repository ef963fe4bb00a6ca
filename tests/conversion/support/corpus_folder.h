// The folder of real resource scripts the corpus tests convert, as CMake hands
// it over (MORVANE_CORPUS_DIR), and what a test says when it is missing.
#pragma once

#include <filesystem>
#include <string>

namespace morvane::test {

inline std::filesystem::path CorpusFolder()
{
    return std::filesystem::path(MORVANE_CORPUS_DIR).lexically_normal();
}

inline std::string MissingCorpusMessage()
{
    return "no corpus at " + CorpusFolder().string() + " (configure with -DMORVANE_CORPUS_DIR=<folder>)";
}

}  // namespace morvane::test
