#pragma once

// The UI layer's answers to a screen's default loader and error operations: the error
// banner and the full-screen activity indicator.
class ScreenFeedback {
public:
    // Installs them as the ScreenHooks; the shell does it at start, the tests in their
    // shared main.
    static void installHooks();
};
