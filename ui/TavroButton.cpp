/*
 * Paints a push button as a flat pill in its own background colour and falls back to the style
 * when it has none. Each button copies its colours from one shared Appearance when it is built, so
 * that object has to be filled in before the buttons it is meant for are made. The colours are
 * held twice: in the fields that paintEvent reads and in the palette that the style reads.
 */
#include "ui/TavroButton.h"

#include <QPainter>
#include <QPainterPath>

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
    // Starting from the current palette keeps the roles that are not set here.
    QPalette colours = palette();
    if (background.isValid())
        colours.setColor(QPalette::Button, background);
    if (title.isValid())
        colours.setColor(QPalette::ButtonText, title);
    setPalette(colours);
}

void TavroButton::paintEvent(QPaintEvent* event)
{
    if (!background.isValid() || !styleSheet().isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // Half the shorter side gives round ends: a 120 by 40 button gets a radius of 20.
    const qreal radius = qMin(r.width(), r.height()) / 2.0;
    QColor fill = background;
    QColor text = title.isValid() ? title : palette().color(QPalette::ButtonText);
    // The pressed look takes precedence over the disabled one. When disabled, an opaque fill drops
    // to 0.5 alpha and the text only to 0.8, so the title fades less than the pill.
    if (isDown()) {
        fill = fill.darker(115);
    } else if (!isEnabled()) {
        fill.setAlphaF(fill.alphaF() * 0.5);
        text.setAlphaF(text.alphaF() * 0.8);
    }
    QPainterPath pill;
    pill.addRoundedRect(r, radius, radius);
    p.fillPath(pill, fill);
    p.setPen(text);
    p.setFont(font());
    p.drawText(r.marginsRemoved(QMarginsF(contentsMargins())), Qt::AlignCenter, this->text());
}
