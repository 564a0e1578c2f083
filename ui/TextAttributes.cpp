/*
 * Turns a piece of plain text into an HTML span whose inline style lists just the attributes that
 * are set.
 */
#include "ui/TextAttributes.h"

QString TextAttributes::span(const QString& piece) const
{
    QString style;
    if (foregroundColor)
        style += QStringLiteral("color:%1;").arg(foregroundColor->name(QColor::HexArgb));
    if (font) {
        // Escaping keeps a double quote in the family name from ending the style attribute early.
        style += QStringLiteral("font-family:'%1';").arg(font->family().toHtmlEscaped());
        // A QFont has its size in pixels or in points and reports -1 for the other, so the unit in
        // use is the one written.
        if (font->pixelSize() > 0)
            style += QStringLiteral("font-size:%1px;").arg(font->pixelSize());
        else if (font->pointSizeF() > 0)
            style += QStringLiteral("font-size:%1pt;").arg(font->pointSizeF());
        style += QStringLiteral("font-weight:%1;").arg(font->weight());
    }
    if (underline)
        style += QStringLiteral("text-decoration:underline;");
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, piece.toHtmlEscaped());
}
