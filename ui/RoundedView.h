#pragma once

#include "ui/ViewType.h"

#include <QWidget>

// A view rounded at its top corners, its bottom corners or all of them, with its
// ViewStyle corner radius (24 when none is set), again after every layout.
class RoundedView : public QWidget {
    Q_OBJECT
public:
    explicit RoundedView(QWidget* parent = nullptr);

    ViewType cornerValue() const { return corners; }
    int cornerStyle() const { return style; }
    void setCornerStyle(int value);
    // The radius the rounding uses.
    qreal effectiveRadius() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyRounding();

    ViewType corners = ViewType::All;
    int style = 2;
};
