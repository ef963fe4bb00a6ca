// The user-defined toolbar images: a strip of 16-pixel-wide pictures read
// from a bitmap file, offered for buttons the user puts on toolbars.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace morvane {

// The file the frame looks for in the current folder, and its size limit.
inline constexpr char kUserImagesFile[] = "UserImages.bmp";
inline constexpr qint64 kUserImagesMaxBytes = 819200;
inline constexpr int kUserImageWidth = 16;

class CUserImages {
public:
    // Reads the strip at `path`. False, leaving the images empty, when the
    // file is missing, larger than the limit or not a picture.
    bool load(const QString& path);

    bool isEmpty() const { return m_images.isEmpty(); }
    int count() const { return int(m_images.size()); }
    // Picture `index`; a null icon outside the strip.
    QIcon icon(int index) const;

private:
    QList<QIcon> m_images;
};

}  // namespace morvane
