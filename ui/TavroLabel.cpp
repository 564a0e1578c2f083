/*
 * A label that takes its first text colour from a shared Appearance and applies it through the
 * WindowText palette role, which QLabel draws its text with.
 */
#include "ui/TavroLabel.h"

TavroLabel::Appearance& TavroLabel::appearance()
{
    static Appearance shared;
    return shared;
}

TavroLabel::TavroLabel(QWidget* parent)
    : TavroLabel(QString(), parent)
{
}

TavroLabel::TavroLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // Without a valid shared colour the field stays invalid, so textColor() returns an invalid
    // colour while the palette's own is drawn.
    if (appearance().textColor.isValid())
        setTextColor(appearance().textColor);
}

void TavroLabel::setTextColor(const QColor& textColour)
{
    colour = textColour;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}
