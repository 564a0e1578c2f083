#pragma once

#include <QObject>
#include <QString>

// What a presenter may ask of its screen about failures. The default bodies are the
// app-wide behaviour every screen gets: the error banner, and the full-screen
// indicator with a 10-second automatic stop. A screen may override them (the
// identity upload keeps its indicator up to 20 seconds).
class ErrorDelegate {
public:
    virtual ~ErrorDelegate() = default;
    // message is a localization key or an already localized text; the banner shows
    // its localized text under the localized "Error" title, at the top.
    virtual void showErrorWithMessage(const QString& message);
};

class LoaderErrorDelegate : public ErrorDelegate {
public:
    static constexpr double defaultTimeoutSeconds = 10;

    virtual void showLoader();
    virtual void dismissLoader();
};

// The loader and error operations of a screen a presenter holds weakly; nullptr when
// the screen is gone or is no app screen (a bare container).
inline LoaderErrorDelegate* loaderErrorDelegate(QObject* screen)
{
    return dynamic_cast<LoaderErrorDelegate*>(screen);
}

// The screen's loader, while the screen lives.
inline void showScreenLoader(QObject* screen)
{
    if (LoaderErrorDelegate* s = loaderErrorDelegate(screen))
        s->showLoader();
}

inline void dismissScreenLoader(QObject* screen)
{
    if (LoaderErrorDelegate* s = loaderErrorDelegate(screen))
        s->dismissLoader();
}
