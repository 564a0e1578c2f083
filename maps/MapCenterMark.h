#pragma once

#include <QWidget>

// The fixed pin over a map's centre: its tip marks the point under it. Lets every
// touch through to the map.
class MapCenterMark : public QWidget {
    Q_OBJECT
public:
    static constexpr int pinWidth = 34;
    static constexpr int pinHeight = 48;

    explicit MapCenterMark(QWidget* parent = nullptr);
    // Puts the tip on the given point of the parent.
    void placeTipAt(const QPointF& point);

protected:
    void paintEvent(QPaintEvent* event) override;
};
