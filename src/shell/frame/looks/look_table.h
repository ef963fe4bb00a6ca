// The eleven looks of the application as data: which drawing family each
// look command selects, with which Office 2007 colour style and docking mode,
// and the colours, base style and style sheet each drawing family paints with.
// Nothing here touches a widget; look_switcher.h applies a choice.
#pragma once

#include <QRgb>

namespace morvane {

// The drawing families; the Office 2007 family comes in four colour styles.
enum class VisualManager {
    Windows2000,
    OfficeXP,
    WindowsXP,
    Office2003,
    VS2005,
    VS2008,
    Office2007,
    Windows7,
};

// Office 2007 colour styles, numbered as stored toolbar states number them
// (the menu lists them blue, black, silver, aqua).
inline constexpr int kOffice2007Blue = 0;
inline constexpr int kOffice2007Black = 1;
inline constexpr int kOffice2007Aqua = 2;
inline constexpr int kOffice2007Silver = 3;
inline constexpr int kNoColourStyle = -1;

// What selecting a look command (or a stored look number) chooses.
struct LookChoice {
    VisualManager manager;
    int office2007Style;    // the colour style for the Office 2007 family
    bool setsSmartDocking;  // the three oldest looks leave the docking mode alone
};

// The choice for look number `command`. A number that no look has selects the
// Office 2007 family with the colour style that was in force, `currentStyle`.
LookChoice ChooseLook(unsigned command, int currentStyle);

// How one drawing family (or Office 2007 colour style) paints the window.
struct LookPaint {
    const char* name;       // the look's name, given to its QStyle object
    const char* baseStyle;  // QStyleFactory key the look's style builds on
    QRgb window;            // frame background
    QRgb windowText;
    QRgb base;  // lists, trees and edits
    QRgb text;
    QRgb button;
    QRgb highlight;  // selected menu items and list rows
    QRgb highlightedText;
    QRgb barTop;  // menu bar and toolbars, top of their gradient
    QRgb barBottom;
    QRgb barBorder;  // line under a bar
    QRgb barText;    // menu bar titles
    QRgb hotFill;    // toolbar button under the mouse
    QRgb hotBorder;
    QRgb pressedFill;  // toolbar button pressed or checked
    QRgb captionTop;   // pane captions
    QRgb captionBottom;
    QRgb captionText;
    bool raisedButtons;      // hot buttons drawn as raised 3-D boxes, not flat frames
    const char* styleSheet;  // status bar, splitters and tabs
};

// The paint of the drawing family `manager`; `office2007Style` picks the
// colour style of the Office 2007 family and is ignored for the others.
const LookPaint& PaintFor(VisualManager manager, int office2007Style);

// True when `command` is one of the looks (205 to 210, 215 to 219).
bool IsLookCommand(unsigned command);

}  // namespace morvane
