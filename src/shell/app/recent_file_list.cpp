/*
 * Holds an ordered list of paths in memory and copies it to and from one settings group. Add
 * decides the order, ReadList replaces the list in memory and WriteList replaces the stored one,
 * so an added path lasts beyond this object only once WriteList has run.
 */
#include "app/recent_file_list.h"

#include <QDir>
#include <QFileInfo>

#include "res/settings_keys.h"

namespace morvane {
namespace {

// Two spellings of one file name the same entry.
QString CanonicalEntry(const QString& path)
{
    // A relative path is resolved against the current directory. Symbolic links are not followed,
    // so a link and its target stay two entries.
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

CRecentFileList::CRecentFileList(int maxEntries) : m_maxEntries(maxEntries) {}

void CRecentFileList::Add(const QString& path)
{
    const QString entry = CanonicalEntry(path);
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (m_entries.size() > m_maxEntries)
        m_entries.removeLast();
}

void CRecentFileList::ReadList(QSettings& settings)
{
    m_entries.clear();
    settings.beginGroup(QString::fromLatin1(settings::kRecentFileList));
    for (int number = 1; number <= m_maxEntries; ++number) {
        const QString entry = settings.value(settings::RecentFileEntry(number)).toString();
        // Gaps close up: with only File1 and File3 stored, the list gets two entries, and the next
        // WriteList numbers them 1 and 2.
        if (!entry.isEmpty())
            m_entries.append(entry);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(QString::fromLatin1(settings::kRecentFileList));
    // Removing an empty key clears the whole open group, so higher numbers left by a longer list
    // do not come back at the next read.
    settings.remove(QString());
    for (qsizetype index = 0; index < m_entries.size(); ++index)
        settings.setValue(settings::RecentFileEntry(static_cast<int>(index) + 1), m_entries[index]);
    settings.endGroup();
}

}  // namespace morvane
