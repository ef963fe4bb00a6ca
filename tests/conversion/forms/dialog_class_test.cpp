/*
 * Checks that losing one of a dialog's two class files does not cost the other one or the form.
 * Each case blocks one file and then looks at the message, the remaining files and the failure
 * count.
 */
#include "forms/dialog_class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/form_file.h"
#include "output/disk_folder.h"
#include "support/test_support.h"

namespace morvane {
namespace {

TEST(WriteDialogFiles, AClassFileThatCannotBeOpenedLeavesTheOtherWritten)
{
    struct BlockedCase {
        std::string blocked;
        std::string written;
    };
    const BlockedCase cases[] = {{".h", ".cpp"}, {".cpp", ".h"}};
    for (const auto& c : cases) {
        test::ScratchFolder folder;
        test::RecordingSink sink;
        DiskFolder disk("", folder.Directory());
        OutputTarget target{disk, sink};
        // A directory that already has the file's name makes opening it for writing fail.
        std::filesystem::create_directory(folder.Path() / ("IDD_X" + c.blocked));
        DialogInfo dialog;
        dialog.name = "IDD_X";

        // The call still succeeds; the lost file shows in the message and in failedFiles.
        EXPECT_TRUE(WriteDialogFiles(target, dialog)) << c.blocked;
        ASSERT_EQ(sink.messages.size(), 1u) << c.blocked;
        EXPECT_EQ(sink.messages[0].text, "Unable to open output file " + folder.Directory() + "IDD_X" + c.blocked);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "IDD_X.ui")) << c.blocked;
        EXPECT_NE(test::ReadWholeFile(folder.Path() / ("IDD_X" + c.written)).find("IDD_X"), std::string::npos)
            << c.blocked;
        EXPECT_EQ(target.failedFiles, 1);
    }
}

}  // namespace
}  // namespace morvane
