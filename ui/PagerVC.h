#pragma once

#include "platform/uikit/ViewController.h"
#include "ui/PagerVCDelegate.h"

#include <QPointer>

class QAbstractAnimation;

// A horizontally swiped page container holding one child screen per tab. Pages get
// the usual appearance calls as they are shown and hidden; a swipe (mouse or touch)
// past a third of the width moves one page on, there is no wrap-around, and the
// delegate hears only of completed swipes. In right-to-left layout the next page
// comes from the left.
class PagerVC : public ViewController {
    Q_OBJECT
public:
    enum class NavigationDirection { forward, reverse };

    explicit PagerVC(QWidget* parent = nullptr);

    // The pages, in tab order; the pager takes them over.
    QList<ViewController*> subViewControllers() const;
    void setSubViewControllers(const QList<ViewController*>& pages);

    // Held weakly.
    QPointer<QObject> pagerDelegate;
    PagerVCDelegate* delegate() const
    {
        return dynamic_cast<PagerVCDelegate*>(pagerDelegate.data());
    }

    // Shows the first of pages (one of subViewControllers); the delegate is not told.
    void setViewControllers(
        const QList<ViewController*>& pages, NavigationDirection direction, bool animated);
    QList<ViewController*> viewControllers() const;

    // The neighbours of a page, matched by identity; nullptr at the ends.
    ViewController* pageBefore(ViewController* page) const;
    ViewController* pageAfter(ViewController* page) const;

    // The swipe, as the mouse handlers drive it (x in the pager's coordinates).
    void beginSwipe(int x);
    void moveSwipe(int x);
    void endSwipe(int x);

protected:
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void show(ViewController* page);
    ViewController* neighbourFor(int dx) const;
    void place(int dx);
    void finishSwipe(bool completed, ViewController* target);

    QList<QPointer<ViewController>> pages;
    QPointer<ViewController> current;
    QPointer<ViewController> peeking;
    bool swiping = false;
    int swipeStart = 0;
    int swipeOffset = 0;
};
