#pragma once

#include <QColor>
#include <QWidget>

// Two bands: the upper half in topColor, the lower half in bottomColor.
class TwoColorVerticalView : public QWidget {
    Q_OBJECT
public:
    explicit TwoColorVerticalView(QWidget* parent = nullptr);

    QColor topColor;
    QColor bottomColor;

    // The two bands of a width x height drawing; they meet at exactly half the height.
    static QRectF topBand(const QSizeF& size) { return { 0, 0, size.width(), size.height() / 2 }; }
    static QRectF bottomBand(const QSizeF& size)
    {
        return { 0, size.height() / 2, size.width(), size.height() / 2 };
    }

protected:
    void paintEvent(QPaintEvent* event) override;
};
