#include "ui/TavroButton.h"

TavroButton::Appearance& TavroButton::appearance()
{
    static Appearance shared;
    return shared;
}

TavroButton::TavroButton(QWidget* parent)
    : TavroButton(QString(), parent)
{
}

TavroButton::TavroButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , background(appearance().backgroundColor)
    , title(appearance().titleColor)
{
    applyColours();
}

void TavroButton::setBackgroundColor(const QColor& colour)
{
    background = colour;
    applyColours();
}

void TavroButton::setTitleColor(const QColor& colour)
{
    title = colour;
    applyColours();
}

void TavroButton::applyColours()
{
    QPalette colours = palette();
    if (background.isValid())
        colours.setColor(QPalette::Button, background);
    if (title.isValid())
        colours.setColor(QPalette::ButtonText, title);
    setPalette(colours);
}
