#pragma once

#include <QObject>
#include <QRegion>

class QSocketNotifier;

// What the window draws, for measuring from outside: frames that repainted something and
// their repainted area in points. Each line read on standard input is answered on
// standard output with "tavro: paints FRAMES AREA", the totals so far.
class PaintStats : public QObject {
public:
    explicit PaintStats(QObject* parent = nullptr);

    qint64 frames() const { return frameCount; }
    qint64 area() const { return totalArea; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeFrame();
    void answer();

    QRegion frame;
    qint64 frameCount = 0;
    qint64 totalArea = 0;
    QSocketNotifier* input = nullptr;
};
