/*
 * Checks how the picture files a script names are found, copied under flat names and listed in a
 * Qt resource file. CopyResourceFiles returns two lists: the files to write, each once, and the
 * pictures, one for each resource that was found, which refer to those files by resource path.
 * Most tests use files held in memory; one works on a real folder tree, where letter case is
 * looked up on disk.
 */
#include "appres/resource_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "rc/disk_source_files.h"
#include "support/test_support.h"
#include "test_records.h"

namespace morvane::appres {
namespace {

using test::File;
using test::Id;

TEST(CopyResourceFiles, FindsFilesWhereRcLooksAndCopiesEachOnce)
{
    test::MemoryFiles files;
    files.files = {{"/proj/res/app.ico", "ICO"},
                   {"/inc/toolbar.bmp", "BMP"},
                   {"/proj/res/lower.bmp", "LOWER"},
                   {"/proj/res/sub/local.png", "PNG"}};
    rc::ScriptRecords records;
    records.files = {"/proj/app.rc", "/proj/res/sub/more.rc2"};
    // Covers a file beside the script, one in an include folder, one in different letter case, a
    // shared file, a missing file named twice and a file beside an included script.
    records.fileResources = {
        File("ICON", Id("IDR_MAINFRAME", 128), "res\\app.ico", 3),
        File("BITMAP", Id("IDR_MAINFRAME", 128), "toolbar.bmp", 4),
        File("BITMAP", Id("IDB_LOWER", 129), "res\\Lower.BMP", 5),
        File("ICON", Id("IDI_SAME", 130), "res/app.ico", 6),
        File("ICON", Id("IDI_GONE", 131), "res\\gone.ico", 7),
        File("ICON", Id("IDI_GONE_AGAIN", 132), "res\\gone.ico", 8),
        File("PNG", Id("IDB_LOCAL", 133), "local.png", 2),
    };
    // Places the last resource in more.rc2, so local.png is found in that script's own folder,
    // /proj/res/sub, which is not among the search folders.
    records.fileResources.back().where.file = 1;
    std::vector<const rc::FileResource*> chosen;
    for (const rc::FileResource& resource : records.fileResources) {
        // These pointers go into records.fileResources, so that vector must not grow from here on.
        chosen.push_back(&resource);
    }
    std::vector<rc::Diagnostic> diagnostics;
    const CopiedResources copies = CopyResourceFiles(records, chosen, {"/proj", "/inc"}, files, diagnostics);

    // Seven resources give four copies: app.ico is used twice and gone.ico does not exist.
    ASSERT_EQ(copies.files.size(), 4u);
    EXPECT_EQ(copies.files[0].name, "res_app.ico");
    EXPECT_EQ(copies.files[0].contents, "ICO");
    EXPECT_TRUE(copies.files[0].binary);
    EXPECT_EQ(copies.files[1].name, "res_toolbar.bmp");
    // The copy keeps the script's spelling, although the file found is lower.bmp.
    EXPECT_EQ(copies.files[2].name, "res_Lower.BMP");
    EXPECT_EQ(copies.files[2].contents, "LOWER");
    EXPECT_EQ(copies.files[3].name, "res_local.png");

    // One picture for each of the seven resources except the two whose file is missing.
    ASSERT_EQ(copies.pictures.size(), 5u);
    EXPECT_EQ(copies.pictures[3].resourcePath, ":/res_app.ico");  // IDI_SAME shares the copy
    EXPECT_EQ(copies.pictures[4].type, "PNG");

    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0].severity, rc::Severity::Note);
    EXPECT_EQ(diagnostics[0].where.line, 5u);
    EXPECT_EQ(diagnostics[0].message,
              "resource file 'res\\Lower.BMP' found as '/proj/res/lower.bmp', whose name differs in letter case");
    EXPECT_EQ(diagnostics[1].where.line, 7u);
    EXPECT_EQ(diagnostics[1].message, "resource file not found: res\\gone.ico");
}

TEST(CopyResourceFiles, FindsFilesInATreeAsWindowsDoes)
{
    // A script in src/Lang naming its pictures in src/Resources.
    morvane::test::ScratchFolder folder;
    const std::string root = folder.Path().generic_string();
    std::filesystem::create_directories(folder.Path() / "src" / "Resources");
    std::filesystem::create_directories(folder.Path() / "src" / "Lang");
    morvane::test::WriteWholeFile(folder.Path() / "src" / "Resources" / "Push.ico", "PUSH");
    rc::ScriptRecords records;
    records.files = {root + "/src/Lang/app.rc"};
    // Both name the same file, but only the second matches the letter case on disk.
    records.fileResources = {File("ICON", Id("IDI_PUSH", 1), "..\\resources\\push.ico", 3),
                             File("ICON", Id("IDI_PUSH2", 2), "..\\Resources\\Push.ico", 4)};
    std::vector<rc::Diagnostic> diagnostics;
    rc::DiskSourceFiles files;
    const CopiedResources copies = CopyResourceFiles(records, {&records.fileResources[0], &records.fileResources[1]},
                                                     {root + "/src/Lang"}, files, diagnostics);
    // The two spellings lead to one file, so there is one copy, named after the spelling that came
    // first.
    ASSERT_EQ(copies.files.size(), 1u);
    EXPECT_EQ(copies.files[0].contents, "PUSH");
    ASSERT_EQ(copies.pictures.size(), 2u);
    EXPECT_EQ(copies.pictures[1].resourcePath, ":/res_push.ico");
    // Only the first resource differs in case, so only that one gives a note.
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].message, "resource file '..\\resources\\push.ico' found as '" + root +
                                          "/src/Lang/../Resources/Push.ico', whose name differs in letter case");
}

// Only the part after the last slash, backslash or colon is kept, and the prefix turns even ".."
// into an ordinary file name.
TEST(CopyName, NothingLeadsOutOfTheFolder)
{
    EXPECT_EQ(CopyName("..\\..\\etc\\passwd"), "res_passwd");
    EXPECT_EQ(CopyName("C:\\Program Files\\a b.ico"), "res_a_b.ico");
    EXPECT_EQ(CopyName("C:x.ico"), "res_x.ico");
    EXPECT_EQ(CopyName(".."), "res_..");
    // The umlaut is two bytes in UTF-8, and each becomes an underscore.
    EXPECT_EQ(CopyName("b\xc3\xa4r.bmp"), "res_b__r.bmp");
}

// The names differ only in case and would overwrite each other on a file system that ignores it,
// so the second gets a number before its extension.
TEST(CopyResourceFiles, SameFileNamesInDifferentFoldersGetTheirOwnCopies)
{
    test::MemoryFiles files;
    files.files = {{"/p/a/icon.ico", "A"}, {"/p/b/ICON.ico", "B"}};
    rc::ScriptRecords records;
    records.files = {"/p/app.rc"};
    records.fileResources = {File("ICON", Id("A", 1), "a/icon.ico"), File("ICON", Id("B", 2), "b/ICON.ico")};
    std::vector<rc::Diagnostic> diagnostics;
    const CopiedResources copies =
        CopyResourceFiles(records, {&records.fileResources[0], &records.fileResources[1]}, {"/p"}, files, diagnostics);
    ASSERT_EQ(copies.files.size(), 2u);
    EXPECT_EQ(copies.files[0].name, "res_icon.ico");
    EXPECT_EQ(copies.files[1].name, "res_ICON_2.ico");
}

TEST(QrcText, ListsTheCopies)
{
    // The file is XML, so an ampersand in a name has to be escaped.
    EXPECT_EQ(QrcText({"res_app.ico", "res_a&b.bmp"}),
              "<!DOCTYPE RCC>\n"
              "<RCC version=\"1.0\">\n"
              "    <qresource prefix=\"/\">\n"
              "        <file>res_app.ico</file>\n"
              "        <file>res_a&amp;b.bmp</file>\n"
              "    </qresource>\n"
              "</RCC>\n");
}

}  // namespace
}  // namespace morvane::appres
