/*
 * Checks how ReadScriptFile loads a script's raw bytes from disk: the path is UTF-8 text, the
 * result tells success, and the caller's string changes only on success. The first test passes the
 * bytes on to ReadResourceScript to show that they arrive whole, the second goes through paths
 * that cannot be read.
 */
#include "reader/script_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/path_text.h"
#include "reader/script_reader.h"
#include "script_bytes.h"
#include "support/test_support.h"

namespace morvane {
namespace {

TEST(ReadScriptFile, ReadsAFileByItsUtf8Path)
{
    test::ScratchFolder folder;
    // The name has Cyrillic letters and a blank, so a path taken in a narrow code page would miss
    // the file.
    const std::string path = folder.Directory() + "\xD0\x94\xD0\xB8\xD0\xB0\xD0\xBB\xD0\xBE\xD0\xB3 1.rc";
    test::WriteWholeFile(
        PathFromUtf8(path),
        test::Utf16LeWithMark(u"IDD_F DIALOG 1, 2, 3, 4\r\nBEGIN\r\nLTEXT \"f\",IDC_F,1,2,3,4\r\nEND\r\n"));
    std::string bytes;
    EXPECT_TRUE(ReadScriptFile(path, bytes));
    // Starts with one record to show that the reader appends: the list ends with two dialogs,
    // while the reported total counts just the one read.
    DialogList dialogs(1);
    test::RecordingSink sink;
    ReadResourceScript(bytes, dialogs, sink);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].name, "IDD_F");
    EXPECT_EQ(sink.diagnostics, std::vector<std::string>{"\nTotal dialogs 1\n"});
}

TEST(ReadScriptFile, AnInputThatCannotBeReadChangesNothing)
{
    test::ScratchFolder folder;
    const std::filesystem::path locked = folder.Path() / "locked.rc";
    test::WriteWholeFile(locked, "IDD_X DIALOG 1,2,3,4\nBEGIN\nLTEXT \"a\",IDC_A,1,2,3,4\nEND\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::vector<std::string> paths = {folder.Directory() + "missing.rc", folder.Directory(), folder.Path().string()};
    // A privileged user reads any file; then the locked file proves nothing.
    if (!std::ifstream(locked)) {
        paths.push_back(locked.string());
    }
    for (const std::string& path : paths) {
        // A preset value reveals a function that clears or partly fills the string before it
        // fails.
        std::string bytes = "KEPT";
        EXPECT_FALSE(ReadScriptFile(path, bytes)) << path;
        EXPECT_EQ(bytes, "KEPT") << path;
    }
}

}  // namespace
}  // namespace morvane
