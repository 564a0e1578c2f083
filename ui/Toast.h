#pragma once

#include <QString>

enum class ToastTheme { info, success, warning, error };
enum class ToastPosition { top, bottom, center };

// A card banner with the theme's colours and icon, the title in "Cairo-Regular" 15
// and the body, over a grey dimmed window, for 3 seconds or until the dimmed area is
// tapped. Banners queue one after another. Call on the main thread; texts are shown
// as given.
void showToast(ToastTheme theme, const QString& title, const QString& body,
    ToastPosition position = ToastPosition::top);
