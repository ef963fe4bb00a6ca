#include "faithful/folder_sink.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "output/memory_folder.h"

namespace morvane::faithful {
namespace {

// Notes the files the sink asked to be written byte for byte.
class ModeFolder : public FailingFolder {
public:
    using FailingFolder::FailingFolder;
    std::unique_ptr<OutputStream> CreateBinary(const std::string& fileName) override
    {
        binaryFiles.insert(fileName);
        return Create(fileName);
    }
    std::set<std::string> binaryFiles;
};

TEST(FolderSinkTest, PicturesAreWrittenByteForByteAndFailuresNoted)
{
    ModeFolder folder("/out/");
    folder.failures["locked.ui"] = FailingFolder::Failure::Open;
    FolderSink sink(folder);
    const std::string picture("BM\r\n\n\x1a", 6);

    EXPECT_TRUE(sink.Write("IDD_MAIN.ui", "<ui/>\n", false));
    EXPECT_TRUE(sink.Write("toolbar.bmp", picture, true));
    EXPECT_FALSE(sink.Write("locked.ui", "<ui/>\n", false));
    EXPECT_FALSE(sink.Write("../escaped.bmp", picture, true));

    EXPECT_EQ(folder.binaryFiles, (std::set<std::string>{"toolbar.bmp"}));
    EXPECT_EQ(folder.files.at("IDD_MAIN.ui"), "<ui/>\n");
    EXPECT_EQ(folder.files.at("toolbar.bmp"), picture);
    EXPECT_EQ(sink.Failed(), (std::vector<std::string>{"/out/locked.ui", "/out/../escaped.bmp"}));
}

}  // namespace
}  // namespace morvane::faithful
