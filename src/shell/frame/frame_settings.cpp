// The settings store, opened the one way the application opens it.
#include "frame/frame_settings.h"

namespace morvane {

std::unique_ptr<QSettings> OpenFrameSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Local AppWizard-Generated Applications"),
                                       QStringLiteral("Morvane"));
}

}  // namespace morvane
