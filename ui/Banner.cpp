/*
 * Forwards to the toast; showOnMain captures copies, so the caller's strings may go before it
 * runs.
 */
#include "ui/Banner.h"

#include "platform/Dispatch.h"

void Banner::show(ToastTheme theme, const QString& title, const QString& body)
{
    showToast(theme, title, body);
}

void Banner::showOnMain(ToastTheme theme, const QString& title, const QString& body)
{
    Dispatch::main([theme, title, body] { show(theme, title, body); });
}
