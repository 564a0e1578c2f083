// The floor of the ride map's CPU: a phone-sized window that draws a route and a marker
// that glides to a new point every 3 s over 5 s, as the ride map's car does, repainting
// only the marker's old and new rectangles. The route comes as "x y" lines in the file
// named by the first argument, in window points; the marker drives along it.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <cstdio>

namespace {
constexpr int positionMs = 3000;
constexpr int glideMs = 5000;
constexpr int markerSide = 36;

class GlidingMarker : public QWidget {
public:
    explicit GlidingMarker(QList<QPointF> route)
        : route(std::move(route))
        , at(this->route.value(0))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&positions, &QTimer::timeout, this, [this] { nextPosition(); });
        positions.start(positionMs);
        glide.setDuration(glideMs);
        glide.setStartValue(0.0);
        glide.setEndValue(1.0);
        connect(&glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            const QRect before = box();
            at = from + (to - from) * v.toDouble();
            update(QRegion(before) + box());
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(0xEE, 0xEA, 0xE2));
        QPainterPath path;
        if (!route.isEmpty())
            path.moveTo(route.first());
        for (const QPointF& p : route)
            path.lineTo(p);
        painter.setPen(QPen(QColor(61, 160, 216), 2));
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x20, 0x20, 0x20));
        painter.drawRoundedRect(box().adjusted(2, 2, -2, -2), 6, 6);
        if (!painted) {
            painted = true;
            std::printf("tavro: first frame painted\n");
            std::fflush(stdout);
        }
    }

private:
    QRect box() const
    {
        return QRectF(at.x() - markerSide / 2.0, at.y() - markerSide / 2.0, markerSide, markerSide)
            .toAlignedRect()
            .adjusted(-2, -2, 2, 2);
    }
    void nextPosition()
    {
        if (route.isEmpty())
            return;
        next = (next + 1) % int(route.size());
        from = at;
        to = route.at(next);
        glide.stop();
        glide.start();
    }

    QList<QPointF> route;
    QPointF at;
    QPointF from;
    QPointF to;
    int next = 0;
    QTimer positions;
    QVariantAnimation glide;
    bool painted = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QList<QPointF> route;
    QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> xy = line.simplified().split(' ');
            if (xy.size() == 2)
                route.append(QPointF(xy[0].toDouble(), xy[1].toDouble()));
        }
    }
    GlidingMarker window(route);
    window.resize(390, 844);
    window.show();
    return app.exec();
}
