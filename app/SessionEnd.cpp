/*
 * Ends a signed-in session and gives the network layer the callbacks it needs from the app. A
 * session timeout reaches run through a hook, which moves to the main thread first because run
 * replaces screens. The login installer and the screen matcher live in one shared record, so both
 * setters are to be called before the first timeout.
 */
#include "app/SessionEnd.h"

#include "app/core/AnalyticsManager.h"
#include "app/core/Localization.h"
#include "auth/core/AppUser.h"
#include "net/NetHooks.h"
#include "net/RequestKey.h"
#include "platform/Dispatch.h"
#include "platform/uikit/ViewController.h"
#include "ui/ViewControllerExtensions.h"

namespace {

struct Collaborators {
    std::function<void()> loginRootInstaller;
    std::function<bool(const ViewController*)> loginScreenMatcher;
};

Collaborators& collaborators()
{
    static Collaborators c;
    return c;
}

bool isLoginScreen(const ViewController* screen)
{
    // With no matcher set, the check falls back to the Qt class name, which also accepts
    // subclasses.
    if (!screen)
        return false;
    if (collaborators().loginScreenMatcher)
        return collaborators().loginScreenMatcher(screen);
    return screen->inherits("LoginVC");
}

} // namespace

void SessionEnd::run()
{
    // Once login is on top, further timeouts stop here, so several refused requests log out once.
    ViewController* top = ViewControllerExtensions::keyWindowTopMostViewController();
    if (isLoginScreen(top))
        return;
    if (collaborators().loginRootInstaller)
        collaborators().loginRootInstaller();
    AnalyticsManager::track(
        AnalyticsEvent::sessionTimeout, AnalyticsManager::userProperties().value_or(QVariantMap()));
    AppUser::shared().logout();
}

void SessionEnd::installNetHooks()
{
    // Starting from the current hooks keeps the members that are not set here.
    NetHooks hooks = NetHooks::current();
    hooks.sessionTimeout = [] {
        if (Dispatch::isMainThread())
            run();
        else
            Dispatch::main([] { run(); });
    };
    hooks.requestKeyValue = [] { return RequestKey::value(); };
    hooks.refreshRequestKey = [] { RequestKey::refresh(); };
    hooks.translate = [](const QString& key) { return L(key); };
    hooks.translateCount = [](const QString& key, qint64 count) { return Lplural(key, count); };
    NetHooks::install(std::move(hooks));
}

void SessionEnd::setLoginRootInstaller(std::function<void()> installer)
{
    collaborators().loginRootInstaller = std::move(installer);
}

void SessionEnd::setLoginScreenMatcher(std::function<bool(const ViewController*)> matcher)
{
    collaborators().loginScreenMatcher = std::move(matcher);
}
