/*
 * Prepares a signed-in passenger session on top of AppDelegateFixture and offers helpers for
 * showing screens and for inspecting what was sent and shown. SetUp relies on the base class
 * having run, because the directions address needs the server's port. Configuration, user,
 * analytics, banners and metadata are shared by the whole process, so what one test leaves there
 * can reach the next. Tests usually act, wait through settle() or nextBanner(), and then read
 * requests, banners or analytics events.
 */
#pragma once

#include "app/core/AppConstants.h"
#include "app/core/MetaDataModel.h"
#include "auth/core/AppUser.h"
#include "platform/AppConfig.h"
#include "platform/ProductAnalytics.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/BannerQueue.h"
#include "ui/MessageBannerView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

// A passenger's route search against the in-process devserver, signed in as passenger
// Sara, with the directions stand-in of the local server and analytics queued.
struct RouteSearchFixture : AppDelegateFixture {
    static inline const QString directionsPath
        = QStringLiteral("/__services/directions/maps/api/directions/json");
    static inline const Location olaya { 24.6950, 46.6850 };
    static inline const Location hamra { 21.5220, 39.1650 };
    static inline const Location malaz { 24.6650, 46.7300 };

    std::unique_ptr<Window> window;
    // A guarded pointer that does not own the controller: it becomes null once the controller is
    // destroyed, for example along with the window.
    QPointer<NavigationController> navigation;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        // Starts from a copy of the current configuration, so settings other than the two changed
        // here keep their values.
        AppConfig config = AppConfig::current();
        config.set(AppConfig::mapsKey, QStringLiteral("maps-test-key"));
        config.set(AppConfig::directionsUrl,
            QStringLiteral("http://localhost:%1/__services/directions").arg(server.port()));
        AppConfig::setCurrent(config);
        storeSession(1, UserType::passenger);
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(1)));
        // Reset comes first so that initialization does not start on top of state left by an
        // earlier test.
        ProductAnalytics::mainInstance().reset();
        ProductAnalytics::mainInstance().initialize(
            QStringLiteral("0123456789abcdef0123456789abcdef"), false, 60);
        // The direction is global to the application, and a test that switched to Arabic may have
        // left it right to left.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void TearDown() override
    {
        // The window goes first, while the server and the shared objects its screens may use still
        // exist; the base teardown comes last.
        window.reset();
        BannerQueue::shared().clear();
        ProductAnalytics::mainInstance().reset();
        AppDelegateFixture::TearDown();
    }

    // A window whose navigation root is a plain screen; screen is pushed over it.
    void showPushed(ViewController* screen)
    {
        window = std::make_unique<Window>();
        navigation = new NavigationController(new ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(screen, false);
        // A screen may send requests as it appears, so their replies are awaited before the test
        // goes on.
        settle();
    }

    // Lets the replies to what was sent arrive and be shown.
    void settle()
    {
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }

    // Replaces the shared metadata as a whole, so values from an earlier call do not survive. An
    // empty delay leaves the settings list itself unset, which differs from a list holding one
    // entry without a delay.
    static void setMetaData(std::optional<double> minDistance, std::optional<qint64> delay)
    {
        MetaDataModel meta;
        meta.minDistanceBetweenTwoPoints = minDistance;
        if (delay) {
            ApplicationSettings settings;
            settings.prebookingMinutesDelay = delay;
            meta.applicationSettings = QList<ApplicationSettings> { settings };
        }
        AppConstants::shared().appMetaData = meta;
    }

    // Builds a reply with one route and one leg, leaving out the key of a missing argument.
    // directions(1200, std::nullopt) gives a leg with a distance value of 1200 and no duration,
    // and two empty arguments give an empty leg. The texts are fixed placeholders, so the numbers
    // are to be read from "value".
    static QByteArray directions(std::optional<double> metres, std::optional<double> seconds)
    {
        QJsonObject leg;
        if (metres)
            leg.insert("distance", QJsonObject { { "text", "x km" }, { "value", *metres } });
        if (seconds)
            leg.insert("duration", QJsonObject { { "text", "x min" }, { "value", *seconds } });
        const QJsonObject route { { "legs", QJsonArray { leg } },
            { "overview_polyline", QJsonObject { { "points", "_p~iF~ps|U_ulLnnqC" } } } };
        return QJsonDocument(QJsonObject { { "status", "OK" }, { "routes", QJsonArray { route } } })
            .toJson(QJsonDocument::Compact);
    }

    // One entry per recorded request to the path. A body that is empty or not a JSON object
    // becomes an empty object, so the list's size still equals the number of requests.
    QList<QJsonObject> bodies(const QString& path) const
    {
        QList<QJsonObject> out;
        for (const DevRequest& r : server.requestsTo(path))
            out.append(QJsonDocument::fromJson(r.body).object());
        return out;
    }

    // The banner on screen (waiting for one), then none.
    std::optional<std::pair<QString, QString>> nextBanner(ToastTheme* theme = nullptr)
    {
        // Shown once the reply is in, or never.
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        MessageBannerView* banner = BannerQueue::shared().current();
        // With no banner the result is empty and the caller's theme is left untouched.
        if (!banner)
            return std::nullopt;
        if (theme)
            *theme = banner->theme();
        // Title and body are copied out before the queue is cleared, so the result does not depend
        // on the view staying alive.
        std::pair<QString, QString> shown { banner->title(), banner->body() };
        BannerQueue::shared().clear();
        return shown;
    }

    // Keeps the order of the queue; a name that was not logged gives an empty list.
    QList<ProductAnalytics::Event> events(const QString& name) const
    {
        QList<ProductAnalytics::Event> out;
        for (const ProductAnalytics::Event& e : ProductAnalytics::mainInstance().queuedEvents())
            if (e.name == name)
                out.append(e);
        return out;
    }
};
