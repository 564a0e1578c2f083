#include "ui/Toast.h"

#include "ui/BannerQueue.h"

void showToast(ToastTheme theme, const QString& title, const QString& body, ToastPosition position)
{
    BannerQueue::shared().enqueue(theme, title, body, position);
}
