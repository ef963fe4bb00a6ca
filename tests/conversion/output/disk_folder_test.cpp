#include "output/disk_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#endif

namespace morvane {
namespace {

TEST(DiskFolder, WritesTextFilesAndRefusesAFolderInTheirPlace)
{
    test::ScratchFolder scratch;
    DiskFolder folder("", scratch.Directory());
    std::filesystem::create_directory(scratch.Path() / "taken.ui");

    EXPECT_TRUE(WriteWholeFile(folder, "f.ui", "a\nb"));
    EXPECT_EQ(test::ReadWholeFile(scratch.Path() / "f.ui"), "a\nb");
    EXPECT_TRUE(WriteWholeFile(folder, "f.ui", "c"));  // truncated, not appended
    EXPECT_EQ(test::ReadWholeFile(scratch.Path() / "f.ui"), "c");
    EXPECT_FALSE(WriteWholeFile(folder, "taken.ui", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "taken.ui"));
    EXPECT_FALSE(WriteWholeFile(folder, "missing/f.ui", "x"));
}

// Text files get the platform's line ends; a copied picture keeps every byte.
TEST(DiskFolder, WritesBinaryFilesByteForByte)
{
    test::ScratchFolder scratch;
    DiskFolder folder("", scratch.Directory());
    const std::string picture("BM\r\n\n\x1a\0\xff", 8);

    EXPECT_TRUE(WriteWholeFile(folder, "strip.bmp", picture, FileMode::Binary));
    EXPECT_EQ(test::ReadWholeFile(scratch.Path() / "strip.bmp"), picture);
    EXPECT_FALSE(WriteWholeFile(folder, "missing/strip.bmp", picture, FileMode::Binary));
}

#ifndef _WIN32
// A pipe in a file's place is not written: with no reader, opening it to
// write would wait for ever.
TEST(DiskFolder, RefusesAPipeInAFilesPlace)
{
    test::ScratchFolder scratch;
    DiskFolder folder("", scratch.Directory());
    ASSERT_EQ(mkfifo((scratch.Path() / "pipe.ui").c_str(), 0600), 0);

    EXPECT_FALSE(WriteWholeFile(folder, "pipe.ui", "x"));
    EXPECT_TRUE(std::filesystem::is_fifo(scratch.Path() / "pipe.ui"));
}

// In a child process: true when a file within a 200-byte size limit is
// written and one past it is reported as not written.
bool WriteErrorShows(const test::ScratchFolder& scratch)
{
    // Writing past the limit then fails with an error instead of a signal.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200, 200};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    DiskFolder folder("", scratch.Directory());
    const bool small = WriteWholeFile(folder, "small.ui", std::string(100, 'x'));
    const bool large = WriteWholeFile(folder, "large.ui", std::string(1000, 'x'));
    return small && !large;
}

// A real write error, which only the disk gives: the stream must notice it
// when the text reaches the file, not only when the file is opened.
TEST(DiskFolderDeathTest, AWriteErrorShowsWhenTheFileIsClosed)
{
    test::ScratchFolder scratch;
    EXPECT_EXIT(std::_Exit(WriteErrorShows(scratch) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace morvane
