#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

// A dashed line through the middle of the view, as thick as the view: vertical when the
// view is higher than wide, else horizontal. Redrawn on every paint.
class DashedLineView2 : public QWidget {
    Q_OBJECT
public:
    explicit DashedLineView2(QWidget* parent = nullptr);

    qreal perDashLength = 2;
    qreal spaceBetweenDash = 2;
    QColor dashColor { 170, 170, 170 }; // the system light grey

    // The segment and its width for the current bounds.
    QLineF segment() const;
    qreal strokeWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
