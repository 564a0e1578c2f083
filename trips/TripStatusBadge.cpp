/*
 * Makes the ribbon by tinting the status image and painting the text over it. render reads the
 * application's layout direction once and hands it to both imageName and placement, so the picture
 * and the position and angle of the text agree.
 */
#include "trips/TripStatusBadge.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

QString TripStatusBadge::imageName(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? QStringLiteral("status_ar") : QStringLiteral("status_en");
}

TripStatusBadge::Placement TripStatusBadge::placement(
    const QSizeF& size, Qt::LayoutDirection direction)
{
    if (direction == Qt::RightToLeft)
        return { size.width() / 2.8, size.height() / 2.8, -45 };
    // Positive degrees turn clockwise. A 170 by 90 image gives the centre (100, 30) with the text
    // running downwards to the right; the right-to-left case above turns the other way.
    return { size.width() / 1.7, size.height() / 3.0, 45 };
}

std::optional<QPixmap> TripStatusBadge::render(const QString& text, const QString& hexColour)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    const QPixmap image = ImageAssets::pixmap(imageName(direction));
    if (image.isNull())
        return std::nullopt;
    QPixmap out = ImageAssets::tinted(image, AppColors::fromHex(hexColour));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = AppFont::font(AppFont::Weight::regular, 18);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // size() counts device pixels while the painter works in logical units: a pixmap 200 pixels
    // wide with a ratio of 2 is placed as 100 wide.
    const Placement at = placement(QSizeF(out.size()) / out.devicePixelRatio(), direction);
    const QFontMetricsF metrics(font);
    const QSizeF drawn = metrics.size(Qt::TextSingleLine, text);
    // Centred on its ink, not on the Latin font's line: Arabic letters come from a taller
    // fallback font and would otherwise reach past the band's upper edge.
    const QRectF ink = metrics.tightBoundingRect(text);
    // The origin moves to the text's centre before the rotation, so the text turns about its own
    // middle. In the other order the offset itself would be rotated.
    painter.translate(at.x, at.y);
    painter.rotate(at.degrees);
    // drawText takes the start of the baseline, and the ink rectangle is measured from that
    // baseline: ink from -14 to 2 has its centre at -6, so the baseline goes 6 below the origin.
    // Without ink the line height is centred instead.
    painter.drawText(
        QPointF(-drawn.width() / 2,
            ink.isEmpty() ? -drawn.height() / 2 + metrics.ascent() : -ink.center().y()),
        text);
    return out;
}
