/*
 * Shows one blocking overlay with an animated indicator on the key window until a stop or a
 * time-out. Calls to the free functions hop to the main thread and reach the single loader, whose
 * running flag lets the first start build the overlay and the first stop take it down. Starts made
 * in between add no overlay, only a further timed stop. The overlay follows its window's size
 * through an event filter.
 */
#include "ui/ActivityLoader.h"

#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/uikit/Window.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/AppColors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <cmath>

namespace {

// Fills its window with the blocking colour, swallows input, and keeps the
// indicator centred.
class LoaderOverlay : public QWidget {
public:
    LoaderOverlay(QColor background, QWidget* window)
        : QWidget(window)
        , fill(background)
    {
        indicator = new ActivityIndicatorView(AppColors::main(), this);
        setGeometry(window->rect());
        window->installEventFilter(this);
        indicator->startAnimating();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), fill);
    }
    void resizeEvent(QResizeEvent*) override
    {
        // The side is 60 + 2 * 10 = 80, so in a 400 by 800 overlay the box starts at (160, 360).
        const int side = ActivityIndicatorView::size + 2 * ActivityLoader::padding;
        const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
        indicator->move(box.center() - indicator->rect().center());
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

private:
    QColor fill;
    ActivityIndicatorView* indicator = nullptr;
};

} // namespace

ActivityLoader& ActivityLoader::shared()
{
    static ActivityLoader* loader = new ActivityLoader(QCoreApplication::instance());
    return *loader;
}

void ActivityLoader::start(const std::optional<QColor>& backgroundColor, double timeoutSeconds)
{
    // Without a key window the loader still counts as running and signals it, just with no
    // overlay.
    if (!running) {
        running = true;
        if (Window* window = Window::keyWindow()) {
            auto* view = new LoaderOverlay(backgroundColor.value_or(QColor(0, 0, 0, 128)), window);
            window->addSubview(view);
            cover = view;
        }
        Q_EMIT runningChanged(true);
    }
    // A NaN or infinite time-out counts as 0, and the cap of 2.0e9 ms keeps the cast within int;
    // 1.5 s gives 1500.
    const double ms
        = std::isfinite(timeoutSeconds) ? std::clamp(timeoutSeconds * 1000.0, 0.0, 2.0e9) : 0.0;
    Clock::shared().schedule(static_cast<int>(ms), this, [this] { stop(); });
}

void ActivityLoader::stop()
{
    if (!running)
        return;
    running = false;
    // Hidden at once: until its deferred deletion it would still take the taps meant for the
    // screen under it.
    if (cover) {
        cover->hide();
        cover->deleteLater();
    }
    // Cleared before the signal, so a slot that starts the loader again keeps its new overlay.
    cover = nullptr;
    Q_EMIT runningChanged(false);
}

void showActivityLoader(std::optional<QColor> backgroundColor, double timeoutSeconds)
{
    Dispatch::main([backgroundColor, timeoutSeconds] {
        ActivityLoader::shared().start(backgroundColor, timeoutSeconds);
    });
}

void hideActivityLoader()
{
    Dispatch::main([] { ActivityLoader::shared().stop(); });
}
