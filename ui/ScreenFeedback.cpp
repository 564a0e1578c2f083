#include "ui/ScreenFeedback.h"

#include "app/core/ScreenHooks.h"
#include "platform/Dispatch.h"
#include "ui/ActivityLoader.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

void ScreenFeedback::installHooks()
{
    ScreenHooks hooks;
    hooks.showError = [](const QString& message) {
        // Two hops, so that a banner asked for right after a loader call lands after it.
        Dispatch::main([message] {
            const QString title = L(QStringLiteral("Error"));
            const QString body = L(message);
            Dispatch::main(
                [title, body] { showToast(ToastTheme::error, title, body, ToastPosition::top); });
        });
    };
    hooks.showLoader
        = [](double timeoutSeconds) { showActivityLoader(std::nullopt, timeoutSeconds); };
    hooks.hideLoader = [] { hideActivityLoader(); };
    ScreenHooks::install(std::move(hooks));
}
