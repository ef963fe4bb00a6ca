// morvane-convert --faithful and --dump-records as a user runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

// The id comes from a header beside the script; the include of windows.h is
// served by the built-in table; the class MyClass has no Qt counterpart.
constexpr char kScript[] =
    "#include <windows.h>\n"
    "#include \"resource.h\"\n"
    "IDD_ABOUT DIALOGEX 0, 0, 120, 60\n"
    "STYLE DS_SETFONT | WS_POPUP | WS_CAPTION\n"
    "CAPTION \"About\"\n"
    "FONT 8, \"MS Shell Dlg\"\n"
    "{\n"
    "    CONTROL \"\", IDC_CUSTOM, \"MyClass\", WS_TABSTOP, 5, 5, 50, 20\n"
    "    DEFPUSHBUTTON \"OK\", IDOK, 60, 40, 50, 14\n"
    "}\n";

// Every test here works the same way: the constructor lays out a small source tree in work, the
// test adds whatever files its case needs, Run starts the program on them, and the checks look at
// the exit status, the two captured streams and the files left under work. GoogleTest builds a new
// fixture for each test, so output folder names such as out can be reused from test to test.
// Within one test the folder is shared by its runs, which is why several tests write to out2, out3
// or other names.
class FaithfulCliTest : public ::testing::Test {
protected:
    FaithfulCliTest()
    {
        // The script goes in the root and its header in inc, so the quoted include does not find
        // resource.h beside app.rc. A test that needs IDC_CUSTOM defined has to pass the folder
        // with -I, name it in a project file, or put its own header beside the script.
        WriteWholeFile(work.Path() / "app.rc", kScript);
        fs::create_directory(work.Path() / "inc");
        WriteWholeFile(work.Path() / "inc" / "resource.h", "#define IDC_CUSTOM 1001\n");
    }

    // The arguments are relative names, and the tests look for the results under work.Path(), so
    // the program has to run with that folder as its current one. The exact text checks on
    // diagnostics such as app.rc:8:5 depend on these short names too.
    ProgramRun Run(const std::vector<std::string>& arguments)
    {
        return RunProgram(MORVANE_CONVERT_PATH, arguments, work.Path());
    }

    // Being a member, it is built before the constructor body runs, so the body can already write
    // files into it.
    ScratchFolder work;
};

// The first bytes of an executable: no resource script.
constexpr char kElfStart[] =
    "\x7f"
    "ELF\x02\x01\x01\0\0\0\x03\0>\0";

TEST_F(FaithfulCliTest, ConvertsWithDiagnosticsAsFileLine)
{
    const ProgramRun run = Run({"--faithful", "-I", "inc", "app.rc", "out"});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "Done\n1 dialogs converted\n");
    EXPECT_NE(run.err.find("app.rc:8:5: warning: window class \"MyClass\" has no Qt counterpart"), std::string::npos)
        << run.err;
    // The form keeps the dialog id's capitals, while the source files made for the dialog and for
    // the custom class are in lower case. The comparison matters on a file system that tells case
    // apart.
    for (const char* name : {"IDD_ABOUT.ui", "idd_about.h", "idd_about.cpp", "myclass.h", "CMakeLists.txt", "app.pro",
                             "main.cpp", "mainwindow.cpp", "mainwindow.h", "app_conversion.json"}) {
        EXPECT_TRUE(fs::exists(work.Path() / "out" / name)) << name;
    }
    // The id from the -I folder names the widget.
    EXPECT_NE(ReadWholeFile(work.Path() / "out" / "IDD_ABOUT.ui").find("name=\"IDC_CUSTOM\""), std::string::npos);
}

// #include <...> finds a header beside the script, as the resource compiler
// does; --name names the project where the file name (res.rc) would not.
TEST_F(FaithfulCliTest, HeadersBesideTheScriptAndTheProjectNamed)
{
    fs::create_directory(work.Path() / "src");
    std::string script = kScript;
    // The 12 is the length of the replaced text with its two quotation marks: ten characters of
    // resource.h plus two. The rest of the include line stays as it is.
    script.replace(script.find("\"resource.h\""), 12, "<ids.h>");
    WriteWholeFile(work.Path() / "src" / "res.rc", script);
    WriteWholeFile(work.Path() / "src" / "ids.h", "#define IDC_CUSTOM 1001\n");

    // No -I is given, so the only place that has ids.h is the script's own folder, src, which is
    // not the folder the program runs in.
    const ProgramRun run = Run({"--faithful", "--quiet", "--name", "fceux", "src/res.rc", "out"});

    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(fs::exists(work.Path() / "out" / "fceux.pro"));
    EXPECT_TRUE(fs::exists(work.Path() / "out" / "fceux_conversion.json"));
    EXPECT_NE(ReadWholeFile(work.Path() / "out" / "IDD_ABOUT.ui").find("name=\"IDC_CUSTOM\""), std::string::npos);
}

TEST_F(FaithfulCliTest, FormsAreLaidOutUnlessAbsolute)
{
    // These are assertions because the forms read below exist only if both runs succeeded. Each
    // run has its own output folder, so neither form overwrites the other.
    ASSERT_EQ(Run({"--faithful", "--quiet", "-I", "inc", "app.rc", "laid"}).exitStatus, 0);
    ASSERT_EQ(Run({"--faithful", "--absolute", "--quiet", "-I", "inc", "app.rc", "placed"}).exitStatus, 0);

    const std::string laid = ReadWholeFile(work.Path() / "laid" / "IDD_ABOUT.ui");
    const std::string placed = ReadWholeFile(work.Path() / "placed" / "IDD_ABOUT.ui");
    EXPECT_NE(laid.find("<layout class="), std::string::npos) << laid;
    // Only the form itself keeps a geometry; its widgets are placed by the layout.
    auto geometries = [](const std::string& form) {
        std::size_t count = 0;
        // The search restarts one character past the last match, so each occurrence is counted
        // once and the loop ends when find gives npos. The quotation marks are part of the search
        // text, which keeps other words containing geometry out of the count.
        for (std::size_t at = form.find("\"geometry\""); at != std::string::npos;
             at = form.find("\"geometry\"", at + 1)) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(geometries(laid), 1u) << laid;
    EXPECT_EQ(placed.find("<layout"), std::string::npos) << placed;
    // Three is the form itself plus its two controls, the MyClass control and the OK button.
    // Another control in kScript would raise this count but not the count of one for the laid-out
    // form.
    EXPECT_EQ(geometries(placed), 3u) << placed;
}

TEST_F(FaithfulCliTest, QuietKeepsOnlyTheSummary)
{
    // The folder is joined to the option here, -Iinc, where the other tests pass -I and inc as two
    // arguments. Both spellings have to be accepted. The MyClass warning that this script raises
    // in a normal run is what the empty error stream shows to be silenced.
    const ProgramRun run = Run({"--faithful", "--quiet", "-Iinc", "app.rc", "out"});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Done\n1 dialogs converted\n");
}

TEST_F(FaithfulCliTest, DumpRecordsPrintsAndWritesNothing)
{
    // A dump takes no output folder: each plain argument is an input, and the records go to
    // standard output.
    const ProgramRun run = Run({"--dump-records", "--quiet", "-I", "inc", "app.rc"});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.out.find("IDD_ABOUT"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("IDC_CUSTOM"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(work.Path() / "out"));
}

// Several scripts, or a project's, are each dumped under a line naming the script.
TEST_F(FaithfulCliTest, DumpRecordsOfSeveralScriptsHeadsEach)
{
    fs::create_directory(work.Path() / "tools");
    WriteWholeFile(work.Path() / "tools" / "tools.rc", "IDD_TOOLS DIALOG 0, 0, 90, 40\nBEGIN\nEND\n");
    // The project lists three scripts relative to its own folder: one beside it, one reached
    // through a Windows backslash path to the parent folder, and one that does not exist. The dump
    // has to cover the first two and pass over the third without failing.
    WriteWholeFile(work.Path() / "tools" / "tools.vcxproj",
                   "<Project><ItemGroup><ResourceCompile Include=\"tools.rc\" />"
                   "<ResourceCompile Include=\"..\\app.rc\" /><ResourceCompile Include=\"gone.rc\" />"
                   "</ItemGroup></Project>\n");

    const ProgramRun two = Run({"--dump-records", "-I", "inc", "app.rc", "tools/tools.rc"});
    EXPECT_EQ(two.exitStatus, 0) << two.err;
    const std::size_t first = two.out.find("== app.rc ==\n");
    const std::size_t second = two.out.find("== tools/tools.rc ==\n");
    // Position 0 means nothing is printed ahead of the first heading, and the order of the
    // headings follows the order of the arguments.
    EXPECT_EQ(first, 0u) << two.out;
    // This one is an assertion because second is used as a bound below: no position is greater
    // than npos, so the later comparison would fail without saying why.
    ASSERT_NE(second, std::string::npos) << two.out;
    EXPECT_NE(two.out.find("IDC_CUSTOM"), std::string::npos) << two.out;
    EXPECT_GT(two.out.find("IDD_TOOLS"), second) << two.out;

    // No -I is passed, so resource.h is not found for app.rc. The run still has to end with status
    // 0 and list the dialog, which is why IDD_ABOUT is checked here and IDC_CUSTOM is not.
    const ProgramRun project = Run({"--dump-records", "tools/tools.vcxproj"});
    EXPECT_EQ(project.exitStatus, 0) << project.err;
    // A search with rfind from position 0 can match only at the start of the text, so this reads
    // as "begins with". The same form is used throughout these tests. Only the ends of the
    // headings are checked below, which leaves the folder part of the names open.
    EXPECT_EQ(project.out.rfind("== ", 0), 0u) << project.out;
    EXPECT_NE(project.out.find("tools.rc ==\n"), std::string::npos) << project.out;
    EXPECT_NE(project.out.find("app.rc ==\n"), std::string::npos) << project.out;
    EXPECT_NE(project.out.find("IDD_ABOUT"), std::string::npos) << project.out;
    EXPECT_NE(project.err.find("gone.rc' cannot be read; it is left out"), std::string::npos) << project.err;

    // One script named alone keeps its dump as it was, with no heading.
    EXPECT_EQ(Run({"--dump-records", "--quiet", "tools/tools.rc"}).out.rfind("tools/tools.rc:1:", 0), 0u);
}

TEST_F(FaithfulCliTest, AFileThatCannotBeWrittenGivesStatusOne)
{
    // A folder that already has the form file's name makes opening that file fail, whatever rights
    // the user running the tests has. The call creates out as well, so the program meets an output
    // folder that exists.
    fs::create_directories(work.Path() / "out" / "IDD_ABOUT.ui");

    const ProgramRun run = Run({"--faithful", "--quiet", "-I", "inc", "app.rc", "out"});

    // One line per unwritten file, printed even when quiet.
    const std::string ending = "/out/IDD_ABOUT.ui\n";
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err.rfind("Unable to open output file ", 0), 0u) << run.err;
    // This has to hold before the next line: with a shorter text the subtraction would wrap round
    // to a huge position and substr would throw.
    ASSERT_GE(run.err.size(), ending.size());
    EXPECT_EQ(run.err.substr(run.err.size() - ending.size()), ending) << run.err;
    // The start, the end and a single line break together fix the message while leaving open the
    // part of the path in front of /out. The summary on standard output still counts the dialog
    // although its form was not written.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "Done\n1 dialogs converted\n");
}

TEST_F(FaithfulCliTest, UsageErrors)
{
    const std::vector<std::vector<std::string>> cases = {
        {"-I", "inc", "app.rc", "out"},                         // front-end options need --faithful
        {"--faithful", "app.rc", "out", "-I"},                  // an option without its value
        {"--faithful", "--code-page", "abc", "app.rc", "out"},  // not a number
        {"--faithful", "--language", "Klingon", "app.rc", "out"},
        {"--faithful", "--dump-records", "app.rc"},
        {"--dump-records", "app.rc", "out"},  // "out" is taken as a second script, which is not there
        {"--name", "app", "app.rc", "out"},   // --name and --menu need --faithful, --configuration it or a dump
        {"--configuration", "Release", "app.rc", "out"},
        {"--faithful", "--name=", "app.rc", "out"},
        {"--absolute", "app.rc", "out"},  // goes with --faithful
    };
    for (const auto& arguments : cases) {
        // The trace adds the argument list to a failure's message, since every case goes through
        // the same checks.
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const ProgramRun run = Run(arguments);

        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        // Only the program's name at the start is checked, so the wording of each message may
        // change without touching this test.
        EXPECT_EQ(run.err.rfind("morvane-convert: ", 0), 0u) << run.err;
    }
}

// A binary file or an empty one is no resource script: nothing is written.
TEST_F(FaithfulCliTest, AnInputWithNoResourceWritesNothing)
{
    // The length is passed because the bytes contain zeros: built from the pointer alone, the
    // string would end after the first seven. Subtracting one drops the terminator the compiler
    // adds, not the zero written at the end of the literal.
    WriteWholeFile(work.Path() / "binary.rc", std::string(kElfStart, sizeof kElfStart - 1));
    WriteWholeFile(work.Path() / "empty.rc", "");
    for (const char* input : {"binary.rc", "empty.rc"}) {
        const ProgramRun run = Run({"--faithful", "--quiet", input, "out"});

        EXPECT_EQ(run.exitStatus, 2) << input;
        EXPECT_EQ(run.out, "") << input;
        EXPECT_NE(run.err.find("is not a resource script"), std::string::npos) << run.err;
        // The call throws for a path that does not exist, so this also requires that the run made
        // the output folder before it turned the input down. The second input then runs against
        // the folder left by the first.
        EXPECT_TRUE(fs::is_empty(work.Path() / "out")) << input;
    }
}

TEST_F(FaithfulCliTest, NoDialogIsSaidAndAnErrorGivesStatusOne)
{
    WriteWholeFile(work.Path() / "strings.rc", "STRINGTABLE\nBEGIN\n    1, \"One\"\nEND\n");
    const ProgramRun strings = Run({"--faithful", "--quiet", "strings.rc", "out"});
    EXPECT_EQ(strings.exitStatus, 0);
    // The message appears in spite of --quiet, and the status stays 0: a script without dialogs
    // gives an empty result, not a failed run.
    EXPECT_NE(strings.err.find("has no DIALOG or DIALOGEX"), std::string::npos) << strings.err;
    EXPECT_EQ(strings.out, "Done\n0 dialogs converted\n");

    WriteWholeFile(work.Path() / "broken.rc", std::string(kScript) + "#error the end\n");
    const ProgramRun broken = Run({"--faithful", "-I", "inc", "broken.rc", "out2"});
    EXPECT_EQ(broken.exitStatus, 1);
    EXPECT_NE(broken.err.find("broken.rc:11:"), std::string::npos) << broken.err;
    EXPECT_EQ(broken.out, "Done\n1 dialogs converted\n");
}

TEST_F(FaithfulCliTest, AMissingScriptStopsBeforeWriting)
{
    // The second case puts a readable script first: one missing script named on the command line
    // stops the whole run. This differs from a script listed in a project file, which is left out
    // while the others are converted. The first element spells out its type so that the loop has
    // an element type for the bare braces of the second.
    for (const std::vector<std::string>& inputs : {std::vector<std::string>{"missing.rc"}, {"app.rc", "missing.rc"}}) {
        std::vector<std::string> arguments = {"--faithful"};
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        arguments.push_back("out");
        const ProgramRun run = Run(arguments);

        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cannot read 'missing.rc'"), std::string::npos) << run.err;
        // The project would be named after the first script, so app.pro is the file the second
        // case would leave behind.
        EXPECT_FALSE(fs::exists(work.Path() / "out" / "app.pro"));
    }
}

// A project none of whose scripts can be read is a failure, said as an
// unreadable script is: nothing on standard output, status 2, nothing written.
TEST_F(FaithfulCliTest, AProjectWithNoReadableScriptFails)
{
    fs::create_directory(work.Path() / "proj");
    WriteWholeFile(work.Path() / "proj" / "gone.vcxproj",
                   "<Project><ItemGroup><ResourceCompile Include=\"made_by_build.rc\" />"
                   "<ResourceCompile Include=\"missing.rc\" /></ItemGroup></Project>\n");
    // Each error is a full line with its line break, but it is searched for within the stream,
    // because a run without --quiet also names the scripts that were left out.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--dump-records", "missing.rc"}, "morvane-convert: cannot read 'missing.rc'\n"},
        {{"--dump-records", "proj/gone.vcxproj"},
         "morvane-convert: no resource script of 'proj/gone.vcxproj' can be read\n"},
        {{"--dump-records", "--quiet", "proj/gone.vcxproj"},
         "morvane-convert: no resource script of 'proj/gone.vcxproj' can be read\n"},
        {{"--faithful", "proj/gone.vcxproj", "out"},
         "morvane-convert: no resource script of 'proj/gone.vcxproj' can be read\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const ProgramRun run = Run(c.arguments);

        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(work.Path() / "out" / "gone.pro"));
    }
    // The scripts themselves are named unless --quiet.
    const ProgramRun named = Run({"--dump-records", "proj/gone.vcxproj"});
    EXPECT_NE(named.err.find("made_by_build.rc' cannot be read; it is left out"), std::string::npos) << named.err;
    EXPECT_NE(named.err.find("missing.rc' cannot be read; it is left out"), std::string::npos) << named.err;
}

// Two scripts, each with the headers of its own folder, make one project
// named after the first; the second's IDD_ABOUT gets a form of its own, and
// its diagnostics name it.
TEST_F(FaithfulCliTest, SeveralScriptsMakeOneProject)
{
    fs::create_directory(work.Path() / "tools");
    WriteWholeFile(work.Path() / "tools" / "tools.rc",
                   "#include \"resource.h\"\n"
                   "IDD_ABOUT DIALOG 0, 0, 90, 40\nCAPTION \"Tools\"\nBEGIN\n"
                   "    CONTROL \"\", IDC_GAUGE, \"Gauge32\", WS_TABSTOP, 5, 5, 50, 20\nEND\n");
    // This header has the same name as the one in inc but defines a different id. IDC_GAUGE is
    // defined only here, and IDC_CUSTOM only in inc, so each script depends on getting its own
    // resource.h.
    WriteWholeFile(work.Path() / "tools" / "resource.h", "#define IDC_GAUGE 2001\n");

    const ProgramRun run = Run({"--faithful", "-I", "inc", "app.rc", "tools/tools.rc", "out"});

    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "Done\n2 dialogs converted\n");
    EXPECT_NE(run.err.find("app.rc:8:5: warning: window class \"MyClass\""), std::string::npos) << run.err;
    // The earlier place is given as app.rc:3, the line where kScript begins its dialog. The suffix
    // _2 goes into the form's file name, so the first script's IDD_ABOUT.ui is kept.
    EXPECT_NE(run.err.find("tools/tools.rc:2:1: warning: dialog IDD_ABOUT is also in app.rc:3; this one is "
                           "converted as IDD_ABOUT_2"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("tools/tools.rc:5:5: warning: window class \"Gauge32\""), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(work.Path() / "out" / "app.pro"));
    EXPECT_NE(ReadWholeFile(work.Path() / "out" / "IDD_ABOUT.ui").find("name=\"IDC_CUSTOM\""), std::string::npos);
    EXPECT_NE(ReadWholeFile(work.Path() / "out" / "IDD_ABOUT_2.ui").find("name=\"IDC_GAUGE\""), std::string::npos);
}

// A Visual Studio project file: its script with the project's include folder
// and definitions for the chosen configuration, the project's name naming
// the Qt project, no -I or -D by hand.
TEST_F(FaithfulCliTest, AProjectFileFillsTheRequest)
{
    fs::create_directory(work.Path() / "proj");
    std::string script = kScript;
    // The second dialog exists only where WITH_TOOLS is defined, so the number of converted
    // dialogs shows which configuration's settings were applied.
    script += "#ifdef WITH_TOOLS\nIDD_TOOLS DIALOG 0, 0, 60, 30\nBEGIN\nEND\n#endif\n";
    WriteWholeFile(work.Path() / "proj" / "app.rc", script);
    // The include folder stands in a group without a condition and applies to both configurations,
    // while WITH_TOOLS stands in a group that applies to Release|Win32 alone. The path climbs from
    // proj to the inc folder the fixture made. The item made_by_build.rc has no file behind it, so
    // each run below also leaves a script out and still ends with status 0.
    WriteWholeFile(work.Path() / "proj" / "app.vcxproj", R"xml(<?xml version="1.0" encoding="utf-8"?>
<Project DefaultTargets="Build" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup Label="ProjectConfigurations">
    <ProjectConfiguration Include="Debug|Win32"><Configuration>Debug</Configuration></ProjectConfiguration>
    <ProjectConfiguration Include="Release|Win32"><Configuration>Release</Configuration></ProjectConfiguration>
  </ItemGroup>
  <PropertyGroup Label="Globals"><ProjectName>Demo App</ProjectName></PropertyGroup>
  <ItemDefinitionGroup>
    <ResourceCompile>
      <AdditionalIncludeDirectories>$(ProjectDir)..\inc;%(AdditionalIncludeDirectories)</AdditionalIncludeDirectories>
    </ResourceCompile>
  </ItemDefinitionGroup>
  <ItemDefinitionGroup Condition="'$(Configuration)|$(Platform)'=='Release|Win32'">
    <ResourceCompile><PreprocessorDefinitions>WITH_TOOLS;%(PreprocessorDefinitions)</PreprocessorDefinitions></ResourceCompile>
  </ItemDefinitionGroup>
  <ItemGroup><ResourceCompile Include="app.rc" /><ResourceCompile Include="made_by_build.rc" /></ItemGroup>
</Project>
)xml");

    // With no --configuration the Release group does not apply, so one dialog is converted. The
    // space in the project name Demo App becomes an underscore in the file name.
    const ProgramRun debug = Run({"--faithful", "--quiet", "proj/app.vcxproj", "out"});
    EXPECT_EQ(debug.exitStatus, 0) << debug.err;
    EXPECT_EQ(debug.out, "Done\n1 dialogs converted\n");
    EXPECT_TRUE(fs::exists(work.Path() / "out" / "Demo_App.pro"));
    EXPECT_NE(ReadWholeFile(work.Path() / "out" / "IDD_ABOUT.ui").find("name=\"IDC_CUSTOM\""), std::string::npos);

    const ProgramRun release =
        Run({"--faithful", "--quiet", "--configuration", "Release|Win32", "proj/app.vcxproj", "out2"});
    EXPECT_EQ(release.exitStatus, 0) << release.err;
    EXPECT_EQ(release.out, "Done\n2 dialogs converted\n");
    EXPECT_TRUE(fs::exists(work.Path() / "out2" / "IDD_TOOLS.ui"));

    // A configuration the project does not have is answered with a warning and a conversion, not
    // with a usage error. This run leaves out --quiet so that the warning and the left-out script
    // can be read from the error stream.
    const ProgramRun unknown = Run({"--faithful", "--configuration", "Profile", "proj/app.vcxproj", "out3"});
    EXPECT_EQ(unknown.exitStatus, 0) << unknown.err;
    EXPECT_NE(unknown.err.find("proj/app.vcxproj: warning: "), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("made_by_build.rc' cannot be read; it is left out"), std::string::npos) << unknown.err;

    // A project that lists no script at all ends with status 2, the same as one whose listed
    // scripts all fail to be read.
    WriteWholeFile(work.Path() / "proj" / "empty.vcxproj", "<Project></Project>\n");
    const ProgramRun empty = Run({"--faithful", "proj/empty.vcxproj", "out4"});
    EXPECT_EQ(empty.exitStatus, 2);
    EXPECT_NE(empty.err.find("has no resource script"), std::string::npos) << empty.err;
}

}  // namespace
}  // namespace morvane::test
