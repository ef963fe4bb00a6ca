// The recent-file list: every saved or opened document joins it, newest
// first, at most four, stored as "Recent File List"/"File1" to "File4" and
// read back at the next start.
#include <gtest/gtest.h>
#include <QSettings>

#include "doc/morvane_doc.h"
#include "res/settings_keys.h"
#include "support/app_fixture.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

// The stored entries File1.. in order, read from a store of their own.
QStringList StoredEntries()
{
    const auto store = settings::OpenSettings();
    QStringList entries;
    store->beginGroup(QStringLiteral("Recent File List"));
    for (int number = 1; number <= 9; ++number) {
        const QString key = QStringLiteral("File%1").arg(number);
        if (store->contains(key))
            entries.append(store->value(key).toString());
    }
    store->endGroup();
    return entries;
}

struct RecentCase {
    const char* name;
    std::vector<const char*> saves;     // file names saved in turn
    std::vector<const char*> expected;  // the list afterwards, File1 first
};

const RecentCase kRecentCases[] = {
    {"one save", {"a"}, {"a"}},
    {"newest first", {"a", "b", "c"}, {"c", "b", "a"}},
    {"at most four", {"a", "b", "c", "d", "e"}, {"e", "d", "c", "b"}},
    {"a saved entry moves up, not twice", {"a", "b", "c", "a"}, {"a", "c", "b"}},
    {"full list, entry moves up", {"a", "b", "c", "d", "b"}, {"b", "d", "c", "a"}},
};

using RecentFilesTest = AppTest;

TEST_F(RecentFilesTest, SavedDocumentsFillTheListNewestFirst)
{
    for (const RecentCase& c : kRecentCases) {
        SCOPED_TRACE(c.name);
        ClearSettings();
        ScratchFolder folder;
        ASSERT_TRUE(Start());
        for (const char* name : c.saves) {
            QString error;
            ASSERT_TRUE(
                app->Document()->OnSaveDocument(QString::fromStdString((folder.Path() / name).string()), &error));
        }
        QStringList expected;
        for (const char* name : c.expected)
            expected.append(QString::fromStdString((folder.Path() / name).string()));
        EXPECT_EQ(StoredEntries(), expected);

        // The next start reads the list back.
        Stop();
        ASSERT_TRUE(Start());
        EXPECT_EQ(app->RecentFiles().Entries(), expected);
        Stop();
    }
}

}  // namespace
}  // namespace morvane::test
