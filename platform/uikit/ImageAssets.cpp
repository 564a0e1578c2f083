#include "platform/uikit/ImageAssets.h"

#include "platform/uikit/DeferredIconEngine.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>

static void ensureImageResources()
{
    // The images live in a static library; their resource must be registered by hand.
    static const bool registered = [] {
        Q_INIT_RESOURCE(tavro_images);
        return true;
    }();
    (void)registered;
}

QString ImageAssets::path(const QString& name)
{
    ensureImageResources();
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    for (const char* ext : { ".svg", ".png" }) {
        const QString candidate = QStringLiteral(":/images/") + name + QLatin1String(ext);
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

bool ImageAssets::exists(const QString& name)
{
    return !path(name).isEmpty();
}

QIcon ImageAssets::icon(const QString& name)
{
    // One icon a name, shared by every bar and button that shows it: its file is read
    // once and each size it is drawn at is kept. Icons are made on the main thread.
    static QHash<QString, QIcon> icons;
    if (const auto found = icons.constFind(name); found != icons.cend())
        return *found;
    const QString file = path(name);
    const QIcon made = file.isEmpty() ? QIcon() : QIcon(new DeferredIconEngine(file));
    icons.insert(name, made);
    return made;
}

QImage ImageAssets::image(const QString& name, const QSize& size)
{
    // Screens draw the same assets at the same sizes each time they are built: a drawn
    // picture is kept (shared, up to a few MiB) instead of reading and drawing its file
    // again. Pictures may be asked for off the main thread.
    static QMutex lock;
    static QCache<QString, QImage> drawn(2 * 1024); // KiB
    const QString key = name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height());
    {
        QMutexLocker locked(&lock);
        if (const QImage* found = drawn.object(key))
            return *found;
    }
    const QImage made = draw(name, size);
    QMutexLocker locked(&lock);
    drawn.insert(key, new QImage(made), qMax<qsizetype>(1, made.sizeInBytes() / 1024));
    return made;
}

QImage ImageAssets::draw(const QString& name, const QSize& size)
{
    const QString file = path(name);
    if (file.isEmpty())
        return {};
    if (file.endsWith(QLatin1String(".svg"))) {
        // Qt's SVG image plug-in draws it, loaded with its library on the first picture.
        QImageReader reader(file, "svg");
        const QSize natural = reader.size();
        if (!natural.isValid())
            return {};
        reader.setScaledSize(size.isEmpty() ? natural : size);
        const QImage drawn = reader.read();
        return drawn.isNull() ? QImage()
                              : drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage result(file);
    return size.isEmpty() || result.isNull()
        ? result
        : result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap ImageAssets::pixmap(const QString& name, const QSize& size)
{
    return QPixmap::fromImage(image(name, size));
}

QPixmap ImageAssets::tinted(const QPixmap& pixmap, const QColor& colour)
{
    if (pixmap.isNull() || !colour.isValid())
        return pixmap;
    QPixmap result(pixmap.size());
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    return result;
}
