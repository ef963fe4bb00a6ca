// The preprocessor: include search, the built-in Windows headers, C lines in
// headers, conditionals, and every bound on the work hostile input can cause.
#include <gtest/gtest.h>

#include "front_end_test_support.h"

namespace morvane::rc {
namespace {

// Flattens the string table into one line, "id=text;" for each entry in record order, so a single
// comparison checks ids, texts, order and the absence of extra entries. Two entries 1 "a" and 2
// "b" give "1=a;2=b;", and an empty table gives an empty string.
std::string Strings(const ScriptRecords& records)
{
    std::string text;
    for (const StringEntry& entry : records.strings) {
        text += std::to_string(entry.id) + "=" + entry.text + ";";
    }
    return text;
}

// Each candidate header defines the same name with a different text, so the string that comes out
// tells which file was read. b.h is asked for by sub/a.h, so sub/b.h wins over the one beside the
// script. c.h is not in sub, so the search moves on to inc and stops there before it reaches the
// script folder.
TEST(PreprocessorTest, QuotedIncludesSearchTheIncludingFolderThenIncludeDirsThenTheScriptFolder)
{
    FrontEndOptions options;
    options.includeDirs = {"inc"};
    const ScriptRecords records = test::Read("#include \"sub/a.h\"\nSTRINGTABLE { 1 WHERE_A 2 WHERE_B 3 WHERE_C }",
                                             {
                                                 {"sub/a.h", "#define WHERE_A \"a\"\n#include \"b.h\"\n"},
                                                 {"sub/b.h", "#define WHERE_B \"sub\"\n#include \"c.h\"\n"},
                                                 {"b.h", "#define WHERE_B \"script folder\"\n"},
                                                 {"inc/c.h", "#define WHERE_C \"include dir\"\n"},
                                                 {"c.h", "#define WHERE_C \"script folder\"\n"},
                                             },
                                             options);
    EXPECT_EQ("1=a;2=sub;3=include dir;", Strings(records)) << test::Diagnostics(records);
    // The files are listed in the order they were opened, the script first. The losing b.h and c.h
    // must be absent, which the strings alone would not show.
    EXPECT_EQ((std::vector<std::string>{"test.rc", "sub/a.h", "sub/b.h", "inc/c.h"}), records.files);
}

// y.h does exist in the script folder, so the warning shows that the angled form passed it by. X
// still resolves from sdk/x.h, which means a failed include does not disturb what was read before
// it.
TEST(PreprocessorTest, AngledIncludesSearchOnlyIncludeDirs)
{
    FrontEndOptions options;
    options.includeDirs = {"sdk"};
    const ScriptRecords records =
        test::Read("#include <x.h>\n#include <y.h>\nSTRINGTABLE { 1 X }",
                   {{"sdk/x.h", "#define X \"sdk\"\n"}, {"y.h", "#define X \"no\"\n"}}, options);
    EXPECT_EQ("1=sdk;", Strings(records));
    EXPECT_EQ("test.rc:2:1: warning: cannot open include file 'y.h'; the names defined only there stay undefined\n",
              test::Diagnostics(records));
}

TEST(PreprocessorTest, AMissingIncludeSaysWhatIsLost)
{
    // The built-in definitions stand for the Windows and MFC headers only.
    const struct {
        const char* include;
        const char* diagnostics;
    } cases[] = {
        {"resource.h",
         "test.rc:1:1: warning: cannot open include file 'resource.h'; the names defined only there stay "
         "undefined\n"},
        {"res\\otherids.h",
         "test.rc:1:1: warning: cannot open include file 'res\\otherids.h'; the names defined only there stay "
         "undefined\n"},
        {"afxres.rc",
         "test.rc:1:1: warning: cannot open include file 'afxres.rc'; the resources it holds are left out\n"},
        {"res\\app.rc2",
         "test.rc:1:1: warning: cannot open include file 'res\\app.rc2'; the resources it holds are left out\n"},
        {"afxres.h", ""},
        {"WinUser.h", ""},
    };
    for (const auto& c : cases) {
        const ScriptRecords records =
            test::Read(std::string("#include \"") + c.include + "\"\nSTRINGTABLE { IDOK \"y\" }");
        EXPECT_EQ(c.diagnostics, test::Diagnostics(records)) << c.include;
        // IDOK comes out as 1 even in the rows whose include failed, so the built-in names do not
        // depend on a Windows header being found.
        EXPECT_EQ("1=y;", Strings(records)) << c.include;
    }
}

TEST(PreprocessorTest, MfcsStandardIdsAreBuiltIn)
{
    const struct {
        const char* name;
        std::uint32_t value;
    } ids[] = {
        {"ID_APPLY_NOW", 0x3021},          {"ID_WIZBACK", 0x3023},          {"ID_WIZNEXT", 0x3024},
        {"ID_WIZFINISH", 0x3025},          {"AFX_IDC_TAB_CONTROL", 0x3020}, {"ID_FILE_OPEN", 0xE101},
        {"ID_EDIT_UNDO", 0xE12B},          {"ID_APP_EXIT", 0xE141},         {"AFX_IDW_DOCKBAR_TOP", 0xE81B},
        {"AFX_IDW_DOCKBAR_FLOAT", 0xE81F}, {"AFX_IDW_SIZE_BOX", 0xEA20},    {"AFX_IDW_PANE_SAVE", 0xEA21},
    };
    for (const auto& id : ids) {
        const ScriptRecords records =
            test::Read(std::string("#include \"afxres.h\"\nSTRINGTABLE { ") + id.name + " \"x\" }");
        // The count is asserted before the entry is indexed; a name that produced no entry would
        // otherwise read past the end of the vector.
        ASSERT_EQ(1u, records.strings.size()) << id.name;
        EXPECT_EQ(id.value, records.strings[0].id) << id.name;
        EXPECT_TRUE(records.diagnostics.empty()) << test::Diagnostics(records);
    }
}

TEST(PreprocessorTest, WindowsHeadersStandInSilentlyAndHeadersOnDiskWin)
{
    // WS_CHILD is 0x40000000, whose low 16 bits are zero, so it appears here as id 0. An undefined
    // name would also be taken as 0, but with a warning, and the check for empty diagnostics rules
    // that out.
    const ScriptRecords builtIn = test::Read("#include <windows.h>\nSTRINGTABLE { WS_CHILD \"x\" IDOK \"y\" }");
    EXPECT_EQ("0=x;1=y;", Strings(builtIn));
    EXPECT_TRUE(builtIn.diagnostics.empty()) << test::Diagnostics(builtIn);
    const ScriptRecords own =
        test::Read("#include <windows.h>\nSTRINGTABLE { IDOK \"y\" }", {{"windows.h", "#define IDOK 7\n"}});
    EXPECT_EQ("1=y;", Strings(own)) << "angled includes do not look in the script's folder";
    const ScriptRecords quoted =
        test::Read("#include \"windows.h\"\nSTRINGTABLE { IDOK \"y\" }", {{"windows.h", "#define IDOK 7\n"}});
    // The quoted form does look beside the script, so the 7 from the supplied header replaces the
    // built-in 1.
    EXPECT_EQ("7=y;", Strings(quoted));
}

// The #define sits between declarations on purpose: skipping C lines must not swallow the
// directive that follows them, and the braces of the typedef and of extern "C" must not leak into
// the script.
TEST(PreprocessorTest, CLinesInHeadersAreSkipped)
{
    const ScriptRecords records =
        test::Read("#include \"decl.h\"\nSTRINGTABLE { ID \"x\" }", {{"decl.h",
                                                                      "typedef struct { int a; } S;\nint f(void);\n"
                                                                      "#define ID 5\nextern \"C\" { void g(); }\n"}});
    EXPECT_EQ("5=x;", Strings(records));
    EXPECT_TRUE(records.diagnostics.empty()) << test::Diagnostics(records);
}

TEST(PreprocessorTest, CommandLineDefinesAndUndefines)
{
    FrontEndOptions options;
    // A has no value and is only tested with defined(). B is kept as an expression and evaluated
    // where it is used, giving id 42. C is both defined and undefined, and the undefine wins.
    options.defines = {"A", "B=40+2", "C=1"};
    options.undefines = {"C", "WIN32"};
    // The condition holds only if all five parts do. Undefining WIN32 must leave _WIN32 alone, and
    // RC_INVOKED has to be predefined with a value other than zero, since it is used without
    // defined().
    const ScriptRecords records = test::Read(
        "#if defined(A) && !defined(C) && !defined(WIN32) && defined(_WIN32) && RC_INVOKED\n"
        "STRINGTABLE { B \"yes\" }\n#endif\n",
        {}, options);
    EXPECT_EQ("42=yes;", Strings(records)) << test::Diagnostics(records);
}

TEST(PreprocessorTest, ErrorDirectiveIsReportedAndTheRunGoesOn)
{
    const ScriptRecords records = test::Read("#error not for this build\nSTRINGTABLE { 1 \"x\" }");
    EXPECT_EQ("1=x;", Strings(records));
    EXPECT_EQ("test.rc:1:1: error: #error not for this build\n", test::Diagnostics(records));
}

TEST(PreprocessorTest, LineDirectiveRenumbersAndRenames)
{
    const ScriptRecords records = test::Read("#line 100 \"orig.rc\"\nSTRINGTABLE { 1 UNKNOWN }\n");
    ASSERT_EQ(1u, records.strings.size());
    EXPECT_EQ("orig.rc:100:17: warning: 'UNKNOWN' is not defined; its name stands for the text\n",
              test::Diagnostics(records));
}

TEST(PreprocessorTest, UnbalancedConditionalsAreReported)
{
    const ScriptRecords records = test::Read("#if 1\n#else\n#else\n#endif\n#endif\n#ifdef X\n");
    EXPECT_EQ(
        "test.rc:3:1: error: #else after #else\n"
        "test.rc:5:1: error: #endif without #if\n"
        "test.rc:6:1: error: #if without #endif\n",
        test::Diagnostics(records));
}

// The outer call has its second argument on the next line. ADD inside an argument of ADD is still
// expanded, unlike a macro that names itself in its own body: (1 + 2) + (3 + 4) gives 10.
TEST(PreprocessorTest, MacroCallsSpanLinesAndNestSameMacro)
{
    const ScriptRecords records =
        test::Read("#define ADD(a, b) ((a) + (b))\nSTRINGTABLE { ADD(ADD(1, 2),\n ADD(3, 4)) \"x\" }");
    EXPECT_EQ("10=x;", Strings(records)) << test::Diagnostics(records);
}

TEST(PreprocessorTest, SelfReferenceDoesNotLoop)
{
    // A name met again during its own expansion is left as it stands. X becomes X + 1 with the
    // inner X taken as 0, so the id is 1; Y goes to Z and back to Y, which gives 0. The warnings
    // point at the use in the script, not at the #define.
    const ScriptRecords records = test::Read(
        "#define X X + 1\n#define Y Z\n#define Z Y\nSTRINGTABLE { X \"a\" }\n"
        "STRINGTABLE { Y \"b\" }");
    EXPECT_EQ(
        "test.rc:4:15: warning: 'X' is not defined; taken as 0\n"
        "test.rc:5:15: warning: 'Y' is not defined; taken as 0\n",
        test::Diagnostics(records));
    EXPECT_EQ("1=a;0=b;", Strings(records));
}

// ---- limits ----

TEST(PreprocessorLimitsTest, IncludeCycleIsAnErrorNotAHang)
{
    const ScriptRecords records = test::Read("#include \"a.h\"\nSTRINGTABLE { 1 \"after\" }",
                                             {{"a.h", "#include \"b.h\"\n"}, {"b.h", "#include \"a.h\"\n"}});
    EXPECT_EQ("1=after;", Strings(records));
    EXPECT_EQ("b.h:1:1: error: #include cycle: 'a.h' is already being read\n", test::Diagnostics(records));
}

TEST(PreprocessorLimitsTest, IncludeDepthIsBounded)
{
    std::map<std::string, std::string> headers;
    // The chain is longer than the limit of 32 open files. The script is the first, h0.h the
    // second and h30.h the 32nd, so h31.h is the first one refused. The missing h40.h is not
    // reached.
    for (int i = 0; i < 40; ++i) {
        headers["h" + std::to_string(i) + ".h"] = "#include \"h" + std::to_string(i + 1) + ".h\"\n";
    }
    const ScriptRecords records = test::Read("#include \"h0.h\"\nSTRINGTABLE { 1 \"after\" }", headers);
    EXPECT_EQ("1=after;", Strings(records));
    EXPECT_EQ("h30.h:1:1: error: #include nested too deeply (more than 32 files); 'h31.h' is not read\n",
              test::Diagnostics(records));
}

TEST(PreprocessorLimitsTest, MacroExpansionDepthIsBounded)
{
    std::string script;
    // M0 leads to M1 and so on up to M300, a chain without any cycle, so the guard against
    // self-reference cannot end it and the depth limit has to.
    for (int i = 0; i < 300; ++i) {
        script += "#define M" + std::to_string(i) + " M" + std::to_string(i + 1) + "\n";
    }
    script += "STRINGTABLE {\nM0 \"deep\"\n2 \"after\"\n}";
    const ScriptRecords records = test::Read(script);
    EXPECT_NE(std::string::npos, test::Diagnostics(records).find("error: macro expansion nested too deeply"));
    // The result is searched rather than compared whole, which leaves open what becomes of the
    // entry whose expansion was cut short. What matters is that the next entry survives.
    EXPECT_NE(std::string::npos, Strings(records).find("2=after;"));
}

TEST(PreprocessorLimitsTest, MacroExpansionSizeIsBounded)
{
    // Each level doubles: 2^30 tokens if nothing stopped it.
    std::string script = "#define L0 1\n";
    // L1 gives two tokens, L2 four and L3 eight. Only 30 levels are nested, so the growth in size
    // is what has to be caught here.
    for (int i = 1; i <= 30; ++i) {
        script += "#define L" + std::to_string(i) + " L" + std::to_string(i - 1) + " L" + std::to_string(i - 1) + "\n";
    }
    script += "STRINGTABLE {\nL30 \"big\"\n2 \"after\"\n}";
    const ScriptRecords records = test::Read(script);
    EXPECT_NE(std::string::npos, test::Diagnostics(records).find("error: macro expansion too large"));
    EXPECT_NE(std::string::npos, Strings(records).find("2=after;"));
}

TEST(PreprocessorLimitsTest, ConditionExpressionDepthIsBounded)
{
    const std::string deep = std::string(5000, '(') + "1" + std::string(5000, ')');
    const ScriptRecords records = test::Read("#if " + deep +
                                             "\nSTRINGTABLE { 1 \"in\" }\n#endif\n"
                                             "STRINGTABLE { 2 \"after\" }");
    // "in" is missing although the expression would come to 1: a condition that cannot be
    // evaluated counts as false. The exact diagnostics also show one error for the whole
    // expression, not one for each parenthesis.
    EXPECT_EQ("2=after;", Strings(records));
    EXPECT_EQ("test.rc:1:1: error: #if expression nested too deeply\n", test::Diagnostics(records));
}

TEST(PreprocessorLimitsTest, ResourceExpressionDepthIsBounded)
{
    // The same nesting as in the #if test, now as a string id, which has a message of its own. The
    // next entry stands on its own line and must still be read.
    const std::string deep = std::string(5000, '(') + "1" + std::string(5000, ')');
    const ScriptRecords records = test::Read("STRINGTABLE {\n" + deep + " \"in\"\n2 \"after\"\n}");
    EXPECT_NE(std::string::npos, test::Diagnostics(records).find("error: expression nested too deeply"));
    EXPECT_NE(std::string::npos, Strings(records).find("2=after;"));
}

}  // namespace
}  // namespace morvane::rc
