#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Images by asset name from resources/images (NAME.svg or NAME.png). A missing
// name gives a null icon, pixmap or image, never a placeholder.
class ImageAssets {
public:
    static bool exists(const QString& name);
    static QIcon icon(const QString& name);
    // Rendered at size (device-independent pixels); the asset's own size when empty.
    static QPixmap pixmap(const QString& name, const QSize& size = {});
    static QImage image(const QString& name, const QSize& size = {});
    // The shape of the pixmap filled with colour (template rendering of bar icons).
    static QPixmap tinted(const QPixmap& pixmap, const QColor& colour);

private:
    static QString path(const QString& name);
    static QImage draw(const QString& name, const QSize& size);
};
