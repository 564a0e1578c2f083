#pragma once

#include <QEasingCurve>
#include <QList>
#include <QPainterPath>
#include <QString>

// One animation of a check-box layer: a scalar key ("strokeEnd", "opacity" or the
// uniform scale of "transform") through keyframes, or "path" from one outline to
// another. Times in seconds.
struct KVXAnimation {
    QString keyPath;
    QList<qreal> values;
    QList<qreal> keyTimes; // as many as values, 0 to 1; evenly spread when empty
    QPainterPath fromPath;
    QPainterPath toPath;
    qreal duration = 0;
    qreal beginOffset = 0; // from the moment it is added
    QEasingCurve timing = easeInEaseOut();
    bool removedOnCompletion = true;
    bool fillForwards = false;
    bool fillBackwards = false;

    qreal totalDuration() const { return beginOffset + duration; }
    // The scalar at progress 0..1 (before the timing curve is applied).
    qreal scalarAt(qreal progress) const;
    // The outline at progress 0..1; outlines of different shapes jump half way.
    QPainterPath pathAt(qreal progress) const;

    static QEasingCurve easeInEaseOut();
    static QEasingCurve easeOut();
};
