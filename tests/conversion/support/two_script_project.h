// A Visual Studio project of two resource scripts, each with a header of its
// own folder: the second names IDD_ABOUT again, and the project's definition
// lets in a dialog of its own (IDD_TOOLS, whose body each test gives).
#pragma once

#include <string>

namespace morvane::test {

inline constexpr char kTwoScriptProject[] =
    "<Project><ItemDefinitionGroup><ResourceCompile>"
    "<PreprocessorDefinitions>WITH_TOOLS;%(PreprocessorDefinitions)</PreprocessorDefinitions>"
    "</ResourceCompile></ItemDefinitionGroup>"
    "<ItemGroup><ResourceCompile Include=\"app.rc\" /><ResourceCompile Include=\"tools\\tools.rc\" /></ItemGroup>"
    "</Project>\n";
inline constexpr char kTwoScriptAppScript[] =
    "#include \"resource.h\"\n"
    "IDD_ABOUT DIALOGEX 0, 0, 100, 50\nBEGIN\n    LTEXT \"about\", IDC_TEXT, 1, 1, 50, 8\nEND\n";
inline constexpr char kTwoScriptAppHeader[] = "#define IDC_TEXT 1001\n";
inline constexpr char kTwoScriptToolsHeader[] = "#define IDC_GAUGE 2001\n";

// tools/tools.rc, IDD_TOOLS holding `toolsControls` (statements, one a line).
inline std::string TwoScriptToolsScript(const std::string& toolsControls)
{
    return "#include \"resource.h\"\n"
           "IDD_ABOUT DIALOGEX 0, 0, 100, 50\nBEGIN\n    LTEXT \"about tools\", IDC_GAUGE, 1, 1, 50, 8\nEND\n"
           "#ifdef WITH_TOOLS\n"
           "IDD_TOOLS DIALOGEX 0, 0, 100, 50\nBEGIN\n" +
           toolsControls + "END\n#endif\n";
}

}  // namespace morvane::test
