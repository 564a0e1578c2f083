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
