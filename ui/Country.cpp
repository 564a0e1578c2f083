/*
 * Turns a region code into a flag emoji and paints it into a transparent square; a character
 * outside A to Z gives an empty string and so a null pixmap.
 */
#include "ui/Country.h"

#include <QFont>
#include <QPainter>

QString Country::flag() const
{
    QString pair;
    for (QChar c : code.toUpper()) {
        if (c < u'A' || c > u'Z')
            return {};
        // 'S' is 18 places after 'A' and becomes 0x1F1F8; such values need more than 16 bits,
        // hence fromUcs4.
        const char32_t indicator = 0x1F1E6 + (c.unicode() - u'A');
        pair += QString::fromUcs4(&indicator, 1);
    }
    return pair;
}

QPixmap Country::flagImage(int size) const
{
    const QString text = flag();
    if (text.isEmpty() || size <= 0)
        return {};
    QPixmap image(size, size);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont font;
    font.setFamilies({ QStringLiteral("Noto Color Emoji") });
    font.setPixelSize(qRound(size * 0.8));
    p.setFont(font);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return image;
}
