#pragma once

#include <QWidget>

// A white box with a grey dashed border along its rounded outline (its ViewStyle radius).
class DashedBorderView : public QWidget {
    Q_OBJECT
public:
    explicit DashedBorderView(QWidget* parent = nullptr);

    qreal lineWidth = 1;
    qreal dashLength = 10;
    qreal gapLength = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
};
