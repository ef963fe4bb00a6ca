// The state of the Caps Lock, Num Lock and Scroll Lock keys, read from the
// window system. The one platform-specific file of the frame: Windows asks
// the keyboard, X11 asks the keyboard indicators; other platforms (offscreen,
// Wayland) cannot tell and report nothing.
#pragma once

#include <optional>

namespace morvane {

struct KeyLockState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;

    bool operator==(const KeyLockState&) const = default;
};

// The current lock keys; nothing when the platform gives no way to read them.
std::optional<KeyLockState> ReadKeyLockState();

}  // namespace morvane
