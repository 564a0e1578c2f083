/*
 * Fills a localized format by cutting it at its "%@" marks and joining the parts again with the
 * values between them. The plain and the rich text take the same path and differ only in the flag
 * given to pieces().
 */
#include "rides/RideDistanceText.h"

#include "app/AttributedStyles.h"
#include "app/core/NumberText.h"
#include "ui/Localization.h"

#include <QStringList>

namespace {

// The format split at its placeholders, each value in its place.
QStringList pieces(const QString& key, const QStringList& values, bool rich)
{
    const QString format = L(key);
    // Two marks give three parts: "%@ km, %@ min" becomes "", " km, " and " min". A value
    // therefore follows each part but the last.
    const QStringList parts = format.split(QStringLiteral("%@"));
    QStringList out;
    const TextAttributes title = AttributedStyles::titleFontAttributes();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        out.append(rich ? parts[i].toHtmlEscaped() : parts[i]);
        if (i + 1 < parts.size()) {
            // A format with more marks than values gets empty text there, and surplus values are
            // dropped.
            const QString value = i < values.size() ? values[i] : QString();
            // Qt reports a point size of -1 for a font set in pixels, so the pixel size steps in.
            out.append(rich ? QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px; "
                                             "font-weight:700;\">%3</span>")
                                  .arg(title.font.family())
                                  .arg(title.font.pointSizeF() > 0 ? title.font.pointSizeF()
                                                                   : title.font.pixelSize())
                                  .arg(value.toHtmlEscaped())
                            : value);
        }
    }
    return out;
}

} // namespace

QString RideDistanceText::text(const QString& key, double first, double second)
{
    return pieces(key,
        { NumberText::localizedDecimalString(first), NumberText::localizedDecimalString(second) },
        false)
        .join(QString());
}

QString RideDistanceText::html(const QString& key, double first, double second)
{
    return pieces(key,
        { NumberText::localizedDecimalString(first), NumberText::localizedDecimalString(second) },
        true)
        .join(QString());
}
