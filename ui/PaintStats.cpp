/*
 * Measures painting by filtering the application's events. Paint events gather in one region, a
 * window's update request closes that region into the totals, and input on standard input prints
 * them.
 */
#include "ui/PaintStats.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

PaintStats::PaintStats(QObject* parent)
    : QObject(parent)
    , input(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    qApp->installEventFilter(this);
    connect(input, &QSocketNotifier::activated, this, &PaintStats::answer);
}

bool PaintStats::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow())
        closeFrame(); // a new frame of the window begins
    else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Paint regions are in widget coordinates; moved to window coordinates, overlapping paints
        // merge in the region and count once.
        const QPoint offset = widget->mapTo(widget->window(), QPoint(0, 0));
        frame += static_cast<QPaintEvent*>(event)->region().translated(offset);
    }
    return false;
}

void PaintStats::closeFrame()
{
    if (frame.isEmpty())
        return;
    ++frameCount;
    for (const QRect& r : frame)
        totalArea += qint64(r.width()) * r.height();
    frame = QRegion();
}

void PaintStats::answer()
{
    char buffer[256];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
        // At end of input the descriptor stays readable, so the notifier would otherwise fire
        // without end.
        input->setEnabled(false); // the other end has gone
        return;
    }
    // Counts the paints gathered since the last update request, which would be left out of the
    // answer.
    closeFrame();
    std::printf("tavro: paints %lld %lld\n", static_cast<long long>(frameCount),
        static_cast<long long>(totalArea));
    std::fflush(stdout);
}
