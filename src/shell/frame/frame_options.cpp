// Reading, writing and applying the frame's options.
#include "frame/frame_options.h"

#include <QApplication>
#include <QSettings>

#include "app/settings_keys.h"
#include "frame/workspace_keys.h"

namespace morvane {
namespace {

QString OptionKey(const char* option)
{
    return settings::Key(settings::kWorkspace, workspace::kOptions) + QLatin1Char('/') + QLatin1String(option);
}

}  // namespace

FrameOptions ReadFrameOptions(QSettings& store)
{
    const FrameOptions defaults;
    FrameOptions options;
    options.largeIcons = store.value(OptionKey("LargeIcons"), defaults.largeIcons).toBool();
    options.screenTips = store.value(OptionKey("ScreenTips"), defaults.screenTips).toBool();
    options.shortcutKeysInTips = store.value(OptionKey("ShortcutKeysInTips"), defaults.shortcutKeysInTips).toBool();
    const int animation = store.value(OptionKey("MenuAnimation"), int(defaults.menuAnimation)).toInt();
    options.menuAnimation = animation >= int(MenuAnimation::None) && animation <= int(MenuAnimation::Fade)
                                ? MenuAnimation(animation)
                                : defaults.menuAnimation;
    return options;
}

void WriteFrameOptions(QSettings& store, const FrameOptions& options)
{
    store.setValue(OptionKey("LargeIcons"), options.largeIcons);
    store.setValue(OptionKey("ScreenTips"), options.screenTips);
    store.setValue(OptionKey("ShortcutKeysInTips"), options.shortcutKeysInTips);
    store.setValue(OptionKey("MenuAnimation"), int(options.menuAnimation));
}

void ApplyMenuAnimation(MenuAnimation animation)
{
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animation == MenuAnimation::Slide);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, animation == MenuAnimation::Fade);
}

}  // namespace morvane
