/*
 * Moves between child screens by dragging the current page and its neighbour side by side. A
 * press, its moves and the release run through beginSwipe, moveSwipe and endSwipe; the release
 * starts an animation whose end calls finishSwipe. Both a finished swipe and a direct
 * setViewControllers call change the page through show(), which sends the appearance calls, but
 * only the swipe tells the delegate.
 */
#include "ui/PagerVC.h"

#include "platform/uikit/Animations.h"

#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

PagerVC::PagerVC(QWidget* parent)
    : ViewController(parent)
{
}

QList<ViewController*> PagerVC::subViewControllers() const
{
    QList<ViewController*> list;
    // Pages are held weakly, so one destroyed elsewhere drops out here, and the indexes given to
    // the delegate count only the living pages.
    for (const auto& page : pages) {
        if (page)
            list.append(page);
    }
    return list;
}

void PagerVC::setSubViewControllers(const QList<ViewController*>& list)
{
    for (ViewController* page : list) {
        // The list is read afresh for each page, so a page given twice in one call is also added
        // just once.
        if (!page || subViewControllers().contains(page))
            continue;
        attachChild(page, this);
        page->hide();
        pages.append(page);
    }
}

QList<ViewController*> PagerVC::viewControllers() const
{
    if (current)
        return { current.data() };
    return {};
}

ViewController* PagerVC::pageBefore(ViewController* page) const
{
    const QList<ViewController*> list = subViewControllers();
    const qsizetype index = list.indexOf(page);
    return index > 0 ? list.at(index - 1) : nullptr;
}

ViewController* PagerVC::pageAfter(ViewController* page) const
{
    const QList<ViewController*> list = subViewControllers();
    const qsizetype index = list.indexOf(page);
    return index >= 0 && index + 1 < list.size() ? list.at(index + 1) : nullptr;
}

void PagerVC::setViewControllers(
    const QList<ViewController*>& list, NavigationDirection direction, bool animated)
{
    Q_UNUSED(direction);
    Q_UNUSED(animated);
    if (list.isEmpty() || !subViewControllers().contains(list.first()))
        return;
    show(list.first());
}

void PagerVC::show(ViewController* page)
{
    // Showing the current page again only fits it to the pager; it gets no second round of
    // appearance calls.
    if (page == current) {
        page->setGeometry(rect());
        return;
    }
    ViewController* from = current;
    current = page;
    const bool live = isAppeared();
    if (isViewLoaded())
        page->loadViewIfNeeded();
    // Appearance calls go out only while the pager itself is on screen. They enclose the switch:
    // both pages hear the beginning before anything moves and the end after the old page is
    // hidden.
    if (live) {
        if (from)
            from->beginAppearanceTransition(false, false);
        page->beginAppearanceTransition(true, false);
    }
    page->setGeometry(rect());
    page->show();
    page->raise();
    if (from && from != page)
        from->hide();
    if (live) {
        if (from)
            from->endAppearanceTransition();
        page->endAppearanceTransition();
    }
}

void PagerVC::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Pages take their size before the user sees them.
    if (current)
        current->setGeometry(rect());
}

void PagerVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    // During a drag place() sets the positions. It reads the size each time, so the next move
    // picks up the new width.
    if (!swiping && current)
        current->setGeometry(rect());
}

ViewController* PagerVC::neighbourFor(int dx) const
{
    if (!current || dx == 0)
        return nullptr;
    // Dragging towards the reading start brings the next page.
    const bool towardsNext = isRightToLeft() ? dx > 0 : dx < 0;
    return towardsNext ? pageAfter(current) : pageBefore(current);
}

void PagerVC::beginSwipe(int x)
{
    if (!current)
        return;
    swiping = true;
    swipeStart = x;
    swipeOffset = 0;
}

void PagerVC::moveSwipe(int x)
{
    if (!swiping)
        return;
    int dx = x - swipeStart;
    ViewController* neighbour = neighbourFor(dx);
    // At either end the page stays where it is: nothing to bring in.
    if (!neighbour)
        dx = 0;
    // When the drag crosses its starting point the neighbour changes sides, and the page shown
    // until then must be hidden.
    if (peeking && peeking != neighbour)
        peeking->hide();
    peeking = neighbour;
    if (peeking) {
        // The neighbour becomes visible here without appearance calls from the pager; those wait
        // for show(), so an abandoned swipe sends none.
        peeking->loadViewIfNeeded();
        peeking->show();
    }
    swipeOffset = dx;
    place(dx);
}

void PagerVC::place(int dx)
{
    if (current)
        current->setGeometry(rect().translated(dx, 0));
    // The neighbour sits edge to edge with the current page. At a width of 400 and dx of -120, the
    // current page is at -120 and the neighbour at 280; with dx of 120 the neighbour is at -280.
    if (peeking)
        peeking->setGeometry(rect().translated(dx + (dx < 0 ? width() : -width()), 0));
}

void PagerVC::endSwipe(int x)
{
    if (!swiping)
        return;
    // The release point counts as a last move. This must come before swiping is cleared, as
    // moveSwipe ignores calls outside a swipe.
    moveSwipe(x);
    swiping = false;
    ViewController* target = peeking;
    // At a width of 400 the limit is 133: a drag of 133 springs back and one of 134 turns the
    // page.
    const bool completed = target && qAbs(swipeOffset) > width() / 3;
    const int dx = swipeOffset;
    auto* group = new QParallelAnimationGroup;
    const int shift = completed ? (dx < 0 ? -width() : width()) : 0;
    for (ViewController* page : { current.data(), target }) {
        if (!page)
            continue;
        auto* move = new QPropertyAnimation(page, "pos");
        move->setStartValue(page->pos());
        // With a width of 400 and dx of -150, the current page runs to 0 - 400 = -400 and the
        // neighbour to 400 - 400 = 0. When the swipe is not completed the shift is 0, and they
        // return to 0 and 400.
        const int base = page == current ? 0 : (dx < 0 ? width() : -width());
        move->setEndValue(QPoint(base + shift, 0));
        move->setDuration(Animations::slideMs / 2);
        group->addAnimation(move);
    }
    // The pager or the page may be destroyed while the animation runs, so its end checks both
    // through weak pointers.
    QPointer<PagerVC> self(this);
    QPointer<ViewController> guarded(target);
    Animations::run(group, [self, completed, guarded] {
        if (self)
            self->finishSwipe(completed, guarded);
    });
}

void PagerVC::finishSwipe(bool completed, ViewController* target)
{
    peeking = nullptr;
    if (!completed || !target) {
        if (target)
            target->hide();
        if (current)
            current->setGeometry(rect());
        return;
    }
    // Comes before the delegate is told, so viewControllers() already gives the new page when
    // pageDidChange runs.
    show(target);
    const qsizetype index = subViewControllers().indexOf(target);
    if (index >= 0) {
        if (PagerVCDelegate* listener = delegate())
            listener->pageDidChange(int(index));
    }
}

void PagerVC::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        beginSwipe(event->position().toPoint().x());
        event->accept();
        return;
    }
    ViewController::mousePressEvent(event);
}

void PagerVC::mouseMoveEvent(QMouseEvent* event)
{
    if (swiping) {
        moveSwipe(event->position().toPoint().x());
        event->accept();
        return;
    }
    ViewController::mouseMoveEvent(event);
}

void PagerVC::mouseReleaseEvent(QMouseEvent* event)
{
    if (swiping && event->button() == Qt::LeftButton) {
        endSwipe(event->position().toPoint().x());
        event->accept();
        return;
    }
    ViewController::mouseReleaseEvent(event);
}
