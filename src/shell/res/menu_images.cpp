// Pictures cut from the collection's strip in the order of its toolbar.
#include "res/menu_images.h"

#include <QImage>
#include <QPixmap>

#include "res/command_ids.h"
#include "res/toolbar_resources.h"

// The static library's resources are linked in only when something refers to
// their initialiser, which must be named outside any namespace.
static void InitFramePictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(frame_pictures);
        return true;
    }();
    (void)done;
}

namespace morvane {
namespace {

constexpr int kImageWidth = 16;

}  // namespace

QIcon MenuImage(int command)
{
    if (command == kToolBarSeparator)
        return QIcon();
    InitFramePictures();
    // Separators take no picture: the n-th button uses the n-th image.
    int image = 0;
    for (int button : FindToolBar(ids::kToolBarMenuImages)) {
        if (button == kToolBarSeparator)
            continue;
        if (button == command) {
            static const QImage strip(QStringLiteral(":/frame/menu_images.png"));
            if ((image + 1) * kImageWidth > strip.width())
                return QIcon();
            return QIcon(QPixmap::fromImage(strip.copy(image * kImageWidth, 0, kImageWidth, strip.height())));
        }
        ++image;
    }
    return QIcon();
}

}  // namespace morvane
