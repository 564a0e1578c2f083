#pragma once

#include <QWidget>

// A row of five stars filled up to the rating; whole-star taps when editable. The
// least the trip cards need until the shared star view is in the UI layer.
class TripStarsView : public QWidget {
    Q_OBJECT
    // What a screen reader reads and sets: the rating, given as a tap gives it.
    Q_PROPERTY(double rating READ rating WRITE rate NOTIFY ratingChanged)
    Q_PROPERTY(bool editable MEMBER editable)
public:
    explicit TripStarsView(QWidget* parent = nullptr);

    double rating() const { return value; }
    void setRating(double rating);
    // What a tap on a star does: whole stars from 1 to 5, told; nothing when not editable.
    void rate(double stars);
    int starSize = 24;
    int starMargin = 3;
    bool editable = false;

    QSize sizeHint() const override;

Q_SIGNALS:
    void ratingChanged(double rating);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double value = 0;
};
