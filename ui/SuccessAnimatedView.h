#pragma once

#include "ui/AnimatableView.h"

#include <QPainterPath>

// The green check: an arc of the circle running into the check mark, drawn between
// strokeStart and strokeEnd (fractions of the path), over a faint full circle.
class SuccessAnimatedView : public AnimatableView {
    Q_OBJECT
    Q_PROPERTY(qreal strokeStart READ strokeStart WRITE setStrokeStart)
    Q_PROPERTY(qreal strokeEnd READ strokeEnd WRITE setStrokeEnd)
public:
    static inline const QColor strokeColour { 150, 216, 115 };

    explicit SuccessAnimatedView(QWidget* parent = nullptr);

    qreal strokeStart() const { return start; }
    void setStrokeStart(qreal value);
    qreal strokeEnd() const { return end; }
    void setStrokeEnd(qreal value);

    // The check stroke in the view's coordinates.
    QPainterPath checkPath() const;

    void animate() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal start = 0;
    qreal end = 0;
};
