#include "ui/LoaderErrorDelegate.h"

#include "platform/Dispatch.h"
#include "ui/ActivityLoader.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

void ErrorDelegate::showErrorWithMessage(const QString& message)
{
    // Two hops, so that a banner asked for right after a loader call lands after it.
    Dispatch::main([message] {
        const QString title = L(QStringLiteral("Error"));
        const QString body = L(message);
        Dispatch::main(
            [title, body] { showToast(ToastTheme::error, title, body, ToastPosition::top); });
    });
}

void LoaderErrorDelegate::showLoader()
{
    showActivityLoader(std::nullopt, defaultTimeoutSeconds);
}

void LoaderErrorDelegate::dismissLoader()
{
    hideActivityLoader();
}
