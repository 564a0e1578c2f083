/*
 * Gives a popup its dimmed backdrop, its centred card and its ways to be dismissed. The backdrop
 * is set up when the view loads; the navigation bar, where there is one, is hidden on appearing
 * and shown again on disappearing. The card is built on demand, so a subclass asks for
 * cardLayout() and adds its content there.
 */
#include "ui/PopupScreen.h"

#include "platform/uikit/NavigationController.h"

#include <QMouseEvent>
#include <QPalette>
#include <QVBoxLayout>

PopupScreen::PopupScreen(bool dismissesOnOutsideTouch, QWidget* parent)
    : ScreenBase(parent)
    , outsideTouchDismisses(dismissesOnOutsideTouch)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CoverVertical);
}

void PopupScreen::viewDidLoad()
{
    ViewController::viewDidLoad();
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, dimAlpha));
    view()->setPalette(palette);
    // Without this a plain child widget does not paint its palette's window colour.
    view()->setAutoFillBackground(true);
}

void PopupScreen::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void PopupScreen::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
}

void PopupScreen::close()
{
    dismiss(true);
}

void PopupScreen::mousePressEvent(QMouseEvent* event)
{
    // Presses the card's widgets do not take arrive here too; only a press on no
    // child at all is outside the card.
    if (outsideTouchDismisses && !childAt(event->position().toPoint()))
        dismiss(true);
    // Accepting keeps the press from passing on to a parent widget.
    event->accept();
}

QWidget* PopupScreen::card()
{
    if (cardView)
        return cardView;
    // Equal stretches centre the card vertically; across, it fills the view less 24 pixels a side.
    // This becomes the view's layout, so the view must not have one already.
    auto* outer = new QVBoxLayout(view());
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch(1);
    cardView = new QWidget(view());
    cardView->setObjectName(QStringLiteral("popupCard"));
    cardView->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the white and the rounding off the card's child widgets.
    cardView->setStyleSheet(
        QStringLiteral("#popupCard { background: white; border-radius: 16px; }"));
    auto* inner = new QVBoxLayout(cardView);
    inner->setContentsMargins(20, 24, 20, 20);
    inner->setSpacing(14);
    outer->addWidget(cardView);
    outer->addStretch(1);
    return cardView;
}

QVBoxLayout* PopupScreen::cardLayout()
{
    // The cast holds because card() gives the card a QVBoxLayout; another layout type there would
    // break it.
    return static_cast<QVBoxLayout*>(card()->layout());
}
