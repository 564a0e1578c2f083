/*
 * Listens to the notification centre and draws one card at a time over a window. install makes the
 * connection, and show dismisses the current banner before it builds the next. A banner then lives
 * until its timer, a click or a newer push calls dismiss, which hides it and has it deleted.
 */
#include "platform/uikit/NotificationBanner.h"

#include "platform/uikit/Window.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
// Guarded because the banner is a child of its window and can be destroyed with it; the pointer
// then reads null.
QPointer<NotificationBanner>& shown()
{
    static QPointer<NotificationBanner> banner;
    return banner;
}

QWidget* bannerWindow()
{
    if (Window* key = Window::keyWindow())
        return key;
    // With no key window the first window serves; with no window at all the push is not drawn.
    const QList<Window*> all = Window::windows();
    return all.isEmpty() ? nullptr : all.first();
}
} // namespace

void NotificationBanner::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    UserNotificationCenter* centre = &UserNotificationCenter::shared();
    QObject::connect(centre, &UserNotificationCenter::presented, centre,
        [](const PushNotification& notification, PresentationOptions options) {
            if (options.alert)
                show(notification);
        });
}

NotificationBanner* NotificationBanner::current()
{
    return shown().data();
}

void NotificationBanner::show(const PushNotification& notification)
{
    if (notification.alertTitle().isEmpty() && notification.alertBody().isEmpty())
        return; // a silent push has nothing to draw
    QWidget* window = bannerWindow();
    if (!window)
        return;
    if (NotificationBanner* old = current())
        old->dismiss(); // the newer push takes the place
    auto* banner = new NotificationBanner(notification, window);
    shown() = banner;
    // The static show of this class hides the one of QWidget, so the base is named here to make
    // the widget visible.
    banner->QWidget::show();
    banner->raise();
}

NotificationBanner::NotificationBanner(const PushNotification& notification, QWidget* window)
    : QWidget(window)
    , push(notification)
{
    setObjectName(QStringLiteral("notificationBanner"));
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(2);
    titleLabel = new QLabel(notification.alertTitle(), this);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    bodyLabel = new QLabel(notification.alertBody(), this);
    bodyLabel->setWordWrap(true);
    // Clicks pass through the labels to the banner itself, and an empty label is hidden so that it
    // takes no room in the card.
    for (QLabel* label : { titleLabel, bodyLabel }) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setVisible(!label->text().isEmpty());
        layout->addWidget(label);
    }
    // The window's resizes are watched because the card's width is worked out from the window's.
    window->installEventFilter(this);
    place();
    QPointer<NotificationBanner> self(this);
    hideTimer = Clock::shared().schedule(durationMs, this, [self] {
        if (self)
            self->dismiss();
    });
}

QString NotificationBanner::title() const
{
    return titleLabel->text();
}

QString NotificationBanner::body() const
{
    return bodyLabel->text();
}

void NotificationBanner::place()
{
    QWidget* window = parentWidget();
    const int width = window->width() - 2 * margin;
    // A wrapped body makes the height depend on the width. Without such a dependence
    // heightForWidth gives -1, and the size hint is used. A window 390 wide gives a card of 390 -
    // 2 * 8 = 374.
    const int height = layout()->heightForWidth(width) > 0 ? layout()->heightForWidth(width)
                                                           : sizeHint().height();
    setGeometry(margin, Window::safeAreaInsets().top() + margin, width, height);
}

bool NotificationBanner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void NotificationBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.fillPath(card, QColor(250, 250, 250, 245));
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawPath(card);
}

void NotificationBanner::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the card and released there opens nothing.
    if (!rect().contains(event->position().toPoint()))
        return;
    // Copied so that opening the push does not depend on the banner, which dismiss gives up.
    const PushNotification opened = push;
    dismiss();
    // Opened as from the list of delivered pushes; one already gone from it is
    // still opened, as the phone does for its banner.
    UserNotificationCenter& centre = UserNotificationCenter::shared();
    if (!centre.tap(opened.identifier))
        centre.tap(opened);
}

void NotificationBanner::dismiss()
{
    hideTimer.cancel();
    // A banner that has already been replaced must not clear the entry of its successor.
    if (shown() == this)
        shown() = nullptr;
    hide();
    // Deletion waits for the event loop, since this can run inside the banner's own mouse handler.
    deleteLater();
}
