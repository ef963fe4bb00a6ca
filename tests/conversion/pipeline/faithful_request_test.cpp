/*
 * Checks how a conversion request is built from script paths or from a project file, and which
 * include folders and definitions a script then gets out of it. The tests make a request, set the
 * command line's folders and definitions on it, and let FrontEndOptionsOf merge these with one
 * script's own. The helpers that derive folders, project identifiers and language numbers are
 * tried on plain strings.
 */
#include "pipeline/faithful_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

TEST(FaithfulRequestTest, NamedAfterTheScriptWithItsFolderSearchedFirst)
{
    FaithfulRequest request = FaithfulRequestFor("/src/app/My App-1.rc");
    ASSERT_EQ(request.scripts.size(), 1u);
    EXPECT_EQ(request.scripts[0].path, "/src/app/My App-1.rc");
    EXPECT_EQ(request.projectName, "My_App_1");
    request.includeDirs = {"/inc"};
    EXPECT_EQ(FrontEndOptionsOf(request, request.scripts[0]).includeDirs,
              (std::vector<std::string>{"/src/app", "/inc"}));

    EXPECT_EQ(FaithfulRequestFor("/src/fceux/res.rc", "fceux").projectName, "fceux");
    // Several scripts: named after the first; each searches its own folder first.
    const FaithfulRequest two = FaithfulRequestFor(std::vector<std::string>{"/x/main.rc", "/y/more.rc"});
    EXPECT_EQ(two.projectName, "main");
    EXPECT_EQ(FrontEndOptionsOf(two, two.scripts[1]).includeDirs, std::vector<std::string>{"/y"});
}

// A project file's scripts keep their own folders and definitions ahead of
// the command line's; the project's name and first culture are taken.
TEST(FaithfulRequestTest, FromAProjectFile)
{
    rc::VisualStudioProject project;
    project.name = "Demo App";
    project.scripts = {{"/p/app.rc", {"GERMAN", "X=1"}, {"/p/res"}, 0x0407}, {"/p/more.rc", {}, {}, std::nullopt}};
    FaithfulRequest request = FaithfulRequestForProject(project);
    request.includeDirs = {"/inc"};
    request.defines = {"CLI"};

    EXPECT_EQ(request.projectName, "Demo_App");
    EXPECT_EQ(request.language, std::optional<rc::LanguageId>(0x0407));
    const rc::FrontEndOptions first = FrontEndOptionsOf(request, request.scripts[0]);
    // The order is the search order: the script's own folder, then the folders the project gives
    // it, then the request's.
    EXPECT_EQ(first.includeDirs, (std::vector<std::string>{"/p", "/p/res", "/inc"}));
    EXPECT_EQ(first.defines, (std::vector<std::string>{"GERMAN", "X=1", "CLI"}));
    // The second script has no definitions of its own, and the first one's GERMAN and X=1 must not
    // reach it.
    EXPECT_EQ(FrontEndOptionsOf(request, request.scripts[1]).defines, std::vector<std::string>{"CLI"});
    EXPECT_EQ(FaithfulRequestForProject(project, "fceux").projectName, "fceux");
}

TEST(FaithfulRequestTest, ProjectNamesAreIdentifiers)
{
    EXPECT_EQ(FaithfulRequestFor("/some/where/wordpad.rc").projectName, "wordpad");
    EXPECT_EQ(FaithfulRequestFor("My App-1.rc").projectName, "My_App_1");
    // An identifier cannot start with a digit, so a prefix is put before it; a name of underscores
    // alone falls back to the bare prefix word.
    EXPECT_EQ(FaithfulRequestFor("7zip.rc").projectName, "project_7zip");
    EXPECT_EQ(ProjectIdentifier("__"), "project");
}

TEST(FaithfulRequestTest, ScriptFolders)
{
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"demo.rc", ""},
        {"app/demo.rc", "app"},
        {"/some/where/demo.rc", "/some/where"},
        {"/r\xc3\xa9sum\xc3\xa9/demo.rc", "/r\xc3\xa9sum\xc3\xa9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptFolderOf(c.path), c.folder) << c.path;
    }
}

TEST(FaithfulRequestTest, LanguagesByNumberOrPair)
{
    EXPECT_EQ(ParseLanguage("1041"), rc::LanguageId{0x411});
    EXPECT_EQ(ParseLanguage("0x0411"), rc::LanguageId{0x411});
    // A pair is the primary language and the sublanguage, packed as (1 << 10) | 17 = 1041 = 0x411.
    EXPECT_EQ(ParseLanguage("17, 1"), rc::LanguageId{0x411});
    EXPECT_EQ(ParseLanguage("LANG_JAPANESE, SUBLANG_DEFAULT"), rc::LanguageId{0x411});
    EXPECT_EQ(ParseLanguage("LANG_GERMAN,SUBLANG_GERMAN"), rc::LanguageId{0x407});
    EXPECT_FALSE(ParseLanguage("LANG_KLINGON,1"));
    EXPECT_FALSE(ParseLanguage("Japanese"));
    // The primary language has ten bits, so 1023 is its largest value; a whole identifier has
    // sixteen, which 0x10000 exceeds.
    EXPECT_FALSE(ParseLanguage("1024,1"));
    EXPECT_FALSE(ParseLanguage("0x10000"));
    EXPECT_FALSE(ParseLanguage(""));
}

}  // namespace
}  // namespace morvane
