#include "ui/iGesutreRecognizer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

iGesutreRecognizer::iGesutreRecognizer(
    QWidget* target, std::function<void(iGesutreRecognizer*)> callback)
    : QObject(target)
    , view(target)
    , action(std::move(callback))
{
    target->installEventFilter(this);
}

void iGesutreRecognizer::setState(State state)
{
    current = state;
    if (action)
        action(this);
}

bool iGesutreRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        if (current != State::began)
            setState(State::began);
        return true;
    case QEvent::MouseButtonRelease:
        if (current != State::began)
            return false;
        setState(State::ended);
        return true;
    case QEvent::KeyPress:
        // Escape is the desktop's way of the system taking a touch away.
        if (current != State::began || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        setState(State::cancelled);
        return true;
    case QEvent::Hide:
    case QEvent::UngrabMouse:
        if (current == State::began)
            setState(State::cancelled);
        return false;
    default:
        return false;
    }
}
