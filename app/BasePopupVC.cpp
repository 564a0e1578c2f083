#include "app/BasePopupVC.h"

#include <QMouseEvent>

BasePopupVC::BasePopupVC(QWidget* parent)
    : BasePopupWithoutDismissVC(parent)
{
}

void BasePopupVC::dismissOnOutsideTouch(const QWidget* touched)
{
    if (touched == view())
        dismiss(true);
}

void BasePopupVC::mousePressEvent(QMouseEvent* event)
{
    // Presses that the card's widgets do not take arrive here too; only a press on
    // no child at all is outside the card.
    QWidget* child = childAt(event->position().toPoint());
    dismissOnOutsideTouch(child ? child : this);
    event->accept();
}
