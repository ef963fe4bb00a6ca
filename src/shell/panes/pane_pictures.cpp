// Pictures come from the panes' own resource file, cut into 16-pixel squares.
#include "panes/pane_pictures.h"

#include <QImage>
#include <QPixmap>

#include "res/command_ids.h"

// Resources of a static library are linked in only when something refers to
// their initialiser, which has to be named outside any namespace.
static void InitPanePictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(panes);
        return true;
    }();
    (void)done;
}

namespace morvane {
namespace {

constexpr int kImageSize = 16;

struct StripFile {
    PaneStrip strip;
    const char* path;
};

constexpr StripFile kStripFiles[] = {
    {PaneStrip::FileViewImages, ":/panes/file_view_images.png"},
    {PaneStrip::ClassViewImages, ":/panes/class_view_images.png"},
    {PaneStrip::FileViewToolBar, ":/panes/file_view_toolbar.png"},
    {PaneStrip::ClassViewToolBar, ":/panes/class_view_toolbar.png"},
    {PaneStrip::PropertiesToolBar, ":/panes/properties_toolbar.png"},
};

constexpr int kPaneIconOrder[] = {
    ids::kWndFileView,
    ids::kWndClassView,
    ids::kWndOutput,
    ids::kWndProperties,
};

QList<QIcon> CutStrip(const char* path)
{
    InitPanePictures();
    const QImage strip(QString::fromLatin1(path));
    QList<QIcon> images;
    for (int x = 0; x + kImageSize <= strip.width(); x += kImageSize)
        images.append(QIcon(QPixmap::fromImage(strip.copy(x, 0, kImageSize, kImageSize))));
    return images;
}

template <std::size_t N>
QIcon PictureAt(const char* path, const int (&order)[N], int id)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (order[i] == id) {
            const QList<QIcon> images = CutStrip(path);
            return static_cast<qsizetype>(i) < images.size() ? images[static_cast<qsizetype>(i)] : QIcon();
        }
    }
    return QIcon();
}

}  // namespace

QList<QIcon> LoadPaneStrip(PaneStrip strip)
{
    for (const StripFile& file : kStripFiles) {
        if (file.strip == strip)
            return CutStrip(file.path);
    }
    return {};
}

QIcon PaneIcon(int paneId)
{
    return PictureAt(":/panes/pane_icons.png", kPaneIconOrder, paneId);
}

}  // namespace morvane
