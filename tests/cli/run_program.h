// Runs a program in a given working folder and captures its standard output,
// standard error and exit status. The one POSIX-only file of the CLI tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::test {

struct ProgramRun {
    int exitStatus = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder);

}  // namespace morvane::test
