#pragma once

#include <QString>
#include <functional>

// The calls that a screen's default loader and error operations make into the UI
// layer. tavro_core never links Widgets: the app shell (and the shared test main)
// installs these once at start, and every member does nothing until then.
//
// - showError: shows the error banner for a message (a localization key or an already
//   localized text) under the localized "Error" title, at the top.
// - showLoader: shows the full-screen activity indicator, stopping by itself after
//   timeoutSeconds.
// - hideLoader: hides that indicator.
struct ScreenHooks {
    std::function<void(const QString& message)> showError;
    std::function<void(double timeoutSeconds)> showLoader;
    std::function<void()> hideLoader;

    static const ScreenHooks& current();
    // Replaces every hook at once; members left empty do nothing.
    static void install(ScreenHooks hooks);

    // The calls the delegate protocols make.
    static void runShowError(const QString& message);
    static void runShowLoader(double timeoutSeconds);
    static void runHideLoader();
};
