// Writes a generated benchmark script: generate_script DIALOGS OUTPUT.rc
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "script_generator.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate_script DIALOGS OUTPUT.rc\n");
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << morvane::bench::GenerateScript(std::atoi(argv[1]));
    return out.good() ? 0 : 1;
}
