/*
 * Registers a maker for each account screen in Screens::auth, so that code elsewhere can open one
 * without including its class. It also tells SessionEnd how to recognise the login screen.
 */
#include "auth/AuthScreens.h"

#include "app/Screens.h"
#include "app/SessionEnd.h"
#include "auth/ChangePasswordVC.h"
#include "auth/LoginVC.h"
#include "auth/UploadIdentityVC.h"
#include "auth/VerifyUserVC.h"

void AuthScreens::install()
{
    Screens::auth.login = [](const QColor& colour) { return new LoginVC(colour); };
    Screens::auth.uploadIdentity = [](const QString& title, const QColor& colour) {
        return new UploadIdentityVC(title, colour);
    };
    Screens::auth.verifyUser = [](const QString& title, const QColor& colour) {
        return new VerifyUserVC(title, colour);
    };
    Screens::auth.changePassword = [](const QString& title, const QColor& colour) {
        return new ChangePasswordVC(title, colour);
    };
    // Session timeouts leave the login screen alone.
    SessionEnd::setLoginScreenMatcher([](const ViewController* screen) {
        // The cast also matches subclasses of LoginVC, and a null screen gives false.
        return qobject_cast<const LoginVC*>(screen) != nullptr;
    });
}
