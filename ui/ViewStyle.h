#pragma once

#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <optional>

class QPainter;
class QWidget;

// Corner, border, background and shadow settings of any widget, kept beside it the way
// a phone keeps them on a view's layer. The background and the border are painted under
// the widget's own content (rounded where a radius is set); the shadow is painted under
// the widget by its ShadowLayer. A widget is styled through ViewStyle::of(widget).
class ViewStyle : public QObject {
    Q_OBJECT
public:
    enum Corner {
        TopLeft = 0x1,
        TopRight = 0x2,
        BottomLeft = 0x4,
        BottomRight = 0x8,
        AllCorners = 0xF,
    };
    Q_DECLARE_FLAGS(Corners, Corner)

    // The widget's style, made on first use; it lives as long as the widget.
    static ViewStyle* of(QWidget* view);
    // The style when the widget has one; nullptr otherwise.
    static ViewStyle* find(const QWidget* view);

    qreal cornerRadius() const { return radius; }
    void setCornerRadius(qreal value);
    qreal borderWidth() const { return border; }
    void setBorderWidth(qreal value);
    std::optional<QColor> borderColor() const { return borderTint; }
    void setBorderColor(const std::optional<QColor>& colour);
    // True: the corner radius becomes half the widget's height at this moment (a later
    // size change keeps that radius); false: radius 0.
    void setRounded(bool rounded);

    // Painted under the content within the rounded shape; none paints nothing. Turns the
    // widget's own rectangular background fill off.
    std::optional<QColor> backgroundColor() const { return fill; }
    void setBackgroundColor(const std::optional<QColor>& colour);

    // Whether content outside the rounded shape is cut off (image views honour it).
    bool clipsToBounds() const { return clips; }
    void setClipsToBounds(bool clips);

    // Shadow settings; each of them turns clipping off. Defaults as on a phone layer:
    // black, opacity 0 (no shadow), radius 3, offset (0, -3).
    qreal shadowRadius() const { return blur; }
    void setShadowRadius(qreal value);
    float shadowOpacity() const { return opacity; }
    void setShadowOpacity(float value);
    QPointF shadowOffset() const { return offset; }
    void setShadowOffset(const QPointF& value);
    std::optional<QColor> shadowColor() const { return shadowTint; }
    // Present: the colour, then clipping off; absent: no shadow colour, clipping untouched.
    void setShadowColor(const std::optional<QColor>& colour);
    // Whether a shadow is drawn now (a colour and an opacity above 0).
    bool hasShadow() const;

    // Rounds only the given corners with radius, for the widget's current size (the
    // shape does not follow later size changes), and masks the widget to that shape.
    void roundCorners(Corners corners, qreal radius);
    // The soft card shadow: grey 0.488 at alpha 0.3, opacity 1, radius 12, offset (2, 2).
    void addCardShadow();

    // The shape the background fills: the masked shape when roundCorners was used,
    // else the widget's rectangle with the corner radius.
    QPainterPath shape() const;
    // Background then border, as the widget's paint event does before its content.
    void paint(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ViewStyle(QWidget* view);
    void updateShadow();
    void changed();

    QPointer<QWidget> view;
    qreal radius = 0;
    qreal border = 0;
    std::optional<QColor> borderTint;
    std::optional<QColor> fill;
    bool clips = false;
    qreal blur = 3;
    float opacity = 0;
    QPointF offset { 0, -3 };
    std::optional<QColor> shadowTint = QColor(Qt::black);
    // roundCorners: the shape fixed at the size of that moment.
    std::optional<QPainterPath> maskedShape;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ViewStyle::Corners)
