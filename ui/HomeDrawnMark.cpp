/*
 * Tells a stored handler once that a widget has been painted. setHandler() must come first, since
 * afterNextPaint() does nothing without a handler; otherwise it attaches a PaintWatch, which
 * queues the report at the first paint event.
 */
#include "ui/HomeDrawnMark.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
HomeDrawnMark::Handler& handler()
{
    static HomeDrawnMark::Handler shared;
    return shared;
}

bool& fired()
{
    static bool once = false;
    return once;
}

// Watches one widget's paint events; the first one ends the watch and, once painting
// is over, reports the home as drawn.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, QString whose)
        : QObject(widget)
        , whose(std::move(whose))
    {
        widget->installEventFilter(this);
        widget->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter runs before the widget paints, so the report waits for the event loop.
            // Several watches may be queued by then, hence the second look at fired().
            QTimer::singleShot(0, watched, [name = whose] {
                if (fired() || !handler())
                    return;
                fired() = true;
                handler()(name);
            });
            deleteLater();
        }
        return false;
    }

private:
    QString whose;
};
} // namespace

void HomeDrawnMark::setHandler(Handler value)
{
    handler() = std::move(value);
    // A new handler may fire again, even after an earlier one has.
    fired() = false;
}

void HomeDrawnMark::afterNextPaint(QWidget* widget, const QString& whose)
{
    if (!widget || fired() || !handler())
        return;
    new PaintWatch(widget, whose);
}
