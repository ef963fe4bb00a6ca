/*
 * Runs the default conversion's output step over hand-made dialogs and checks which files appear,
 * in what order dialogs are handled and where a failure stops the run. WriteQtOutput changes the
 * list it is given, dropping excluded dialogs and sorting the rest, then writes each dialog's
 * files and after them the project files. The tests therefore look at the list as well as at the
 * folder and the sink. Some runs keep their files in memory, while those that need a real obstacle
 * or real paths use a scratch folder on disk.
 */
#include "pipeline/qt_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "output/disk_folder.h"
#include "output/memory_folder.h"
#include "support/test_support.h"

namespace morvane {
namespace {

using test::FolderEntries;

// Makes a dialog with one OK button. The x position doubles as a serial number, so that dialogs
// with equal names can still be told apart after sorting.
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

// Runs the driver with every file kept in memory.
struct MemoryRun {
    test::RecordingSink sink;
    MemoryFolder folder{"/out/"};

    // The caller's list is sorted and thinned in place, so the caller can inspect it afterwards;
    // files and messages stay in the members.
    void Run(DialogList& dialogs)
    {
        OutputTarget target{folder, sink};
        WriteQtOutput(target, "Demo", dialogs);
    }
};

TEST(WriteQtOutput, RemovesExcludedDialogsAndSortsTheRestByFoldedName)
{
    struct OrderCase {
        std::vector<std::string> script;
        std::vector<std::string> written;
    };
    // Exclusion needs the exact name: "plan_board", "PLAN_BOARD2" and "START_DECK " with its
    // trailing space all stay. Sorting folds to lower case, where the underscore (0x5F) comes
    // before "a" (0x61), so IDD_b precedes IDDA; folding to upper case would turn these round.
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
            // A name missing from the expected list was excluded, and then none of its three files
            // may exist.
            const bool kept = std::find(c.written.begin(), c.written.end(), name) != c.written.end();
            EXPECT_EQ(run.folder.files.count(name + ".ui"), kept ? 1u : 0u) << name;
            EXPECT_EQ(run.folder.files.count(name + ".h"), kept ? 1u : 0u) << name;
            EXPECT_EQ(run.folder.files.count(name + ".cpp"), kept ? 1u : 0u) << name;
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
        // Each record carries its script position in x: record 0 is "Dlg", record 1 "zed", and
        // record 7 is "Dlg" again.
        dialogs.push_back(Dialog(cycle[static_cast<std::size_t>(i) % cycle.size()], i));
    }
    MemoryRun run;
    run.Run(dialogs);

    std::vector<int> expected;
    // The groups stand in folded order. Within a group the positions must rise, whatever the
    // spelling: the first group begins 3, 5, 10, 12, with "Alpha" and "ALPHA" taking turns.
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
    EXPECT_NE(run.folder.files["Same.ui"].find("<rect><x>698</x>"), std::string::npos);
}

TEST(WriteQtOutput, StopsAtAFormThatCannotBeOpened)
{
    test::ScratchFolder folder;
    test::RecordingSink sink;
    DiskFolder disk("", folder.Directory());
    OutputTarget target{disk, sink};
    // A folder where the form should go makes opening it fail, even for a user who may write
    // anywhere.
    std::filesystem::create_directory(folder.Path() / "M.ui");
    DialogList dialogs = Dialogs({"Z", "M", "A", "X"});

    WriteQtOutput(target, "Demo", dialogs);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Unable to open output file " + folder.Directory() + "M.ui");
    // In sorted order A comes first and gets its three files, then M fails. X, Z and the project
    // files are never reached; the M.ui listed is the folder made above.
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"A.cpp", "A.h", "A.ui", "M.ui"}));
    // Sorting is finished before the first file is written, so the whole list is in order although
    // the run stopped early.
    EXPECT_EQ(Names(dialogs), (std::vector<std::string>{"A", "M", "X", "Z"}));
}

// The driver over a dialog named `name` and one named "zzz", in a fresh folder.
struct RunBesideZzz {
    explicit RunBesideZzz(const std::string& name) : dialogs(Dialogs({"zzz", name}))
    {
        DiskFolder disk("", folder.Directory());
        OutputTarget target{disk, sink};
        WriteQtOutput(target, "Demo", dialogs);
    }
    // The constructor body uses all three members, which are initialized before it runs; the disk
    // folder and target it builds are needed only during the call.
    test::ScratchFolder folder;
    test::RecordingSink sink;
    DialogList dialogs;
};

// The same names are refused on every platform, so a script converts alike
// everywhere: separators of any platform, a drive colon, and names that would
// give "." or "..", or a hidden file.
TEST(WriteQtOutput, UnsafeNamesStopItLikeAFormThatCannotBeOpened)
{
    // Each of these sorts before "zzz", so the refused dialog is tried first and the folder must
    // stay empty. With "zzz" first, its files would already be there.
    const std::string unsafe[] = {"//", "a/b", "../escaped", "a\\b", "c:d", "..\\escaped", "", ".", "..", ".hidden"};
    for (const auto& name : unsafe) {
        const RunBesideZzz run(name);

        ASSERT_EQ(run.sink.messages.size(), 1u) << name;
        EXPECT_EQ(run.sink.messages[0].text, "Unable to open output file " + run.folder.Directory() + name + ".ui");
        EXPECT_TRUE(FolderEntries(run.folder.Path()).empty()) << name;
        // "../escaped" would land beside the scratch folder, where a look inside that folder would
        // not show it.
        EXPECT_FALSE(std::filesystem::exists(run.folder.Path().parent_path() / "escaped.ui"));
        // A refused dialog stays in the list; only the excluded names are taken out.
        EXPECT_EQ(run.dialogs.size(), 2u);
    }
}

// Points inside a name, and other punctuation, leave it a plain file name.
TEST(WriteQtOutput, NamesThatStayInTheFolderAreWritten)
{
    // The two points in "a..b" are harmless because no separator makes them a path step.
    const std::string names[] = {"a.b", "a..b", "name.", "~", "-", "a b"};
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
    DiskFolder disk("", folder.Directory());
    OutputTarget target{disk, sink};
    // The only dialog has an excluded name, so the list becomes empty inside the driver rather
    // than being passed in empty.
    DialogList dialogs = Dialogs({"PLAN_BOARD"});

    WriteQtOutput(target, "Demo", dialogs);

    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"Demo.PRO", "Demo.pro.user", "main.cpp", "mainwindow.cpp", "mainwindow.h",
                                        "mainwindow.ui"}));
    EXPECT_TRUE(sink.messages.empty());
}

TEST(WriteQtOutput, AFormThatCannotBeWrittenStopsItLikeOneThatCannotBeOpened)
{
    test::RecordingSink sink;
    FailingFolder folder("/out/");
    // Here the file opens and the failure comes while writing, which gives a message of its own
    // wording.
    folder.failures["A.ui"] = FailingFolder::Failure::Write;
    OutputTarget target{folder, sink};
    DialogList dialogs = Dialogs({"B", "A"});

    WriteQtOutput(target, "Demo", dialogs);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Unable to write output file /out/A.ui");
    EXPECT_EQ(sink.messages[0].kind, MessageKind::Problem);
    std::vector<std::string> written;
    for (const auto& [name, contents] : folder.files) {
        written.push_back(name);
    }
    // The failed form is still listed because it had been opened. A's header and source, all of B
    // and the project files were not begun.
    EXPECT_EQ(written, std::vector<std::string>{"A.ui"});
    EXPECT_EQ(target.failedFiles, 1);
}

}  // namespace
}  // namespace morvane
