#pragma once

#include <QColor>
#include <QWidget>

// A dashed rounded outline laid over a view: line width 1, round joins, dashes of 10
// with gaps of 10, no fill. It is made once at the view's current size and does not
// follow later size changes, so add it once the layout is known.
class DashedBorderLayer : public QWidget {
    Q_OBJECT
public:
    // Adds the outline to view, in colour, with the corner radius.
    static DashedBorderLayer* addDashedBorder(
        QWidget* view, const QColor& colour, qreal cornerRadius);

    QColor strokeColor() const { return colour; }
    qreal cornerRadius() const { return radius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DashedBorderLayer(QWidget* view, const QColor& colour, qreal cornerRadius);
    QColor colour;
    qreal radius;
};
