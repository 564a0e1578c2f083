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

// The loader and error operations of screen: its own when it is an app screen, else
// ones that do nothing (the screen is gone, or it is a bare container).
LoaderErrorDelegate& feedbackOf(QObject* screen);
