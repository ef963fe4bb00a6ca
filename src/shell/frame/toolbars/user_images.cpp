// Slicing the user image strip.
#include "frame/toolbars/user_images.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace morvane {

bool CUserImages::load(const QString& path)
{
    m_images.clear();
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > kUserImagesMaxBytes)
        return false;
    QImage strip(path);
    if (strip.isNull() || strip.width() < kUserImageWidth)
        return false;
    // Bitmaps have no alpha; like toolbar bitmaps, the strip's light grey
    // background (192, 192, 192) is the transparent colour.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = qRgb(192, 192, 192);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            if ((line[x] & RGB_MASK) == (background & RGB_MASK))
                line[x] = 0;
        }
    }
    for (int x = 0; x + kUserImageWidth <= strip.width(); x += kUserImageWidth)
        m_images.append(QIcon(QPixmap::fromImage(strip.copy(x, 0, kUserImageWidth, strip.height()))));
    return true;
}

QIcon CUserImages::icon(int index) const
{
    return index >= 0 && index < m_images.size() ? m_images[index] : QIcon();
}

}  // namespace morvane
