/*
 * Gives the popup tests a fresh window and known global state before each test, and afterwards
 * runs what is still queued and puts the animation and direction settings back.
 */
#pragma once

#include "platform/uikit/Animations.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "ui/BannerQueue.h"
#include "ui/Localization.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <gtest/gtest.h>

// A shown phone window with a blank root screen, a manual clock, instant animations
// and the language of the test.
struct PopupTestFixture : ::testing::Test {
    TestDefaults defaults;
    ManualClock clock;
    Window window;
    ViewController* screen = new ViewController;

    void SetUp() override
    {
        clock.installAsShared();
        Animations::setInstant(true);
        setLanguage(QStringLiteral("en"));
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
    }
    void TearDown() override
    {
        drain();
        BannerQueue::shared().clear();
        Animations::setInstant(false);
        // Processing events outside a running event loop can leave deleteLater() requests pending,
        // so these are delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void setLanguage(const QString& code)
    {
        defaults->set(L102Language::defaultsKey, QJsonArray { code });
        // Direction goes with the language, since views may read either one.
        QGuiApplication::setLayoutDirection(code == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }
    // Lets queued calls ("on the main queue") run.
    static void drain()
    {
        QCoreApplication::processEvents();
        // The second pass runs calls that were queued by the first.
        QCoreApplication::processEvents();
    }
};
