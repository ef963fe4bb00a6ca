/*
 * Opens the per-user settings store and builds its key strings, a section and an entry joined into
 * one path such as "Workspace/ApplicationLook"; nothing is cached between calls.
 */
#include "res/settings_keys.h"

namespace morvane::settings {

std::unique_ptr<QSettings> OpenSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kRegistryKey),
                                       QString::fromLatin1(kProfileName));
}

QString Key(const char* section, const char* entry)
{
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(entry);
}

QString RecentFileEntry(int number)
{
    return QString::asprintf(kRecentFileEntry, number);
}

}  // namespace morvane::settings
