/*
 * Checks that source files are read from disk byte for byte, line ends included, and that anything
 * but a regular file counts as absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "rc/disk_source_files.h"
#include "support/test_support.h"

namespace morvane::rc {
namespace {

TEST(DiskSourceFilesTest, ReadsRegularFilesOnly)
{
    test::ScratchFolder folder;
    std::ofstream(folder.Path() / "a.h", std::ios::binary) << "#define A 1\r\n";
    std::filesystem::create_directory(folder.Path() / "dir.h");
    DiskSourceFiles files;
    EXPECT_EQ("#define A 1\r\n", files.Read((folder.Path() / "a.h").string()).value_or("<none>"));
    EXPECT_FALSE(files.Read((folder.Path() / "dir.h").string()).has_value());
    EXPECT_FALSE(files.Read((folder.Path() / "missing.h").string()).has_value());
    // A device that never reaches its end: reading it like a file would not finish.
    EXPECT_FALSE(files.Read("/dev/zero").has_value());
}

}  // namespace
}  // namespace morvane::rc
