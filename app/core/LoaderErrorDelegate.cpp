/*
 * Passes the default error and loader operations to ScreenHooks and finds the operations that
 * belong to a given screen.
 */
#include "app/core/LoaderErrorDelegate.h"

#include "app/core/ScreenHooks.h"

void ErrorDelegate::showErrorWithMessage(const QString& message)
{
    ScreenHooks::runShowError(message);
}

void LoaderErrorDelegate::showLoader()
{
    ScreenHooks::runShowLoader(defaultTimeoutSeconds);
}

void LoaderErrorDelegate::dismissLoader()
{
    ScreenHooks::runHideLoader();
}

namespace {
class SilentFeedback final : public LoaderErrorDelegate {
public:
    void showErrorWithMessage(const QString&) override { }
    void showLoader() override { }
    void dismissLoader() override { }
};
} // namespace

LoaderErrorDelegate& feedbackOf(QObject* screen)
{
    // A cross-cast by the object's real type; a null screen also gives null and falls through to
    // the silent object.
    if (auto* own = dynamic_cast<LoaderErrorDelegate*>(screen))
        return *own;
    static SilentFeedback silent;
    return silent;
}
