/*
 * Keeps one process-wide set of UI callbacks and forwards calls to it.
 */
#include "app/core/ScreenHooks.h"

namespace {
ScreenHooks& installed()
{
    // Created empty on first use, so current() is valid even before install().
    static ScreenHooks hooks;
    return hooks;
}
} // namespace

const ScreenHooks& ScreenHooks::current()
{
    return installed();
}

void ScreenHooks::install(ScreenHooks hooks)
{
    installed() = std::move(hooks);
}

void ScreenHooks::runShowError(const QString& message)
{
    // Calling an empty std::function throws, hence the check.
    if (current().showError)
        current().showError(message);
}

void ScreenHooks::runShowLoader(double timeoutSeconds)
{
    if (current().showLoader)
        current().showLoader(timeoutSeconds);
}

void ScreenHooks::runHideLoader()
{
    if (current().hideLoader)
        current().hideLoader();
}
