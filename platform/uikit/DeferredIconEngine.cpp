/*
 * Forwards painting and size requests to a real QIcon, which loaded() makes on the first request
 * and keeps for the later ones.
 */
#include "platform/uikit/DeferredIconEngine.h"

DeferredIconEngine::DeferredIconEngine(const QString& file)
    : file(file)
{
}

QIcon& DeferredIconEngine::loaded()
{
    // A new QIcon at each call would lose what the icon has already read and drawn.
    if (!icon)
        icon.emplace(file);
    return *icon;
}

void DeferredIconEngine::paint(
    QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(
    const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return loaded().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return loaded().availableSizes(mode, state);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

QIconEngine* DeferredIconEngine::clone() const
{
    // The copy takes the path alone, so cloning loads nothing; the copy makes its own icon when it
    // is first used.
    return new DeferredIconEngine(file);
}
