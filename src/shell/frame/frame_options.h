// The options page's choices that change how toolbars and menus look:
// large icons, toolbar tips with or without keys, and menu animations. Kept
// with the workspace.
#pragma once

class QSettings;

namespace morvane {

enum class MenuAnimation { None, Slide, Fade };

struct FrameOptions {
    bool largeIcons = false;
    bool screenTips = true;
    bool shortcutKeysInTips = false;
    MenuAnimation menuAnimation = MenuAnimation::None;

    bool operator==(const FrameOptions&) const = default;
};

FrameOptions ReadFrameOptions(QSettings& store);
void WriteFrameOptions(QSettings& store, const FrameOptions& options);

// Puts the menu animation in force for the whole application.
void ApplyMenuAnimation(MenuAnimation animation);

}  // namespace morvane
