// Lock key state per platform. On X11 the keyboard's indicator lights are
// read through Xkb; libX11 is opened at run time so the application needs no
// X11 development files to build and still runs where X11 is absent.
#include "frame/key_lock_state.h"

#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <QLibrary>
#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#endif
#endif

namespace morvane {
namespace {

#if !defined(Q_OS_WIN) && QT_CONFIG(xcb)

// XkbGetIndicatorState(Display*, device, unsigned* state); the core keyboard
// is device 0x100. Indicators 0, 1 and 2 are Caps, Num and Scroll Lock in the
// keyboard descriptions X servers ship.
using XkbGetIndicatorStateFn = int (*)(Display*, unsigned, unsigned*);
constexpr unsigned kXkbUseCoreKbd = 0x0100;
constexpr unsigned kCapsLockLight = 1u << 0;
constexpr unsigned kNumLockLight = 1u << 1;
constexpr unsigned kScrollLockLight = 1u << 2;

std::optional<KeyLockState> ReadX11()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    static const auto getIndicatorState =
        reinterpret_cast<XkbGetIndicatorStateFn>(QLibrary::resolve(QStringLiteral("X11"), 6, "XkbGetIndicatorState"));
    unsigned lights = 0;
    if (!getIndicatorState || getIndicatorState(display, kXkbUseCoreKbd, &lights) != 0)
        return std::nullopt;
    return KeyLockState{(lights & kCapsLockLight) != 0, (lights & kNumLockLight) != 0,
                        (lights & kScrollLockLight) != 0};
}

#endif

}  // namespace

std::optional<KeyLockState> ReadKeyLockState()
{
#if defined(Q_OS_WIN)
    return KeyLockState{(GetKeyState(VK_CAPITAL) & 1) != 0, (GetKeyState(VK_NUMLOCK) & 1) != 0,
                        (GetKeyState(VK_SCROLL) & 1) != 0};
#elif QT_CONFIG(xcb)
    return ReadX11();
#else
    return std::nullopt;
#endif
}

}  // namespace morvane
