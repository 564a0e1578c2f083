#pragma once

#include "ui/AnimatableView.h"

// The red cross in a circle. The circle starts turned edge-on about the horizontal
// axis (invisible) and turns into view; the cross then grows in and fades up.
class CancelAnimatedView : public AnimatableView {
    Q_OBJECT
    Q_PROPERTY(qreal circleTurn READ circleTurn WRITE setCircleTurn)
    Q_PROPERTY(qreal crossScale READ crossScale WRITE setCrossScale)
    Q_PROPERTY(qreal crossOpacity READ crossOpacity WRITE setCrossOpacity)
public:
    static inline const QColor strokeColour { 242, 116, 116 };

    explicit CancelAnimatedView(QWidget* parent = nullptr);

    // Degrees about the horizontal axis: 90 at creation, -180 when shown.
    qreal circleTurn() const { return turn; }
    void setCircleTurn(qreal degrees);
    qreal crossScale() const { return scale; }
    void setCrossScale(qreal value);
    qreal crossOpacity() const { return opacity; }
    void setCrossOpacity(qreal value);

    void animate() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal turn = 90;
    qreal scale = 1;
    qreal opacity = 0;
};
