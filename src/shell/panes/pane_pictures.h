// The panes' pictures: strips of 16-pixel square images, each strip holding
// the images of one image list or pane toolbar in their order.
#pragma once

#include <QIcon>
#include <QList>

namespace morvane {

enum class PaneStrip {
    FileViewImages,     // folder, source file, other file
    ClassViewImages,    // class tree root, class, folder, method, method with key, variable, variable with key
    FileViewToolBar,    // the buttons of toolbar 169, in order
    ClassViewToolBar,   // the buttons of toolbar 171, in order
    PropertiesToolBar,  // the buttons of toolbar 183, in order
};

// The images of `strip`, left to right.
QList<QIcon> LoadPaneStrip(PaneStrip strip);

// The small icon of the pane with window id `paneId` (133, 134, 149, 150).
QIcon PaneIcon(int paneId);

}  // namespace morvane
