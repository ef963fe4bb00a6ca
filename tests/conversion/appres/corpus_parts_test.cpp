/*
 * Runs the conversion over a folder of real scripts and checks two properties that must hold
 * whatever a script contains, instead of comparing exact output. Each script goes through
 * ReadScriptRecords and then BuildApplicationParts, which share one file reader.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "appres/application_parts.h"
#include "output/output_folder.h"
#include "rc/disk_source_files.h"
#include "support/test_support.h"

namespace morvane::appres {
namespace {

// Every real script gives parts whose files all stay inside the output
// folder, and whose diagnostics point into the script's own files.
TEST(CorpusParts, EveryScriptGivesSafeFilesAndPlacedDiagnostics)
{
    const std::filesystem::path corpus(MORVANE_CORPUS_DIR);
    // The corpus is optional: without the folder the test is skipped, not failed.
    if (!std::filesystem::is_directory(corpus)) {
        GTEST_SKIP() << "no corpus at " << corpus;
    }
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        if (name == "MANIFEST.tsv" || name == "README.md") {
            continue;
        }
        SCOPED_TRACE(name);
        rc::DiskSourceFiles files;
        const rc::ScriptRecords records = rc::ReadScriptRecords(
            entry.path().string(), morvane::test::ReadWholeFile(entry.path()), rc::FrontEndOptions{}, files);
        ApplicationOptions options;
        options.projectName = entry.path().stem().string();
        options.scriptFolder = corpus.string();
        const ApplicationParts parts = BuildApplicationParts(records, options, files);
        for (const GeneratedFile& file : parts.files) {
            EXPECT_FALSE(IsUnsafeFileName(file.name)) << file.name;
        }
        for (const rc::Diagnostic& diagnostic : parts.diagnostics) {
            // where.file is an index into records.files, so it has to stay below the size of that
            // list.
            EXPECT_LT(diagnostic.where.file, records.files.size()) << diagnostic.message;
        }
        ++scripts;
    }
    // Without this check, a folder holding no scripts would pass with nothing tested.
    EXPECT_GT(scripts, 0);
}

}  // namespace
}  // namespace morvane::appres
