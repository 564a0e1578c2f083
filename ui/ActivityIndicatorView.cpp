/*
 * Draws a ring of dots whose bright head moves one dot per timer tick; the tick only advances the
 * phase and requests a repaint, and painting derives every dot from that phase.
 */
#include "ui/ActivityIndicatorView.h"

#include <QPainter>
#include <QtMath>

ActivityIndicatorView::ActivityIndicatorView(QColor color, QWidget* parent)
    : QWidget(parent)
    , tint(color)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ticker.setInterval(90);
    connect(&ticker, &QTimer::timeout, this, [this] {
        phase = (phase + 1) % dotCount;
        update();
    });
}

void ActivityIndicatorView::startAnimating()
{
    ticker.start();
}

void ActivityIndicatorView::stopAnimating()
{
    // The phase is kept, so the last frame stays drawn and a restart resumes there.
    ticker.stop();
}

void ActivityIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF centre = QRectF(rect()).center();
    // The largest dot's radius is 5.5, so an inset of 8 keeps it 2.5 inside the edge.
    const qreal ring = size / 2.0 - 8;
    for (int i = 0; i < dotCount; ++i) {
        // The dot at the phase is the largest and fullest; the ones behind it shrink and fade.
        const int age = (phase - i + dotCount) % dotCount;
        const qreal strength = 1.0 - qreal(age) / dotCount;
        // The quarter turn back puts dot 0 at the top; y grows downwards, so the dots run
        // clockwise.
        const qreal angle = 2 * M_PI * i / dotCount - M_PI / 2;
        QColor c = tint;
        c.setAlphaF(0.25 + 0.75 * strength);
        p.setBrush(c);
        const qreal radius = 2.5 + 3.0 * strength;
        p.drawEllipse(centre + QPointF(ring * qCos(angle), ring * qSin(angle)), radius, radius);
    }
}
