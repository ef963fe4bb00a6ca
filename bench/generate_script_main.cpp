// Writes a generated benchmark script and the resource.h it includes, beside
// it: generate_script DIALOGS OUTPUT.rc
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "script_generator.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate_script DIALOGS OUTPUT.rc\n");
        return 2;
    }
    const std::filesystem::path script(argv[2]);
    std::ofstream out(script, std::ios::binary);
    out << morvane::bench::GenerateScript(std::atoi(argv[1]));
    std::ofstream header(script.parent_path() / "resource.h", std::ios::binary);
    header << morvane::bench::GeneratedResourceHeader();
    return out.good() && header.good() ? 0 : 1;
}
