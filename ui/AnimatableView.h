#pragma once

#include <QColor>
#include <QWidget>

// A status icon of the animated alert; the base does nothing when animated.
class AnimatableView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal lineWidth = 4;

    explicit AnimatableView(QWidget* parent = nullptr);

    virtual void animate() { }

protected:
    QPen strokePen(const QColor& colour) const;
};
