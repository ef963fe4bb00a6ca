// Reading, writing and applying the frame's options.
#include "frame/frame_options.h"

#include <QApplication>
#include <QSettings>

#include "frame/workspace_keys.h"
#include "res/settings_keys.h"

namespace morvane {
// Maps the frame options to entries of the settings store and back, and puts the menu animation in
// force. Reading and writing share their keys, so a key has to change in both. A missing entry
// takes its value from a default-built FrameOptions. Neither reading nor writing changes how menus
// behave; that takes a call of ApplyMenuAnimation.
FrameOptions ReadFrameOptions(QSettings& store)
{
    const FrameOptions defaults;
    FrameOptions options;
    options.largeIcons = store.value(workspace::OptionKey(workspace::kLargeIcons), defaults.largeIcons).toBool();
    options.screenTips = store.value(workspace::OptionKey(workspace::kScreenTips), defaults.screenTips).toBool();
    options.shortcutKeysInTips =
        store.value(workspace::OptionKey(workspace::kShortcutKeysInTips), defaults.shortcutKeysInTips).toBool();
    const int animation =
        store.value(workspace::OptionKey(workspace::kMenuAnimation), int(defaults.menuAnimation)).toInt();
    // The enum is stored as its number, 0 to 2. A stored 7 or -1 gives the default instead of a
    // value outside the enum.
    options.menuAnimation = animation >= int(MenuAnimation::None) && animation <= int(MenuAnimation::Fade)
                                ? MenuAnimation(animation)
                                : defaults.menuAnimation;
    return options;
}

void WriteFrameOptions(QSettings& store, const FrameOptions& options)
{
    store.setValue(workspace::OptionKey(workspace::kLargeIcons), options.largeIcons);
    store.setValue(workspace::OptionKey(workspace::kScreenTips), options.screenTips);
    store.setValue(workspace::OptionKey(workspace::kShortcutKeysInTips), options.shortcutKeysInTips);
    store.setValue(workspace::OptionKey(workspace::kMenuAnimation), int(options.menuAnimation));
}

void ApplyMenuAnimation(MenuAnimation animation)
{
    // Both effects are set on each call, so choosing Slide also turns fading off, and None turns
    // off both.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animation == MenuAnimation::Slide);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, animation == MenuAnimation::Fade);
}

}  // namespace morvane
