#include "tests/gallery/Gallery.h"

namespace {
QList<GalleryShot>& registry()
{
    static QList<GalleryShot> list;
    return list;
}
} // namespace

int Gallery::add(GalleryShot shot)
{
    registry().append(std::move(shot));
    return static_cast<int>(registry().size());
}

const QList<GalleryShot>& Gallery::shots()
{
    return registry();
}
