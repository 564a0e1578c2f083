#pragma once

#include <QObject>
#include <QPointer>

// A presenter's weak hold on its screen: the screen seen through one delegate
// interface, nullptr once the screen is gone or does not answer that interface.
template <typename Delegate> class ScreenRef {
public:
    explicit ScreenRef(QObject* screen = nullptr)
        : screen(screen)
    {
    }
    Delegate* get() const { return dynamic_cast<Delegate*>(screen.data()); }
    QObject* object() const { return screen.data(); }

private:
    QPointer<QObject> screen;
};
