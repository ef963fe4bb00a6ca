// The resource scripts of a Visual Studio project with what MSBuild gives
// the resource compiler for them: a small project in a temporary folder, and
// the real project files of ../shared/trees.
#include "rc/visual_studio_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "rc/disk_source_files.h"
#include "rc/xml_tree.h"
#include "support/test_support.h"

namespace morvane::rc {
namespace {

// Debug|Win32 comes first and gets only the unconditional settings; Release|x64 also gets NDEBUG,
// a culture and a second script. Each definition list puts its own names before the inherited
// %(...) part, so the order of the result shows which group was applied last. The script is
// written lang\De.rc while the file on disk is de.rc, and the condition spells release in lower
// case, to exercise matching without regard to letter case.
const char* const kProject = R"xml(<?xml version="1.0" encoding="utf-8"?>
<Project DefaultTargets="Build" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup Label="ProjectConfigurations">
    <ProjectConfiguration Include="Debug|Win32"><Configuration>Debug</Configuration></ProjectConfiguration>
    <ProjectConfiguration Include="Release|x64"><Configuration>Release</Configuration></ProjectConfiguration>
  </ItemGroup>
  <PropertyGroup Label="Globals">
    <ProjectName>Demo App</ProjectName>
    <ResDir>$(ProjectDir)..\Res</ResDir>
  </PropertyGroup>
  <!-- The toolset's props exist only on Windows. -->
  <Import Project="$(VCTargetsPath)\Microsoft.Cpp.Default.props" />
  <Import Project="..\build\common.props" Condition="exists('..\build\common.props')" />
  <ItemDefinitionGroup>
    <ResourceCompile>
      <PreprocessorDefinitions>COMMON;%(PreprocessorDefinitions)</PreprocessorDefinitions>
      <AdditionalIncludeDirectories>.;$(ResDir);$(SolutionDir)include;%(AdditionalIncludeDirectories)</AdditionalIncludeDirectories>
    </ResourceCompile>
  </ItemDefinitionGroup>
  <ItemDefinitionGroup Condition="'$(Configuration)|$(Platform)'=='Release|x64'">
    <ResourceCompile>
      <PreprocessorDefinitions>NDEBUG;%(PreprocessorDefinitions)</PreprocessorDefinitions>
      <Culture>0x0407</Culture>
    </ResourceCompile>
  </ItemDefinitionGroup>
  <ItemGroup>
    <ResourceCompile Include="app.rc" />
    <ResourceCompile Include="lang\De.rc" Condition=" '$(Configuration)' == 'release' and !exists('missing.txt') ">
      <PreprocessorDefinitions>GERMAN=1;%(PreprocessorDefinitions)</PreprocessorDefinitions>
    </ResourceCompile>
  </ItemGroup>
</Project>
)xml";

// It is imported before the project's own ItemDefinitionGroup, so FROM_PROPS is already in the
// list that COMMON inherits. The property is defined and used in this file, which shows that
// properties of an import are evaluated along with its items.
const char* const kProps = R"xml(<Project>
  <PropertyGroup><CommonDefine>FROM_PROPS</CommonDefine></PropertyGroup>
  <ItemDefinitionGroup>
    <ResourceCompile>
      <PreprocessorDefinitions>$(CommonDefine);%(PreprocessorDefinitions)</PreprocessorDefinitions>
    </ResourceCompile>
  </ItemDefinitionGroup>
</Project>
)xml";

class VisualStudioProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The generic form has forward slashes on every platform, so the expected paths can be
        // built by appending "/..." and compared as plain strings.
        root_ = folder_.Path().generic_string();
        for (const auto& [file, text] :
             std::initializer_list<std::pair<const char*, const char*>>{{"proj/app.vcxproj", kProject},
                                                                        {"proj/app.rc", ""},
                                                                        {"proj/lang/de.rc", ""},
                                                                        {"build/common.props", kProps},
                                                                        {"include/ids.h", ""},
                                                                        {"App.sln", ""}}) {
            // The parent folders have to exist before the file is written. Calling this again for
            // a folder that is already there, as for proj, is not an error.
            std::filesystem::create_directories((folder_.Path() / file).parent_path());
            morvane::test::WriteWholeFile(folder_.Path() / file, text);
        }
    }

    // A member, so each test gets a folder of its own, and the files one test adds are not seen by
    // the next.
    morvane::test::ScratchFolder folder_;
    std::string root_;
};

TEST_F(VisualStudioProjectTest, TheFirstConfigurationByDefault)
{
    DiskSourceFiles files;
    // The empty configuration name asks for the default, which is the first one listed.
    const std::optional<VisualStudioProject> project = ReadVisualStudioProject(root_ + "/proj/app.vcxproj", "", files);
    ASSERT_TRUE(project.has_value());
    EXPECT_EQ(project->name, "Demo App");
    EXPECT_EQ(project->configurations, (std::vector<std::string>{"Debug|Win32", "Release|x64"}));
    EXPECT_EQ(project->configuration, "Debug|Win32");
    // The message after << is evaluated only when the check fails, that is, when there is at least
    // one problem, so front() is not called on an empty vector. The missing toolset import in the
    // project must not count as a problem.
    EXPECT_TRUE(project->problems.empty()) << project->problems.front();
    // lang\De.rc has a condition that holds only for release, so one script is left.
    ASSERT_EQ(project->scripts.size(), 1u);
    const ProjectResourceScript& script = project->scripts[0];
    EXPECT_EQ(script.path, root_ + "/proj/app.rc");
    // COMMON;%(PreprocessorDefinitions) takes in the list built by the imported file, FROM_PROPS,
    // and puts it last. Nothing was inherited before that, and the empty remainder adds no empty
    // entry.
    EXPECT_EQ(script.defines, (std::vector<std::string>{"COMMON", "FROM_PROPS"}));
    // The "." becomes the project folder and $(ResDir) expands through $(ProjectDir). The ".." in
    // it is kept as written and not folded away, and the folder is listed although the fixture
    // does not create it. $(SolutionDir) comes out as the folder that holds App.sln.
    EXPECT_EQ(script.includeDirs,
              (std::vector<std::string>{root_ + "/proj", root_ + "/proj/../Res", root_ + "/include"}));
    EXPECT_FALSE(script.culture.has_value());
}

TEST_F(VisualStudioProjectTest, AChosenConfigurationWithItsConditionsAndItemMetadata)
{
    DiskSourceFiles files;
    const std::optional<VisualStudioProject> project =
        ReadVisualStudioProject(root_ + "/proj/app.vcxproj", "release", files);
    ASSERT_TRUE(project.has_value());
    EXPECT_EQ(project->configuration, "Release|x64");
    ASSERT_EQ(project->scripts.size(), 2u);
    // The conditional group comes after the unconditional one, so NDEBUG stands in front of what
    // it inherits.
    EXPECT_EQ(project->scripts[0].defines, (std::vector<std::string>{"NDEBUG", "COMMON", "FROM_PROPS"}));
    // The culture is written in hexadecimal in the project and must be read as such.
    EXPECT_EQ(project->scripts[0].culture, std::optional<std::uint16_t>(0x0407));
    // Found as Windows finds it.
    EXPECT_EQ(project->scripts[1].path, root_ + "/proj/lang/de.rc");
    // The item's own metadata is applied last, on top of both definition groups, so GERMAN=1
    // leads. app.rc above does not have it: metadata of one item stays with that item.
    EXPECT_EQ(project->scripts[1].defines, (std::vector<std::string>{"GERMAN=1", "NDEBUG", "COMMON", "FROM_PROPS"}));
}

// A wildcard in the file name takes every file it matches, in any letter
// case; one in a folder name is not read, and says so.
TEST_F(VisualStudioProjectTest, WildcardsInAnIncludeTakeTheFilesTheyMatch)
{
    // The extension is in capitals to show that *.rc matches it; notes.txt is in the same folder
    // to show that other files are passed over.
    morvane::test::WriteWholeFile(folder_.Path() / "proj" / "lang" / "Fr.RC", "");
    morvane::test::WriteWholeFile(folder_.Path() / "proj" / "lang" / "notes.txt", "");
    morvane::test::WriteWholeFile(folder_.Path() / "proj" / "globs.vcxproj",
                                  "<Project><ItemGroup><ResourceCompile Include=\"lang\\*.rc;a?p.rc;none*.rc\" />"
                                  "<ResourceCompile Include=\"*\\app.rc\" /></ItemGroup></Project>");
    DiskSourceFiles files;
    const std::optional<VisualStudioProject> project =
        ReadVisualStudioProject(root_ + "/proj/globs.vcxproj", "", files);
    ASSERT_TRUE(project.has_value());
    std::vector<std::string> paths;
    for (const ProjectResourceScript& script : project->scripts) {
        paths.push_back(script.path);
    }
    // The patterns are taken in the order they are written and the matches of one pattern are
    // sorted, capitals before small letters, which puts Fr.RC ahead of de.rc. The ? stands for the
    // middle letter of app.rc. none*.rc matches nothing and adds neither a script nor a problem.
    EXPECT_EQ(paths, (std::vector<std::string>{root_ + "/proj/lang/Fr.RC", root_ + "/proj/lang/de.rc",
                                               root_ + "/proj/app.rc"}));
    EXPECT_EQ(project->problems, (std::vector<std::string>{"no configuration is listed; Debug|Win32 is used",
                                                           "ResourceCompile *\\app.rc: wildcards in folder names "
                                                           "are not read"}));
}

// Configurations listed only in a .props file the project imports.
TEST_F(VisualStudioProjectTest, ConfigurationsOfAnImportedPropsFile)
{
    // The import path is relative to the project that names it: ..\build seen from proj is the
    // build folder under the root.
    morvane::test::WriteWholeFile(folder_.Path() / "build" / "configs.props",
                                  "<Project><ItemGroup><ProjectConfiguration Include=\"Debug|x64\" />"
                                  "<ProjectConfiguration Include=\"Release|x64\" /></ItemGroup></Project>");
    morvane::test::WriteWholeFile(folder_.Path() / "proj" / "shared.vcxproj",
                                  "<Project><Import Project=\"..\\build\\configs.props\" />"
                                  "<ItemGroup><ResourceCompile Include=\"app.rc\" Condition=\"'$(Configuration)'=="
                                  "'Release'\" /></ItemGroup></Project>");
    DiskSourceFiles files;
    const std::optional<VisualStudioProject> project =
        ReadVisualStudioProject(root_ + "/proj/shared.vcxproj", "Release", files);
    // The configurations must be known before the item's condition can be decided, although they
    // come from the imported file. "Release" picks Release|x64 from that list.
    ASSERT_TRUE(project.has_value());
    EXPECT_EQ(project->configurations, (std::vector<std::string>{"Debug|x64", "Release|x64"}));
    EXPECT_EQ(project->configuration, "Release|x64");
    EXPECT_TRUE(project->problems.empty()) << project->problems.front();
    // The script's condition compares $(Configuration) with 'Release', so the single script shows
    // that the chosen configuration reached it.
    EXPECT_EQ(project->scripts.size(), 1u);
}

// A script left out of one configuration's build, as MSBuild leaves it out:
// its metadata under a condition, in any letter case; the reader says so.
TEST_F(VisualStudioProjectTest, AScriptExcludedFromTheBuildIsLeftOutAndSaid)
{
    // The value is " True ", with spaces around it and a capital, and must still count as true.
    // Its condition is on the metadata element and not on the item, so the script itself stays
    // part of the project in both configurations.
    morvane::test::WriteWholeFile(
        folder_.Path() / "proj" / "parts.vcxproj",
        "<Project><ItemGroup><ProjectConfiguration Include=\"Debug|Win32\" />"
        "<ProjectConfiguration Include=\"Release|Win32\" /></ItemGroup>"
        "<ItemGroup><ResourceCompile Include=\"app.rc\" /><ResourceCompile Include=\"lang\\de.rc\">"
        "<ExcludedFromBuild Condition=\"'$(Configuration)'=='Debug'\"> True </ExcludedFromBuild>"
        "</ResourceCompile></ItemGroup></Project>");
    DiskSourceFiles files;
    const std::optional<VisualStudioProject> debug = ReadVisualStudioProject(root_ + "/proj/parts.vcxproj", "", files);
    ASSERT_TRUE(debug.has_value());
    ASSERT_EQ(debug->scripts.size(), 1u);
    EXPECT_EQ(debug->scripts[0].path, root_ + "/proj/app.rc");
    // The message gives the resolved path and the full configuration name, so the user can tell
    // why a script of the project has no output.
    EXPECT_EQ(debug->problems, std::vector<std::string>{root_ + "/proj/lang/de.rc is excluded from the build of "
                                                                "Debug|Win32; it is not converted"});
    // With Release the condition on the metadata is false, so the exclusion does not apply: both
    // scripts are present and nothing is reported.
    const std::optional<VisualStudioProject> release =
        ReadVisualStudioProject(root_ + "/proj/parts.vcxproj", "Release", files);
    ASSERT_TRUE(release.has_value());
    EXPECT_EQ(release->scripts.size(), 2u);
    EXPECT_TRUE(release->problems.empty()) << release->problems.front();
}

TEST_F(VisualStudioProjectTest, WhatCannotBeReadIsSaid)
{
    DiskSourceFiles files;
    const std::optional<VisualStudioProject> unknown =
        ReadVisualStudioProject(root_ + "/proj/app.vcxproj", "Profile|ARM", files);
    // An unknown configuration is not a failure. The first one listed is used instead, and the
    // problem names both.
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->configuration, "Debug|Win32");
    EXPECT_EQ(unknown->problems,
              std::vector<std::string>{"configuration Profile|ARM is not in the project; Debug|Win32 is used"});

    // No value comes back only when there is no project to read: here the file is missing, and in
    // the next line it exists but is empty and holds no project.
    EXPECT_FALSE(ReadVisualStudioProject(root_ + "/proj/missing.vcxproj", "", files).has_value());
    EXPECT_FALSE(ReadVisualStudioProject(root_ + "/proj/app.rc", "", files).has_value());
    morvane::test::WriteWholeFile(folder_.Path() / "proj" / "cut.vcxproj",
                                  "<Project><ItemGroup><ResourceCompile Include=\"app.rc\" />");
    // The file ends inside ItemGroup. What was read up to that point is kept, so the script is
    // still found, and the XML error comes first among the problems, before those about the
    // content.
    const std::optional<VisualStudioProject> cut = ReadVisualStudioProject(root_ + "/proj/cut.vcxproj", "", files);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->scripts.size(), 1u);
    ASSERT_EQ(cut->problems.size(), 2u);
    EXPECT_NE(cut->problems[0].find("line 1: element <ItemGroup> is not closed"), std::string::npos)
        << cut->problems[0];
    EXPECT_EQ(cut->problems[1], "no configuration is listed; Debug|Win32 is used");

    // Hostile nesting and an import of itself, twice, end in bounds.
    morvane::test::WriteWholeFile(folder_.Path() / "proj" / "deep.vcxproj",
                                  "<Project><Import Project=\"deep.vcxproj\" /><Import Project=\"deep.vcxproj\" />"
                                  "<ItemGroup><ResourceCompile Include=\"app.rc\" Condition=\"" +
                                      std::string(5000, '(') + std::string(5000, '!') + "\" /></ItemGroup></Project>");
    // Each read of the file would import it twice more, so without a bound the work would double
    // at every level. The condition nests 5000 parentheses and 5000 negations with no operand; it
    // cannot be evaluated, and its script is left out rather than taken.
    const std::optional<VisualStudioProject> deep = ReadVisualStudioProject(root_ + "/proj/deep.vcxproj", "", files);
    ASSERT_TRUE(deep.has_value());
    EXPECT_TRUE(deep->scripts.empty());
}

TEST(XmlTree, ReadsElementsAttributesAndTextAndSaysWhereItIsMalformed)
{
    // The input puts a byte order mark, a declaration and a comment before the root, and uses
    // single quotes around the attribute. Entities are decoded in attributes as well as in text.
    const XmlDocument document =
        ParseXml("\xEF\xBB\xBF<?xml version='1.0'?><!-- c --><a x='1 &amp; 2'>t&lt;<b/><![CDATA[<raw>]]></a>");
    EXPECT_EQ(document.root.name, "a");
    EXPECT_EQ(document.root.Attribute("x"), "1 & 2");
    // Text before and after the child is joined without a trace of where <b/> stood: "t<" and then
    // the CDATA content "<raw>", which is taken as it is and not parsed as an element.
    EXPECT_EQ(document.root.text, "t<<raw>");
    ASSERT_EQ(document.root.children.size(), 1u);
    EXPECT_EQ(document.root.children[0].name, "b");
    // The inputs cover a mismatched end tag, an unquoted attribute, a tag cut off, an element left
    // open, a lone bracket and an end tag without a start. Each must set an error text.
    for (const char* bad : {"<a><b></a>", "<a x=1>", "<a", "<a>", "<", "</a>"}) {
        EXPECT_FALSE(ParseXml(bad).error.empty()) << bad;
    }
    EXPECT_FALSE(ParseXml(std::string(1000, '<') + "a").error.empty());
    // Text of 300 characters stands before the unclosed element, and the error must still name the
    // missing end tag.
    EXPECT_NE(ParseXml(std::string(300, 'x').insert(0, "<a>") + std::string("<b>"), 2).error.find("not closed"),
              std::string::npos);
}

// The real projects: their scripts, defines, include folders and culture.
TEST(VisualStudioProjectTrees, TheSharedTreesProjectFiles)
{
    const std::string trees = std::string(MORVANE_CORPUS_DIR) + "/../trees";
    // The trees are optional, so a machine without them skips the test instead of failing it.
    if (!std::filesystem::exists(trees)) {
        GTEST_SKIP() << "no trees at " << trees;
    }
    struct Case {
        const char* project;
        const char* script;      // a script the project compiles, relative to the trees
        const char* define;      // one of its definitions
        const char* includeDir;  // one of its include folders, relative to the trees
        const char* name;
    };
    const Case cases[] = {
        {"winfile/src/Winfile.vcxproj", "winfile/src/res.rc", "LFN", "winfile/src", "Winfile"},
        {"winmerge/Src/Merge.vcxproj", "winmerge/Src/Merge.rc", "", "", "Merge"},
        {"teraterm/teraterm/teraterm/ttermpro.v17.vcxproj", "teraterm/teraterm/teraterm/ttermpro.rc", "_DEBUG",
         "teraterm/teraterm/common", "ttermpro"},
    };
    for (const Case& c : cases) {
        DiskSourceFiles files;
        const std::optional<VisualStudioProject> project = ReadVisualStudioProject(trees + "/" + c.project, "", files);
        ASSERT_TRUE(project.has_value()) << c.project;
        EXPECT_EQ(project->name, c.name);
        const auto script =
            std::find_if(project->scripts.begin(), project->scripts.end(), [&](const ProjectResourceScript& s) {
                // The reader keeps ".." parts in its paths, and the folder of the trees is itself
                // given with one, so both sides are normalised before they are compared.
                return std::filesystem::path(s.path).lexically_normal() ==
                       std::filesystem::path(trees + "/" + c.script).lexically_normal();
            });
        // An assertion, because the checks below dereference the iterator and must not run when
        // the script was not found.
        ASSERT_NE(script, project->scripts.end()) << c.project;
        // An empty string in the table means there is nothing to check for this project, as with
        // Merge.
        if (*c.define != '\0') {
            EXPECT_NE(std::find(script->defines.begin(), script->defines.end(), c.define), script->defines.end())
                << c.project;
        }
        if (*c.includeDir != '\0') {
            EXPECT_TRUE(std::any_of(script->includeDirs.begin(), script->includeDirs.end(), [&](const std::string& d) {
                return std::filesystem::path(d).lexically_normal() ==
                       std::filesystem::path(trees + "/" + c.includeDir).lexically_normal();
            })) << c.project;
        }
    }
    // WinMerge builds its Merge2.rc only through the script that includes it.
    DiskSourceFiles files;
    const std::optional<VisualStudioProject> merge =
        ReadVisualStudioProject(trees + "/winmerge/Src/Merge.vcxproj", "", files);
    ASSERT_TRUE(merge.has_value());
    // The loop above has already found Merge.rc in this project, so a count of one means that it
    // is the only script.
    EXPECT_EQ(merge->scripts.size(), 1u);
}

}  // namespace
}  // namespace morvane::rc
