// Real resource scripts from public projects, read as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reader/script_file.h"
#include "reader/script_reader.h"
#include "reader_test_support.h"
#include "support/test_support.h"

namespace morvane {
namespace {

// The folder is fixed when the tests are compiled, through the MORVANE_CORPUS_DIR macro, and not
// looked up at run time.
std::filesystem::path CorpusFolder()
{
    return std::filesystem::path(MORVANE_CORPUS_DIR);
}

// A missing script gives an empty outcome, with neither dialogs nor diagnostics, and no failure of
// its own. The caller must therefore check that dialogs came out, or a missing file would pass
// unnoticed.
test::ReadOutcome ReadCorpusScript(const std::string& name)
{
    test::ReadOutcome outcome;
    const std::filesystem::path path = CorpusFolder() / name;
    if (!std::filesystem::exists(path)) {
        return outcome;
    }
    std::string bytes;
    // EXPECT_TRUE records a failed read and goes on, so the reader then runs on whatever bytes
    // holds; the name tells which script it was.
    EXPECT_TRUE(ReadScriptFile(path.string(), bytes)) << name;
    ReadResourceScript(bytes, outcome.dialogs, outcome.sink);
    return outcome;
}

class CorpusReading : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running. Without it, the fixed-name tests would
        // fail on empty outcomes and directory_iterator would throw on the absent folder.
        if (!std::filesystem::is_directory(CorpusFolder())) {
            GTEST_SKIP() << "no corpus at " << CorpusFolder();
        }
    }
};

// UTF-16LE with a mark, as the resource editor writes it. Checked line by line
// against the script: DISCARDABLE stands where the first number is expected,
// so x reads as 0; ICON is dropped; a wide-string text keeps its L prefix.
TEST_F(CorpusReading, ResourceEditorScriptInUtf16)
{
    const auto outcome = ReadCorpusScript("microsoft__VCSamples__VC2010Samples_International_unires_unires.rc");
    ASSERT_EQ(outcome.dialogs.size(), 1u);
    const DialogInfo& about = outcome.dialogs[0];
    EXPECT_EQ(about.name, "IDD_ABOUTBOX");
    EXPECT_EQ(about.line, 74);
    // Only x is lost to the extra word: 17, 230 and 75 still land in y, width and height.
    EXPECT_EQ((std::vector<int>{about.x, about.y, about.width, about.height}), (std::vector<int>{0, 17, 230, 75}));
    EXPECT_EQ(about.style, "DS_MODALFRAME | WS_CAPTION | WS_SYSMENU\n");
    // Header statements are stored as written, with their quotes and a closing line feed, whereas
    // a control's plain text below comes without its quotes.
    EXPECT_EQ(about.caption, "\"About\"\n");
    EXPECT_EQ(about.font, "8, \"System\"\n");
    // ASSERT rather than EXPECT, because the indexes up to 3 below would run past a shorter list.
    ASSERT_EQ(about.controls.size(), 4u);
    EXPECT_EQ(about.controls[0].text, "Unires Version 1.0");
    EXPECT_EQ(about.controls[0].style, "SS_NOPREFIX");
    EXPECT_EQ(about.controls[0].line, 80);
    // The doubled backslash is C++ escaping: the stored text holds a backslash followed by 251, so
    // the reader leaves the script's own escape unresolved.
    EXPECT_EQ(about.controls[1].text, "L\"\\251 2005 Microsoft Corporation.  All rights reserved.\"");
    EXPECT_EQ(about.controls[3].kind, ControlKind::DefPushButton);
    EXPECT_EQ(about.controls[3].id, "IDOK");
    EXPECT_EQ(about.controls[3].style, "WS_GROUP");
    EXPECT_EQ(
        (std::vector<int>{about.controls[3].x, about.controls[3].y, about.controls[3].width, about.controls[3].height}),
        (std::vector<int>{195, 6, 30, 11}));
}

// UTF-8 without a mark, Hebrew texts, blanks after the commas.
TEST_F(CorpusReading, HandWrittenScriptInUtf8)
{
    const auto outcome = ReadCorpusScript("AnalogFeelings__bsodsweeper__lang_he-IL.rc");
    ASSERT_FALSE(outcome.dialogs.empty());
    const DialogInfo& times = outcome.dialogs[0];
    EXPECT_EQ(times.name, "DLG_TIMES");
    EXPECT_TRUE(times.isDialogEx);
    // The expected caption is spelled as UTF-8 bytes, so the comparison does not depend on the
    // encoding of this source file.
    EXPECT_EQ(times.caption,
              "\"\xD7\xA9\xD7\x99\xD7\x90\xD7\xA0\xD7\x99 \xD7\xA9\xD7\x95\xD7\x9C\xD7\x94 "
              "\xD7\x94\xD7\x9E\xD7\x95\xD7\xA7\xD7\xA9\xD7\x99\xD7\x9D\"\n");
    ASSERT_EQ(times.controls.size(), 11u);
    EXPECT_EQ(times.controls[0].kind, ControlKind::GroupBox);
    // An id is kept as text even when it is a number, here with its sign.
    EXPECT_EQ(times.controls[0].id, "-1");
    EXPECT_EQ(times.controls[0].text, "\xD7\x94\xD7\x9B\xD7\x99 \xD7\x9E\xD7\x94\xD7\x99\xD7\xA8\xD7\x99\xD7\x9D");
    EXPECT_EQ(times.controls[10].kind, ControlKind::DefPushButton);
    EXPECT_EQ(times.controls[10].text, "\xD7\x90\xD7\x99\xD7\xA9\xD7\x95\xD7\xA8");
    EXPECT_EQ((std::vector<int>{times.controls[10].x, times.controls[10].y, times.controls[10].width,
                                times.controls[10].height}),
              (std::vector<int>{55, 60, 50, 15}));
}

// One script of each encoding: dialogs with controls come out, and sound.
TEST_F(CorpusReading, ScriptsOfEveryEncodingGiveDialogs)
{
    for (const char* name : {
             "hfiref0x__WinObjEx64__Source_WinObjEx64_Resource.rc",              // UTF-16LE with mark
             "ultravnc__UltraVNC__translations_vncviewer_Chinese_vncviewer.rc",  // UTF-8 with mark
             "OpenVPN__openvpn-gui__res_openvpn-gui-res-ru.rc",                  // UTF-8
             "Maximus5__ConEmu__src_ConEmu_ConEmu.rc",                           // Windows-1252
             "TortoiseGit__TortoiseGit__src_Resources_TortoiseProcENG.rc",       // ASCII, large
         }) {
        const auto outcome = ReadCorpusScript(name);
        // The soundness check loops over the dialogs and passes on an empty list, so this line is
        // what catches a script that is missing or gives nothing.
        EXPECT_GT(outcome.dialogs.size(), 0u) << name;
        test::ExpectStoredRecordsAreSound(outcome.dialogs);
    }
}

TEST_F(CorpusReading, EveryScriptReadsSoundly)
{
    // Counts the scripts read, so that a folder holding just the two skipped files fails at the
    // end instead of passing without a check.
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
        const std::string name = entry.path().filename().string();
        if (name == "MANIFEST.tsv" || name == "README.md") {
            continue;
        }
        const auto outcome = ReadCorpusScript(name);
        test::ExpectStoredRecordsAreSound(outcome.dialogs);
        // back() on an empty vector is undefined, so this has to stop the test first. It ends the
        // whole loop, and the scripts after it are not read.
        ASSERT_FALSE(outcome.sink.diagnostics.empty()) << name;
        // rfind with position 0 can match only at the start, so a result of 0 means that the last
        // diagnostic begins with the total.
        EXPECT_EQ(outcome.sink.diagnostics.back().rfind("\nTotal dialogs ", 0), 0u) << name;
        ++scripts;
    }
    EXPECT_GT(scripts, 0);
}

}  // namespace
}  // namespace morvane
