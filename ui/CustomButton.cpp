/*
 * Paints a button with selectable round corners instead of leaving it to the widget style. Both
 * constructors end in commonInit, which applies the default colour, font, corners and height. The
 * setters store a value and then ask for a repaint, a new layout pass or both, and paintEvent
 * draws from the stored values. The radius is worked out from the current size at each paint, so a
 * resize needs no extra step.
 */
#include "ui/CustomButton.h"

#include "platform/uikit/Window.h"
#include "ui/AppFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

CustomButton::CustomButton(QWidget* parent)
    : CustomButton(QString(), parent)
{
}

CustomButton::CustomButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    // Runs after the member initialisers, so it sees their defaults, such as the ratio 0.05 and
    // the font size 18.
    commonInit();
}

CustomButton::Corners CustomButton::cornersFor(int code)
{
    switch (code) {
    case 1:
        return { true, true, false, false };
    case 2:
        return { false, false, true, true };
    case 3:
        return { true, false, true, false };
    case 4:
        return { false, true, false, true };
    case 5:
        return { true, false, false, false };
    case 6:
        return { false, true, false, false };
    case 7:
        return { false, false, true, false };
    case 8:
        return { false, false, false, true };
    case 9:
        return { true, true, true, true };
    case 10:
        return { false, true, true, true };
    case 11:
        return { true, false, true, true };
    case 12:
        return { true, true, false, true };
    case 13:
        return { true, true, true, false };
    default:
        return {};
    }
}

qreal CustomButton::screenHeight() const
{
    return Window::phoneHeight;
}

void CustomButton::commonInit()
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setTitleColor(title);
    applyFont();
    setContentsMargins(15, 0, 15, 0);
    setCornerPosition(9);
    // With a screen height of 800, the ratio 0.05 gives 40 pixels.
    resize(width(), qRound(screenHeight() * heightRatio));
}

void CustomButton::applyFont()
{
    // The family may be missing on a machine: the style's font stays then.
    if (std::optional<QFont> f = AppFont::named(QStringLiteral("Alexandria-regular"), size))
        setFont(*f);
}

void CustomButton::setCornerPosition(int code)
{
    // The code is kept as given, even an unknown one: after 42, cornerPosition() returns 42 and no
    // corner is round.
    corners = code;
    rounded = cornersFor(code);
    update();
}

void CustomButton::setButtonHeightRatio(qreal ratio)
{
    heightRatio = ratio;
    resize(width(), qRound(screenHeight() * ratio));
    // The height is part of sizeHint, so a surrounding layout has to ask for it again.
    updateGeometry();
}

void CustomButton::setButtonBackground(const QColor& colour)
{
    background = colour;
    update();
}

void CustomButton::setTitleColor(const QColor& colour)
{
    // paintEvent uses this field; the palette is kept in step for anything that reads the button's
    // text colour from there.
    title = colour;
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, colour);
    setPalette(p);
    update();
}

void CustomButton::setFontSize(qreal points)
{
    size = points;
    applyFont();
    updateGeometry();
}

// Overwrites an earlier corner code, so a different one must be set after this call.
void CustomButton::awakeFromNib()
{
    setTitleColor(title);
    setCornerPosition(9);
}

qreal CustomButton::cornerRadius() const
{
    // A button of 200 by 40 gets 20, which makes its ends half circles.
    return qMin(width(), height()) / 2.0;
}

QSize CustomButton::sizeHint() const
{
    // The same margins frame the title in paintEvent: a text 100 wide asks for 130.
    const QMargins insets = contentsMargins();
    int natural = fontMetrics().horizontalAdvance(text());
    if (!icon().isNull())
        natural += iconSize().width() + 8;
    return { natural + insets.left() + insets.right(), qRound(screenHeight() * heightRatio) };
}

void CustomButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const qreal radius = cornerRadius();
    // The background starts out as an invalid colour; until one is set, just the title is painted.
    if (background.isValid()) {
        // Each corner either rounded by the radius or square.
        QPainterPath path;
        const qreal tl = rounded.topLeft ? radius : 0;
        const qreal tr = rounded.topRight ? radius : 0;
        const qreal bl = rounded.bottomLeft ? radius : 0;
        const qreal br = rounded.bottomRight ? radius : 0;
        // The outline runs clockwise from the top edge. Qt measures angles counter-clockwise from
        // three o'clock, so a sweep of -90 turns clockwise. At 200 by 40 the top-right arc goes
        // from (180, 0) to (200, 20), starting where the line before it ended. A square corner has
        // radius 0: its line reaches the corner and the arc is skipped.
        path.moveTo(r.left() + tl, r.top());
        path.lineTo(r.right() - tr, r.top());
        if (tr > 0)
            path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
        path.lineTo(r.right(), r.bottom() - br);
        if (br > 0)
            path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
        path.lineTo(r.left() + bl, r.bottom());
        if (bl > 0)
            path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
        path.lineTo(r.left(), r.top() + tl);
        if (tl > 0)
            path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
        path.closeSubpath();
        QColor fill = background;
        // Pressed takes precedence over disabled; the disabled fill halves the colour's own alpha,
        // so a translucent background gets fainter still.
        if (isDown())
            fill = fill.darker(115);
        else if (!isEnabled())
            fill.setAlphaF(fill.alphaF() * 0.5);
        p.fillPath(path, fill);
    }
    p.setPen(title);
    p.setFont(font());
    p.drawText(r.marginsRemoved(QMarginsF(contentsMargins())), Qt::AlignCenter, text());
}
