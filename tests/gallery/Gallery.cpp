/*
 * Keeps the one list of shots, created on first use so that it exists whichever file registers
 * first during start-up.
 */
#include "tests/gallery/Gallery.h"

#include <QFileInfo>

namespace {
QList<GalleryShot>& registry()
{
    static QList<GalleryShot> list;
    return list;
}
} // namespace

int Gallery::add(GalleryShot shot, const char* file)
{
    if (shot.area.isEmpty() && file) {
        QString name = QFileInfo(QString::fromUtf8(file)).completeBaseName();
        // "CarpoolGallery" becomes "carpool"; a name without that ending stays whole.
        name.chop(name.endsWith(QLatin1String("Gallery")) ? 7 : 0);
        shot.area = name.toLower();
    }
    registry().append(std::move(shot));
    return static_cast<int>(registry().size());
}

const QList<GalleryShot>& Gallery::shots()
{
    return registry();
}
