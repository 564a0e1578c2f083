/*
 * Checks how LocationDelegate hands a manager's events to its callbacks and how it shows its
 * warning alerts. Events begin in the fake backend, pass through LocationManager and reach the
 * delegate on a later pass of the event loop, so turn() comes before the look at what was heard.
 * The alerts are shown on a real window, whose root controller then tells what it presents.
 */
#include "maps/LocationDelegate.h"
#include "platform/LocationManager.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/Window.h"
#include "tests/support/FakeLocationBackend.h"
#include "tests/support/TestDefaults.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Several passes are run because handling one queued event can queue another.
void turn()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST(LocationDelegate, CallbacksOnlyWhenInstalledAndNoneForAnEmptyBatch)
{
    TestDefaults defaults;
    FakeLocationBackend backend;
    backend.status = LocationBackend::authorizedWhenInUse;
    LocationManager manager;
    LocationDelegate delegate;
    manager.setDelegate(&delegate);
    manager.startUpdatingLocation();
    // Nothing installed: nothing to call, nothing breaks.
    backend.deliver({ Location(24.7, 46.6) });
    backend.fail();
    backend.setStatus(LocationBackend::authorizedAlways);
    turn();

    QStringList heard;
    delegate.locationCallback
        = [&](const Location& l) { heard << QString::number(l.coordinate.latitude()); };
    delegate.locationError = [&](const QString& e) { heard << e; };
    delegate.authorizationChangeCallBack
        = [&](int s) { heard << QStringLiteral("status %1").arg(s); };
    // An empty batch adds no entry, and of the batch after it the last location alone is passed
    // on: 24.2, not 24.1.
    backend.deliver({});
    backend.deliver({ Location(24.1, 46.6), Location(24.2, 46.6) });
    backend.fail(QStringLiteral("kCLErrorNetwork"));
    backend.setStatus(LocationBackend::denied);
    turn();
    EXPECT_EQ(heard, (QStringList { "24.2", "kCLErrorNetwork", "status 2" }));
}

TEST(LocationDelegate, WarningAlerts)
{
    // Without animations the alert is up and gone again within the calls, so the checks need no
    // event loop turn.
    Animations::setInstant(true);
    TestDefaults defaults;
    LocationDelegate delegate;
    struct Case {
        void (LocationDelegate::*show)(ViewController*);
        QString message;
    };
    for (const Case& c : { Case { &LocationDelegate::showLocationServiceRequiredAlert,
                               "You must enable location service for this app." },
             Case { &LocationDelegate::showLocationTurnedOffAlert, "Location is turned off." } }) {
        Window window;
        auto* screen = new ViewController;
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        (delegate.*c.show)(screen);
        auto* alert = qobject_cast<AlertController*>(screen->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), QStringLiteral("Warning"));
        EXPECT_EQ(alert->message(), c.message);
        ASSERT_EQ(alert->actions().size(), 1);
        EXPECT_EQ(alert->actions()[0].title(), QStringLiteral("OK"));
        alert->triggerAction(0);
        EXPECT_FALSE(screen->presentedViewController());
    }
}

} // namespace
