#pragma once

#include "app/core/LoaderErrorDelegate.h"

#include <QObject>
#include <QPointer>

// A presenter's weak hold on its screen: the screen seen through one delegate
// interface, nullptr once the screen is gone or does not answer that interface.
// The loader and the error banner are not part of any delegate: every screen answers
// them once, through feedback().
template <typename Delegate> class ScreenRef {
public:
    explicit ScreenRef(QObject* screen = nullptr)
        : screen(screen)
    {
    }
    Delegate* get() const { return dynamic_cast<Delegate*>(screen.data()); }
    QObject* object() const { return screen.data(); }
    // The screen's loader and error banner; one that does nothing once the screen is gone
    // or when it is no app screen (a bare container), so callers need no check.
    LoaderErrorDelegate& feedback() const { return feedbackOf(screen.data()); }

private:
    QPointer<QObject> screen;
};
