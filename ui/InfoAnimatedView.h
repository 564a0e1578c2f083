#pragma once

#include "ui/AnimatableView.h"

// The amber exclamation mark in a circle; once animated its colour pulses for as
// long as the icon exists.
class InfoAnimatedView : public AnimatableView {
    Q_OBJECT
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor)
public:
    static inline const QColor strokeColour { 248, 212, 134 };
    static inline const QColor pulseFrom { 247, 213, 139 };
    static inline const QColor pulseTo { 242, 166, 101 };

    explicit InfoAnimatedView(QWidget* parent = nullptr);

    QColor strokeColor() const { return colour; }
    void setStrokeColor(const QColor& value);
    bool isPulsing() const { return pulsing; }

    void animate() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour = strokeColour;
    bool pulsing = false;
};
