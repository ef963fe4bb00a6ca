/*
 * Checks the sink that writes converted files into an output folder, both as whole files and as
 * text streamed in pieces. A memory folder stands in for the disk and fails on chosen names, at
 * opening or at writing. In both ways of writing, a failure shows in the returned value and adds
 * the full path to the sink's Failed list.
 */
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
    // Goes on through Create, so the file is stored and set failures apply as for text.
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
    // The length is given so that exactly these six bytes count. Text mode on Windows would alter
    // the line feeds.
    const std::string picture("BM\r\n\n\x1a", 6);

    EXPECT_TRUE(sink.Write("IDD_MAIN.ui", "<ui/>\n", false));
    EXPECT_TRUE(sink.Write("toolbar.bmp", picture, true));
    EXPECT_FALSE(sink.Write("locked.ui", "<ui/>\n", false));
    EXPECT_FALSE(sink.Write("../escaped.bmp", picture, true));

    // The escaping picture is missing here, so the sink refused it before asking the folder for a
    // file.
    EXPECT_EQ(folder.binaryFiles, (std::set<std::string>{"toolbar.bmp"}));
    EXPECT_EQ(folder.files.at("IDD_MAIN.ui"), "<ui/>\n");
    EXPECT_EQ(folder.files.at("toolbar.bmp"), picture);
    EXPECT_EQ(sink.Failed(), (std::vector<std::string>{"/out/locked.ui", "/out/../escaped.bmp"}));
}

// The report is written in pieces; a file that cannot be opened or written is
// noted when it is closed, as a whole file written at that point would be.
TEST(FolderSinkTest, TextWrittenInPiecesAndFailuresNotedOnClose)
{
    FailingFolder folder("/out/");
    folder.failures["locked.json"] = FailingFolder::Failure::Open;
    folder.failures["full.json"] = FailingFolder::Failure::Write;
    FolderSink sink(folder);

    const std::unique_ptr<OutputStream> report = sink.CreateText("report.json");
    const std::unique_ptr<OutputStream> locked = sink.CreateText("locked.json");
    const std::unique_ptr<OutputStream> full = sink.CreateText("full.json");
    const std::unique_ptr<OutputStream> escaped = sink.CreateText("../report.json");
    // Each stream exists even where opening failed, so a writer can go on without checks and learn
    // of the failure from Close.
    for (OutputStream* stream : {report.get(), locked.get(), full.get(), escaped.get()}) {
        stream->Write("{\n");
        stream->Write("}\n");
    }
    EXPECT_TRUE(sink.Failed().empty());
    EXPECT_FALSE(escaped->Close());
    EXPECT_FALSE(full->Close());
    EXPECT_TRUE(report->Close());
    EXPECT_FALSE(locked->Close());
    // A second Close repeats the answer but adds no second entry below, where the paths stand in
    // the order of closing.
    EXPECT_FALSE(locked->Close());

    EXPECT_EQ(folder.files.at("report.json"), "{\n}\n");
    EXPECT_EQ(sink.Failed(), (std::vector<std::string>{"/out/../report.json", "/out/full.json", "/out/locked.json"}));
}

}  // namespace
}  // namespace morvane::faithful
