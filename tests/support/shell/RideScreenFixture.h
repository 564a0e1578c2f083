#pragma once

#include "app/Screens.h"
#include "app/core/AppConstants.h"
#include "devserver/DevRidesRoad.h"
#include "platform/AppConfig.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "rides/RidesScreens.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/RideOffers.h"
#include "trips/TripsScreens.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

// The ride screens in a window against the in-process devserver: the directions and
// Mapbox stand-ins, the sample metadata (a 50 m minimum distance, a 2-minute search and
// a 5-minute wait unless a test changes them) and a signed-in sample user.
struct RideScreenFixture : AppDelegateFixture {
    static inline const QString directionsPath
        = QStringLiteral("/__services/directions/maps/api/directions/json");
    static inline const QString mapboxPrefix = QStringLiteral("/__services/mapbox");
    static inline const Location olaya { 24.6950, 46.6850 };
    static inline const Location malqa { 24.7743, 46.6386 };

    std::unique_ptr<Window> window;
    QPointer<NavigationController> navigation;
    QPointer<ViewController> home;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        useMapServices();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        RidesScreens::install();
        TripsScreens::install();
        setMetadata(50, 2, 5);
    }

    void TearDown() override
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screens::rides = {};
        Screens::trips = {};
        AppDelegateFixture::TearDown();
    }

    // The sample metadata with the given minimum distance, search and wait minutes
    // (absent: no value).
    static void setMetadata(std::optional<double> minimumMetres, std::optional<int> searchMinutes,
        std::optional<int> waitMinutes)
    {
        QFile file(QStringLiteral(TAVRO_DEVSERVER_FIXTURES "/MetaData/GetAll.json"));
        file.open(QIODevice::ReadOnly);
        QJsonObject model
            = QJsonDocument::fromJson(file.readAll()).object().value("model").toObject();
        model.remove("MinDistanceBetweenTwoPoints");
        if (minimumMetres)
            model.insert("MinDistanceBetweenTwoPoints", *minimumMetres);
        QJsonArray settings = model.value("ApplicationSettings").toArray();
        QJsonObject first = settings.first().toObject();
        first.remove("OfferTRipSearchTimeInMinutes");
        first.remove("CaptinWatingTimeAfterArrivalInMinutes");
        if (searchMinutes)
            first.insert("OfferTRipSearchTimeInMinutes", *searchMinutes);
        if (waitMinutes)
            first.insert("CaptinWatingTimeAfterArrivalInMinutes", *waitMinutes);
        settings[0] = first;
        model.insert("ApplicationSettings", settings);
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(model);
    }

    // A window whose navigation root is a plain screen.
    void showWindow()
    {
        window = std::make_unique<Window>();
        home = new ViewController;
        navigation = new NavigationController(home);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    void push(ViewController* screen)
    {
        if (!window)
            showWindow();
        navigation->pushViewController(screen, false);
        screen->view();
        settle();
    }

    // Lets what was sent be answered and shown, and what went be deleted.
    void settle()
    {
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int requestCount(const QString& path) const { return int(server.requestsTo(path).size()); }

    int requestCountUnder(const QString& prefix) const
    {
        int n = 0;
        for (const DevRequest& r : server.requests())
            n += r.path.startsWith(prefix) ? 1 : 0;
        return n;
    }

    QUrlQuery lastQuery(const QString& path) const
    {
        const QList<DevRequest> sent = server.requestsTo(path);
        return sent.isEmpty() ? QUrlQuery() : QUrlQuery(QString::fromUtf8(sent.last().query));
    }

    static QByteArray directions(double metres, double seconds)
    {
        const QJsonObject leg { { "distance",
                                    QJsonObject { { "text", "x km" }, { "value", metres } } },
            { "duration", QJsonObject { { "text", "x min" }, { "value", seconds } } } };
        const QJsonObject route { { "legs", QJsonArray { leg } },
            { "overview_polyline", QJsonObject { { "points", "_p~iF~ps|U_ulLnnqC" } } } };
        return QJsonDocument(QJsonObject { { "status", "OK" }, { "routes", QJsonArray { route } } })
            .toJson(QJsonDocument::Compact);
    }

    // Posts an instant offer for the signed-in passenger straight to the server; its id.
    // "PaymentType" true is cash, false the wallet.
    qint64 postOffer(bool cash = true)
    {
        return RideOffers::post(server, 1,
            RideOffers::instant(
                olaya, QStringLiteral("Olaya"), malqa, QStringLiteral("Malqa"), 30.0, 26.0, cash));
    }

    // The trip record as the passenger's app reads it.
    TripDetailsCodableModel tripRecord(qint64 tripId, int userId = 1)
    {
        std::optional<QJsonObject> trip = server.state().trips.trip(tripId);
        return TripDetailsCodableModel::fromJson(
            trip ? DevTrips::passengerView(*trip, userId) : QJsonObject())
            .value_or(TripDetailsCodableModel {});
    }
};
