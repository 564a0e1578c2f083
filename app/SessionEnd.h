#pragma once

#include <functional>

class ViewController;

// The end of a signed-in session when the server refuses it, and the hooks through
// which server communication reaches the shell.
class SessionEnd {
public:
    // Ends the session unless the login screen is on top: login root, the
    // "Session_Timeout" event, logout. Main thread.
    static void run();

    // Installs net's hooks: session end (on the main thread), request key, key refresh
    // and translation.
    static void installNetHooks();

    // --- collaborators, installed at start (tests install their own)
    // Makes the login screen the window root.
    static void setLoginRootInstaller(std::function<void()> installer);
    // Tells whether a screen is the login screen.
    static void setLoginScreenMatcher(std::function<bool(const ViewController*)> matcher);
};
