// Every real script of the corpus goes through the front end without an error
// but for the scripts' own faults, listed here with what they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "conversion/support/corpus_folder.h"
#include "rc/disk_source_files.h"
#include "rc/front_end.h"
#include "support/test_support.h"

namespace morvane::rc {
namespace {

// Scripts that the Windows resource compiler would reject too, or that need files the corpus lacks.
const std::set<std::string> kScriptsWithOwnFaults = {
    // Windows 3.1 templates: no BEGIN, so not dialogs at all.
    "microsoft__winfile__src_w31rc_winfile.German.rc",
    // DIALOGRESIZE and DIALOGRESIZECONTROL: statements of winfile's own build tool.
    "microsoft__winfile__src_lang_winfile_zh-CN.dlg",
    // MY_MODAL_DIALOG_STYLE, MY_FONT, MY_CHECKBOX come from ../../GuiCommon.rc, not in the corpus.
    "ip7z__7zip__CPP_7zip_UI_FileManager_OverwriteDialog.rc",
    "ip7z__7zip__CPP_7zip_UI_GUI_CompressDialog.rc",
};

TEST(CorpusFrontEndTest, EveryScriptParsesWithoutErrorsButItsOwnFaults)
{
    const std::filesystem::path corpus = test::CorpusFolder();
    if (!std::filesystem::is_directory(corpus)) {
        GTEST_SKIP() << test::MissingCorpusMessage();
    }
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".rc" && extension != ".Rc" && extension != ".rc2" && extension != ".dlg") {
            continue;
        }
        ++scripts;
        DiskSourceFiles files;
        const ScriptRecords records =
            ReadScriptRecords(entry.path().string(), test::ReadWholeFile(entry.path()), {}, files);
        std::string errors;
        for (const Diagnostic& diagnostic : records.diagnostics) {
            if (diagnostic.severity == Severity::Error) {
                errors += FormatDiagnostic(records, diagnostic) + "\n";
            }
        }
        const std::string name = entry.path().filename().string();
        if (kScriptsWithOwnFaults.count(name) != 0) {
            EXPECT_FALSE(errors.empty()) << name << " is listed with faults but has none";
        } else {
            EXPECT_EQ("", errors) << name;
            EXPECT_FALSE(records.dialogs.empty() && records.strings.empty()) << name << " gave nothing";
        }
    }
    EXPECT_GE(scripts, 40);
}

}  // namespace
}  // namespace morvane::rc
