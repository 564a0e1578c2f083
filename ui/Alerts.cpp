/*
 * Builds alerts from titles, messages and actions and presents them on a given screen. Every
 * helper ends in presentAlert, and the localized ones look their texts up before that call. An
 * answer comes back only through the completion, run from the tapped action's handler, so nothing
 * here waits for the user.
 */
#include "ui/Alerts.h"

#include "platform/uikit/AlertController.h"
#include "ui/Localization.h"

void presentAlert(ViewController* presenter, const QString& title, const QString& message,
    const QList<AlertAction>& actions)
{
    // With no presenter nothing is shown, and a completion passed by a caller is never run.
    if (!presenter)
        return;
    auto* alert = new AlertController(title, message, AlertController::Style::Alert);
    for (const AlertAction& action : actions)
        alert->addAction(action);
    presenter->present(alert, true);
}

void showAlert(ViewController* presenter, const QString& title, const QString& message)
{
    presentAlert(presenter, title, message, { AlertAction(L(QStringLiteral("ok"))) });
}

void showAlert(ViewController* presenter, const QString& title, const QString& message,
    std::function<void(bool)> completion)
{
    presentAlert(presenter, title, message,
        { AlertAction(L(QStringLiteral("ok")), AlertAction::Style::Default, [completion] {
            // An empty std::function throws when called, so this check lets a caller pass none.
            if (completion)
                completion(true);
        }) });
}

namespace {
// Each handler keeps its own copy of completion, since a tap comes after this function has
// returned; both tolerate an empty one.
QList<AlertAction> confirmActions(
    const QString& ok, const QString& cancel, const std::function<void(bool)>& completion)
{
    return {
        AlertAction(ok, AlertAction::Style::Default,
            [completion] {
                if (completion)
                    completion(true);
            }),
        AlertAction(cancel, AlertAction::Style::Destructive,
            [completion] {
                if (completion)
                    completion(false);
            }),
    };
}
} // namespace

void showConfirmAlert(ViewController* presenter, const QString& title, const QString& message,
    std::function<void(bool)> completion)
{
    presentAlert(presenter, title, message,
        confirmActions(L(QStringLiteral("ok")), L(QStringLiteral("Cancel")), completion));
}

void showLocalizedAlert(ViewController* presenter, const QString& titleKey,
    const QString& messageKey, const QString& okKey, const QString& cancelKey,
    std::function<void(bool)> completion)
{
    presentAlert(
        presenter, L(titleKey), L(messageKey), confirmActions(L(okKey), L(cancelKey), completion));
}
