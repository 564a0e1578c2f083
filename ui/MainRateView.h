#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QWidget;

// The read-only star rating drawn over any widget: five stars of starsize points
// from "empty-star" and "filled-star" (drawn shapes in the filled colour when an
// image is missing), filled to the rating.
class MainRateView : public QObject {
    Q_OBJECT
public:
    explicit MainRateView(QWidget* view);

    static constexpr int totalStars = 5;
    static constexpr qreal starMargin = 5;

    qreal starsize() const { return size; }
    void setStarsize(qreal points);
    double rating() const { return value; }
    void setRating(double rating);
    // What a layout file's loading does: the display settings of the app.
    void awakeFromNib();

    bool updateOnTouch = true;
    QColor filledColor;
    QPixmap emptyImage;
    QPixmap filledImage;
    QWidget* view() const { return target; }
    // The width and height the stars take.
    QSizeF starsArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintStars();
    QPointer<QWidget> target;
    qreal size = 13;
    double value = 0;
};
