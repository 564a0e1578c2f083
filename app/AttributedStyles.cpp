/*
 * Builds the app's text styles as plain TextAttributes values, which charFormat turns into a Qt
 * rich-text format. Each call returns a fresh copy, so callers may alter it freely.
 */
#include "app/AttributedStyles.h"

#include "ui/AppFont.h"

QTextCharFormat TextAttributes::charFormat() const
{
    QTextCharFormat format;
    // The font comes first because setFont also writes underline and strike-out from the font; the
    // flags set below then win.
    format.setFont(font);
    if (foregroundColor)
        format.setForeground(*foregroundColor);
    format.setFontUnderline(underline);
    format.setFontStrikeOut(strikethrough);
    // Without a colour of its own, Qt draws the underline in the text colour.
    if (underlineColor)
        format.setUnderlineColor(*underlineColor);
    return format;
}

TextAttributes AttributedStyles::titleFontAttributes()
{
    TextAttributes attributes;
    attributes.font = AppFont::font(AppFont::Weight::bold, 20);
    return attributes;
}

TextAttributes AttributedStyles::subtitleFontAttributes()
{
    TextAttributes attributes;
    attributes.font = AppFont::font(AppFont::Weight::regular, 25);
    return attributes;
}

TextAttributes AttributedStyles::underlined(const QColor& colour, const QFont& font)
{
    TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = colour;
    attributes.underline = true;
    attributes.underlineColor = colour;
    return attributes;
}

TextAttributes AttributedStyles::strikethrough(const QColor& colour, const QFont& font)
{
    TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = colour;
    attributes.strikethrough = true;
    attributes.underlineColor = colour;
    return attributes;
}
