#pragma once

#include "ui/Toast.h"

#include <QString>

// The app's card banners: the toast card with a theme, a title and a body, and no button.
class Banner {
public:
    // Shows it now; main thread only.
    static void show(ToastTheme theme, const QString& title, const QString& body);
    // Shows it on a later turn of the main thread; callable from any thread.
    static void showOnMain(ToastTheme theme, const QString& title, const QString& body);
};
