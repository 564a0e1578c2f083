#pragma once

#include "platform/uikit/AlertAction.h"

#include <QList>
#include <QString>
#include <functional>

class ViewController;

// System-style alerts presented from a screen, animated. Call on the main thread.

// An alert with the given actions, in order.
void presentAlert(ViewController* presenter, const QString& title, const QString& message,
    const QList<AlertAction>& actions);
// One localized "ok" action that only closes the alert.
void showAlert(ViewController* presenter, const QString& title, const QString& message);
// The same; completion gets true when "ok" is tapped.
void showAlert(ViewController* presenter, const QString& title, const QString& message,
    std::function<void(bool)> completion);
// "ok" (completion true) and a destructive "Cancel" (completion false).
void showConfirmAlert(ViewController* presenter, const QString& title, const QString& message,
    std::function<void(bool)> completion);
// The two-action alert with all four texts given as localization keys.
void showLocalizedAlert(ViewController* presenter, const QString& titleKey,
    const QString& messageKey, const QString& okKey, const QString& cancelKey,
    std::function<void(bool)> completion);
