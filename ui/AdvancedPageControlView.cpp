/*
 * Shows the page dots through a replaceable drawer, which holds the page count and the position.
 * setPage starts a chain of clock ticks, each of which works out the position from the elapsed
 * time, hands it to the drawer and asks for a repaint. setPageOffset sets the position directly,
 * without a move.
 */
#include "ui/AdvancedPageControlView.h"

#include "ui/ExtendedDotDrawer.h"

#include <QPainter>
#include <cmath>

AdvancedPageControlView::AdvancedPageControlView(QWidget* parent)
    : QWidget(parent)
    , draw(std::make_unique<ExtendedDotDrawer>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

int AdvancedPageControlView::numberOfPages() const
{
    return draw->numberOfPages();
}

void AdvancedPageControlView::setNumberOfPages(int count)
{
    // update() only queues the paint, so the new count is in place before the drawer draws.
    update();
    draw->setNumberOfPages(count);
}

void AdvancedPageControlView::setDrawer(std::unique_ptr<AdvancedPageControlDraw> drawer)
{
    // A null drawer is ignored, as the other methods use draw unchecked.
    if (drawer)
        draw = std::move(drawer);
}

void AdvancedPageControlView::setPage(int page)
{
    if (page == mustGoCurrentItem)
        return;
    // A move begun between pages starts from the nearest one: 1.4 starts at 1.
    previuscurrentItem = std::round(draw->currentItem());
    mustGoCurrentItem = page;
    restartDisplayLink();
}

void AdvancedPageControlView::setPageOffset(double offset)
{
    draw->setCurrentItem(offset);
    update();
}

void AdvancedPageControlView::restartDisplayLink()
{
    stopDisplayLink();
    startTime = Clock::shared().now();
    displayLink = Clock::shared().schedule(refreshMs, this, [this] { displayLinkDidFire(); });
}

void AdvancedPageControlView::stopDisplayLink()
{
    displayLink.cancel();
    displayLink = {};
}

void AdvancedPageControlView::displayLinkDidFire()
{
    double elapsed = (Clock::shared().now() - startTime) / 1000.0;
    const bool done = animDuration < elapsed;
    if (done) {
        stopDisplayLink();
        // Capping the time makes the last step land on the page itself; from 1 to 3, 0.05 s of 0.2
        // gives 1.5.
        elapsed = animDuration;
    } else {
        displayLink = Clock::shared().schedule(refreshMs, this, [this] { displayLinkDidFire(); });
    }
    draw->setCurrentItem(
        previuscurrentItem + elapsed / animDuration * (mustGoCurrentItem - previuscurrentItem));
    update();
}

QSize AdvancedPageControlView::sizeHint() const
{
    const int size = int(std::ceil(draw->size()));
    return QSize(size, size + 16);
}

void AdvancedPageControlView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The first page's dot leads in the reading direction.
    if (layoutDirection() == Qt::RightToLeft) {
        // x becomes width - x: in a width of 200, 10 is drawn at 190.
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    draw->draw(painter, QRectF(rect()));
}
