// The recent-file list: the last documents opened or saved, newest first, at
// most four, kept in the settings as "File1" to "File4".
#pragma once

#include <QSettings>
#include <QStringList>

namespace morvane {

class CRecentFileList {
public:
    explicit CRecentFileList(int maxEntries);

    // Puts `path` first; an entry already in the list moves up instead of
    // appearing twice, and the oldest falls off beyond the maximum.
    void Add(const QString& path);

    const QStringList& Entries() const { return m_entries; }

    void ReadList(QSettings& settings);
    // Replaces the stored section by the current entries.
    void WriteList(QSettings& settings) const;

private:
    int m_maxEntries;
    QStringList m_entries;
};

}  // namespace morvane
