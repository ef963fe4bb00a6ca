/*
 * Runs WriteQtOutput over small made-up dialog lists and checks the files written, the messages in
 * the sink, and the caller's list, which the driver filters and sorts in place. Tests about names
 * and order keep their files in a map through MemoryRun; tests about opening and writing files use
 * a ScratchFolder on disk. The driver is expected to filter, sort, write the files of one dialog
 * after another, and then write the project files. A form that fails ends the run there, so what
 * is left in the folder shows how far it got.
 */
#include "forms/output_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#endif

namespace morvane {
namespace {

// The optional x serves as a record number: names may repeat in a list, and x still tells which
// input record ended up where.
DialogInfo Dialog(std::string name, int x = 0)
{
    DialogInfo dialog;
    dialog.name = std::move(name);
    dialog.x = x;
    ControlInfo button;
    button.kind = ControlKind::PushButton;
    button.id = "IDOK";
    button.text = "OK";
    dialog.controls.push_back(button);
    return dialog;
}

DialogList Dialogs(const std::vector<std::string>& names)
{
    DialogList dialogs;
    for (const auto& name : names) {
        dialogs.push_back(Dialog(name));
    }
    return dialogs;
}

std::vector<std::string> Names(const DialogList& dialogs)
{
    std::vector<std::string> names;
    for (const auto& dialog : dialogs) {
        names.push_back(dialog.name);
    }
    return names;
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order. The sort is by byte, so capitals come first and
    // "Demo.PRO" precedes "Demo.pro.user".
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the driver with every file kept in memory.
struct MemoryRun {
    test::RecordingSink sink;
    std::map<std::string, std::string> files;

    // The list is taken by reference because the driver changes it and the tests read it back.
    // Keys in the map are the folder text joined with the file name, such as "/out/a.ui", so "a"
    // and "A" stay apart as they might not on disk.
    void Run(DialogList& dialogs)
    {
        OutputTarget target{"", "/out/", sink};
        target.memoryFiles = &files;
        WriteQtOutput(target, "Demo", dialogs);
    }
};

TEST(WriteQtOutput, RemovesExcludedDialogsAndSortsTheRestByFoldedName)
{
    struct OrderCase {
        std::vector<std::string> script;
        std::vector<std::string> written;
    };
    // Exclusion goes by exact name: "plan_board" and "START_DECK " with its trailing blank stay.
    // Sorting goes by lower-cased name: '_' is 0x5F and 'a' is 0x61, so "IDD_b" comes before
    // "IDDA"; folding to capitals would turn that round, since 'A' is 0x41.
    const OrderCase cases[] = {
        {{"PLAN_BOARD", "START_DECK", "IDD_ABOUTBOX"}, {"IDD_ABOUTBOX"}},
        {{"QUERY_DISPATCH", "plan_board", "IDD_RANGEBAR", "PLAN_BOARD2", "START_DECK "},
         {"plan_board", "PLAN_BOARD2", "START_DECK "}},
        {{"IDD_b", "IDDA", "IDD_A", "_100", "alpha", "Zed"}, {"_100", "alpha", "IDD_A", "IDD_b", "IDDA", "Zed"}},
        // Brackets, backslash, caret, underscore and grave accent sort before
        // letters; bytes above 0x7F after them; a prefix first.
        {{"b", "\xC3\xA9t\xC3\xA9", "Z", "`q", "[x", "a", "ab", "A"},
         {"[x", "`q", "a", "A", "ab", "b", "Z", "\xC3\xA9t\xC3\xA9"}},
        {{"IDD_RANGEBAR"}, {}},
    };
    for (const auto& c : cases) {
        DialogList dialogs = Dialogs(c.script);
        MemoryRun run;
        run.Run(dialogs);
        EXPECT_EQ(Names(dialogs), c.written);
        for (const auto& name : c.script) {
            const bool kept = std::find(c.written.begin(), c.written.end(), name) != c.written.end();
            EXPECT_EQ(run.files.count("/out/" + name + ".ui"), kept ? 1u : 0u) << name;
            EXPECT_EQ(run.files.count("/out/" + name + ".h"), kept ? 1u : 0u) << name;
            EXPECT_EQ(run.files.count("/out/" + name + ".cpp"), kept ? 1u : 0u) << name;
        }
        EXPECT_TRUE(run.sink.messages.empty());
    }
}

TEST(WriteQtOutput, NamesEqualWithoutCaseKeepTheirScriptOrder)
{
    // Enough records that an unstable sort would show.
    const std::vector<std::string> cycle = {"Dlg", "zed", "DLG", "Alpha", "dlg", "ALPHA", "Same"};
    DialogList dialogs;
    for (int i = 0; i < 350; ++i) {
        dialogs.push_back(Dialog(cycle[static_cast<std::size_t>(i) % cycle.size()], i));
    }
    MemoryRun run;
    run.Run(dialogs);

    // Builds the order by hand: groups in folded order, record numbers rising inside each. The
    // first group starts 3, 5, 10, 12 and the second 0, 2, 4, 7.
    std::vector<int> expected;
    for (const auto& group :
         std::vector<std::vector<std::string>>{{"Alpha", "ALPHA"}, {"Dlg", "DLG", "dlg"}, {"Same"}, {"zed"}}) {
        for (int i = 0; i < 350; ++i) {
            const auto& name = cycle[static_cast<std::size_t>(i) % cycle.size()];
            if (std::find(group.begin(), group.end(), name) != group.end()) {
                expected.push_back(i);
            }
        }
    }
    std::vector<int> order;
    for (const auto& dialog : dialogs) {
        order.push_back(dialog.x);
    }
    EXPECT_EQ(order, expected);
    // Copies of one dialog share their files; the last one written (record
    // 349) stays.
    EXPECT_NE(run.files["/out/Same.ui"].find("<rect><x>698</x>"), std::string::npos);
}

TEST(WriteQtOutput, StopsAtAFormThatCannotBeOpened)
{
    test::ScratchFolder folder;
    test::RecordingSink sink;
    OutputTarget target{"", folder.Directory(), sink};
    // A directory with the form's name makes opening it for writing fail. The sorted order is A,
    // M, X, Z, so A is complete while X, Z and the project files are not begun.
    std::filesystem::create_directory(folder.Path() / "M.ui");
    DialogList dialogs = Dialogs({"Z", "M", "A", "X"});

    WriteQtOutput(target, "Demo", dialogs);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Unable to open output file " + folder.Directory() + "M.ui");
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"A.cpp", "A.h", "A.ui", "M.ui"}));
    EXPECT_EQ(Names(dialogs), (std::vector<std::string>{"A", "M", "X", "Z"}));
}

// The driver over a dialog named `name` and one named "zzz", in a fresh folder.
struct RunBesideZzz {
    // The names passed in below sort before "zzz", so the driver reaches them first although "zzz"
    // leads the script. The folder lives as long as the object, so a test can look into it after
    // the run.
    explicit RunBesideZzz(const std::string& name) : dialogs(Dialogs({"zzz", name}))
    {
        OutputTarget target{"", folder.Directory(), sink};
        WriteQtOutput(target, "Demo", dialogs);
    }
    test::ScratchFolder folder;
    test::RecordingSink sink;
    DialogList dialogs;
};

TEST(WriteQtOutput, UnsafeNamesStopItLikeAFormThatCannotBeOpened)
{
#ifdef _WIN32
    // Backslash and colon have a meaning in Windows paths. Elsewhere they are plain characters of
    // a file name, so those names are expected to be written there.
    const std::string unsafe[] = {"//", "a/b", "a\\b", "c:d", "../escaped", "..\\escaped"};
#else
    const std::string unsafe[] = {"//", "a/b", "../escaped"};
#endif
    for (const auto& name : unsafe) {
        const RunBesideZzz run(name);

        ASSERT_EQ(run.sink.messages.size(), 1u) << name;
        EXPECT_EQ(run.sink.messages[0].text, "Unable to open output file " + run.folder.Directory() + name + ".ui");
        EXPECT_TRUE(FolderEntries(run.folder.Path()).empty()) << name;
        EXPECT_FALSE(std::filesystem::exists(run.folder.Path().parent_path() / "escaped.ui"));
        EXPECT_EQ(run.dialogs.size(), 2u);
    }
}

// With the extension after it, each of these names a file inside the folder.
TEST(WriteQtOutput, NamesThatStayInTheFolderAreWritten)
{
#ifdef _WIN32
    const std::string names[] = {"", ".", ".."};
#else
    const std::string names[] = {"", ".", "..", "a\\b", "c:d", "..\\escaped"};
#endif
    for (const auto& name : names) {
        const RunBesideZzz run(name);

        EXPECT_TRUE(run.sink.messages.empty()) << name;
        const auto entries = FolderEntries(run.folder.Path());
        for (const char* extension : {".ui", ".h", ".cpp"}) {
            EXPECT_NE(std::find(entries.begin(), entries.end(), name + extension), entries.end()) << name << extension;
        }
        EXPECT_FALSE(std::filesystem::exists(run.folder.Path().parent_path() / "escaped.ui"));
    }
}

TEST(WriteQtOutput, AnEmptyListStillGetsTheProjectFiles)
{
    test::ScratchFolder folder;
    test::RecordingSink sink;
    OutputTarget target{"", folder.Directory(), sink};
    // PLAN_BOARD is an excluded name, so the driver empties the list itself and has no form to
    // write.
    DialogList dialogs = Dialogs({"PLAN_BOARD"});

    WriteQtOutput(target, "Demo", dialogs);

    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"Demo.PRO", "Demo.pro.user", "main.cpp", "mainwindow.cpp", "mainwindow.h",
                                        "mainwindow.ui"}));
    EXPECT_TRUE(sink.messages.empty());
}

#ifndef _WIN32
// What went wrong in the child process, empty when all is as expected.
std::string RunWithTinyFileSizeLimit(const test::ScratchFolder& folder)
{
    // Writing past the limit then fails with an error instead of a signal.
    std::signal(SIGXFSZ, SIG_IGN);
    // Sets both the soft and the hard limit. An unprivileged process cannot raise its hard limit
    // again, so this has to run in a child process. One form is longer than 200 bytes, so writing
    // A.ui hits the limit.
    const rlimit limit{200, 200};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return "setrlimit failed\n";
    }
    test::RecordingSink sink;
    OutputTarget target{"", folder.Directory(), sink};
    DialogList dialogs = Dialogs({"B", "A"});
    WriteQtOutput(target, "Demo", dialogs);

    // Findings are collected as text, because a failed EXPECT in the child would not reach the
    // parent's result.
    std::string problems;
    const std::string expected = "Unable to write output file " + folder.Directory() + "A.ui";
    if (sink.messages.size() != 1 || sink.messages[0].text != expected) {
        problems += "messages:";
        for (const auto& message : sink.messages) {
            problems += " [" + message.text + "]";
        }
        problems += "\n";
    }
    // The cut-off A.ui stays on disk; its .h and .cpp, dialog B and the project files must be
    // missing.
    if (FolderEntries(folder.Path()) != std::vector<std::string>{"A.ui"}) {
        problems += "files besides the failed form\n";
    }
    if (target.failedFiles != 1) {
        problems += "failed files: " + std::to_string(target.failedFiles) + "\n";
    }
    return problems;
}

TEST(WriteQtOutputDeathTest, AFormThatCannotBeWrittenStopsItLikeOneThatCannotBeOpened)
{
    test::ScratchFolder folder;
    // _Exit ends the child without running exit handlers or static destructors. stderr is
    // unbuffered, so the findings are already out by then.
    EXPECT_EXIT(
        {
            const std::string problems = RunWithTinyFileSizeLimit(folder);
            std::fputs(problems.c_str(), stderr);
            std::_Exit(problems.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace morvane
