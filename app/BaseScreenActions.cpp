/*
 * Provides a back button and a sliding bottom panel for screens. Showing and hiding the panel
 * share one animation helper, which holds its view weakly because a screen may be destroyed during
 * a slide.
 */
#include "app/BaseScreenActions.h"

#include "platform/uikit/Animations.h"
#include "platform/uikit/BarButtonItem.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NavigationItem.h"
#include "platform/uikit/ViewController.h"
#include "ui/Localization.h"

#include <QPointer>
#include <QVariantAnimation>

namespace {
void slide(QWidget* view, const QRect& to, std::function<void()> done)
{
    // The frame is set from the animated value, so that an instant run lands on it too.
    auto* animation = new QVariantAnimation;
    animation->setDuration(Animations::slideMs);
    animation->setStartValue(view->geometry());
    animation->setEndValue(to);
    QPointer<QWidget> target(view);
    QObject::connect(
        animation, &QVariantAnimation::valueChanged, view, [target](const QVariant& value) {
            if (target)
                target->setGeometry(value.toRect());
        });
    Animations::run(animation, [target, to, done = std::move(done)] {
        // The final frame is set again before done runs, so the follow-up step starts from the
        // exact end position.
        if (target)
            target->setGeometry(to);
        if (done)
            done();
    });
}
} // namespace

void BaseScreenActions::addDismissBarButton(ViewController* screen)
{
    if (!screen)
        return;
    // The button's callback can outlast the screen; backButtonTapped accepts the resulting null
    // and does nothing.
    QPointer<ViewController> target(screen);
    BarButtonItem* item = BarButtonItem::withImage(
        QStringLiteral("dismiss-button"), screen, [target] { backButtonTapped(target); });
    item->setAccessibleName(L(QStringLiteral("close")));
    screen->navigationItem()->setLeftBarButtonItem(item);
}

void BaseScreenActions::backButtonTapped(ViewController* screen)
{
    if (NavigationController* navigation = screen ? screen->navigationController() : nullptr)
        navigation->popViewController(true);
}

void BaseScreenActions::showBottomChild(ViewController* parent, ViewController* child)
{
    if (!parent || !child)
        return;
    QWidget* host = parent->view();
    parent->addChild(child);
    QWidget* panel = child->view();
    const int width = host->width();
    const int height = host->height();
    // The panel starts just below the visible area. In a parent 800 high it begins at y 800 and
    // slides to 500.
    panel->setGeometry(0, height, width, bottomChildHeight);
    panel->show();
    panel->raise();
    slide(panel, QRect(0, height - bottomChildHeight, width, bottomChildHeight), {});
}

void BaseScreenActions::hideBottomChild(ViewController* parent, ViewController* child)
{
    if (!parent || !child)
        return;
    QWidget* host = parent->view();
    // Either screen may be gone when the slide ends, so both are held weakly and tested
    // separately.
    QPointer<ViewController> owner(parent);
    QPointer<ViewController> panel(child);
    slide(
        child->view(), QRect(0, host->height(), host->width(), bottomChildHeight), [owner, panel] {
            if (!panel)
                return;
            // Removal waits until the slide has finished, so the panel stays visible on its way
            // down. Ownership is then given back to the parent, if it still exists.
            panel->removeFromParent();
            if (owner)
                panel->setParent(owner);
            panel->hide();
        });
}
