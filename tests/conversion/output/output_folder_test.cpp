/*
 * Checks how generated files reach a folder, from name to contents. File names are screened first,
 * then paths are joined, then whole files or buffered streams are written. Folders kept in memory
 * stand in for the disk, and one of them fails on request, so that open and write errors can be
 * told apart without a real disk fault.
 */
#include "output/output_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "output/disk_folder.h"
#include "output/memory_folder.h"
#include "output/output_file.h"
#include "support/test_support.h"

namespace morvane {
namespace {

TEST(IsUnsafeFileName, RefusesNamesThatLeaveOrHideInTheFolder)
{
    struct NameCase {
        std::string name;
        bool unsafe;
    };
    // A leading dot, a slash, a backslash or a colon refuses a name; dots further in do not, so
    // "a..b.ui" passes.
    const NameCase cases[] = {
        {"", true},       {".", true},           {"..", true},        {"...ui", true},
        {".PRO", true},   {".pro.user", true},   {"a/b.ui", true},    {"a\\b.ui", true},
        {"c:d.ui", true}, {"C:", true},          {"Demo.PRO", false}, {"a..b.ui", false},
        {"x..ui", false}, {"_mirror.rc", false}, {"a b.ui", false},   {"\xC3\xA9t\xC3\xA9.ui", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUnsafeFileName(c.name), c.unsafe) << c.name;
    }
}

TEST(OutputFolder, PathOfAddsASeparatorOnlyWhereTheDirectoryLacksOne)
{
    struct PathCase {
        std::string drive;
        std::string directory;
        std::string path;
    };
    // Either slash at the end counts as a separator. "\\Work" has none, so a forward slash is
    // added even after a drive and a backslash.
    const PathCase cases[] = {
        {"", "/out/", "/out/f.ui"},        {"", "/out", "/out/f.ui"}, {"C:", "\\Work\\", "C:\\Work\\f.ui"},
        {"C:", "\\Work", "C:\\Work/f.ui"}, {"", "", "f.ui"},
    };
    for (const auto& c : cases) {
        const DiskFolder folder(c.drive, c.directory);
        EXPECT_EQ(folder.PathOf("f.ui"), c.path) << c.directory;
    }
}

TEST(WriteWholeFile, WritesTheContentsUnderTheSameNameRules)
{
    MemoryFolder folder;
    EXPECT_TRUE(WriteWholeFile(folder, "CMakeLists.txt", "project(Demo)\n"));
    EXPECT_TRUE(WriteWholeFile(folder, "empty.txt", ""));
    EXPECT_FALSE(WriteWholeFile(folder, "../escaped.txt", "x"));
    EXPECT_FALSE(WriteWholeFile(folder, ".hidden", "x"));
    EXPECT_EQ(folder.files,
              (std::map<std::string, std::string>{{"CMakeLists.txt", "project(Demo)\n"}, {"empty.txt", ""}}));
}

TEST(WriteWholeFile, IsFalseWhenTheFileCannotBeOpenedOrWritten)
{
    // Failures are keyed by file name; a name without an entry is stored as usual, as fine.txt
    // shows.
    FailingFolder folder;
    folder.failures["closed.txt"] = FailingFolder::Failure::Open;
    folder.failures["full.txt"] = FailingFolder::Failure::Write;
    EXPECT_FALSE(WriteWholeFile(folder, "closed.txt", "x"));
    EXPECT_FALSE(WriteWholeFile(folder, "full.txt", "x"));
    EXPECT_TRUE(WriteWholeFile(folder, "fine.txt", "x"));
    EXPECT_EQ(folder.files.count("closed.txt"), 0u);
    EXPECT_EQ(folder.files.at("fine.txt"), "x");
}

TEST(OutputFile, FailuresAreReportedCountedAndSilentOnesNeither)
{
    struct FailureCase {
        FailingFolder::Failure failure;
        OpenFailure onFailure;
        std::string message;
        int failedFiles;
    };
    // A silent failure still makes Close return false; it just leaves no message and no count.
    const FailureCase cases[] = {
        {FailingFolder::Failure::Open, OpenFailure::Report, "Unable to open output file /out/f.ui", 1},
        {FailingFolder::Failure::Write, OpenFailure::Report, "Unable to write output file /out/f.ui", 1},
        {FailingFolder::Failure::Open, OpenFailure::Silent, "", 0},
        {FailingFolder::Failure::Write, OpenFailure::Silent, "", 0},
    };
    for (const auto& c : cases) {
        test::RecordingSink sink;
        FailingFolder folder("/out/");
        folder.failures["f.ui"] = c.failure;
        OutputTarget target{folder, sink};
        {
            // The inner scope destroys the file before the checks below, so a second report from
            // the destructor after the failed Close would show up as an extra message or count.
            OutputFile file(target, "f", ".ui", c.onFailure);
            file.Write("text");
            EXPECT_FALSE(file.Close());
        }
        EXPECT_EQ(sink.messages.size(), c.message.empty() ? 0u : 1u) << c.message;
        // EXPECT_EQ does not stop the test, so an empty list must not be indexed here.
        if (!c.message.empty() && !sink.messages.empty()) {
            EXPECT_EQ(sink.messages[0].text, c.message);
        }
        EXPECT_EQ(target.failedFiles, c.failedFiles) << c.message;
    }
}

TEST(OutputFile, TextReachesTheFolderWholeAndInOrder)
{
    test::RecordingSink sink;
    MemoryFolder folder;
    OutputTarget target{folder, sink};
    const std::string large(200000, 'x');  // passes the buffer more than once
    {
        // Nothing calls Close here: leaving the scope must deliver the buffered rest. The
        // extension is given without its dot, yet the file is big.txt.
        OutputFile file(target, "big", "txt");
        file.Write("<");
        file.Write(large);
        PrintToFile(file, "%s=%d>", {"n", std::int64_t{-7}});
    }
    EXPECT_EQ(folder.files.at("big.txt"), "<" + large + "n=-7>");
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace morvane
