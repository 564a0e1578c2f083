/*
 * Gives tests of the carpool creation presenter a form that records what it is told and a fixture
 * that signs in a captain, sets the clock and talks to the development server. A test calls open()
 * first, then scripts replies, for instance with scriptCost(), and sets up a trip with route().
 * Afterwards it reads the recorded texts, errors and reviews, or the cost requests that were sent.
 * Replies arrive later, so the helpers wait for a visible result before they return.
 */
#pragma once

#include "app/core/LoaderErrorDelegate.h"
#include "carpool/core/CreatCarpoolingTripPresenter.h"
#include "carpool/core/CreatCarpoolingTripView.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "trips/core/TripDetailsCodableModel.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

// The form as the presenter sees it: every text it was given, the messages, the
// no-car alerts and the reviews it asked for.
class FakeCarpoolForm : public QObject, public LoaderErrorDelegate, public CreatCarpoolingTripView {
public:
    // Keyed by the short names used in the setters below. A later text replaces the earlier one,
    // and a missing key means that the setter has not been called since the last clear().
    QMap<QString, QString> texts;
    QStringList errors;
    int noCarAlerts = 0;
    int loaders = 0;
    QList<TripDetailsCodableModel> reviews;

    void clear()
    {
        texts.clear();
        errors.clear();
        noCarAlerts = loaders = 0;
        reviews.clear();
    }

    void setStartDateText(const QString& t) override { texts["date"] = t; }
    void setStartTimeText(const QString& t) override { texts["time"] = t; }
    void setStartLocationText(const QString& t) override { texts["pickup"] = t; }
    void setCarText(const QString& t) override { texts["car"] = t; }
    void setSeatsText(const QString& t) override { texts["seats"] = t; }
    void setEndTimeText(const QString& t) override { texts["end"] = t; }
    void setExpectedDistanceText(const QString& t) override { texts["distance"] = t; }
    void setExpectedPriceText(const QString& t) override { texts["expected"] = t; }
    void setSeatTotalPriceText(const QString& t) override { texts["seatTotal"] = t; }
    void setSeatPriceText(const QString& t) override { texts["seatPrice"] = t; }
    void showNoCarAlert() override { ++noCarAlerts; }
    void pushReview(const TripDetailsCodableModel& trip) override { reviews.append(trip); }
    void showLoader() override { ++loaders; }
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
};

// The presenter against the in-process devserver, signed in as captain Fahad (two
// cars), with the wall clock at 10:00:00 local time on 1 May 2026.
struct CarpoolPresenterFixture : AppDelegateFixture {
    static inline const QString directionsPath
        = QStringLiteral("/__services/directions/maps/api/directions/json");
    static inline const QString costPath = QStringLiteral("/api/TripCostCalculator");
    // Latitude comes before longitude. The distance between the two points does not matter to
    // route(), which scripts the length itself.
    static inline const Location olaya { 24.6950, 46.6850 };
    static inline const Location hamra { 21.5560, 39.1700 };

    FakeCarpoolForm form;
    std::unique_ptr<CreatCarpoolingTripPresenter> presenter;
    QDateTime now { QDate(2026, 5, 1), QTime(10, 0, 0) };

    void SetUp() override
    {
        // The base comes first, since the server, clock and session used below belong to it.
        AppDelegateFixture::SetUp();
        useMapServices();
        clock.setCurrentDateTime(now);
        storeSession(2, UserType::captain);
        // The layout direction is shared by the whole application, so a test that changed it would
        // affect the next one if it were not set again here.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void TearDown() override
    {
        // The presenter uses the form and the base fixture's services, so it has to go before
        // those are torn down.
        presenter.reset();
        AppDelegateFixture::TearDown();
    }

    // A presenter whose car list has been answered.
    void open(const std::optional<Location>& location = std::nullopt)
    {
        presenter = std::make_unique<CreatCarpoolingTripPresenter>(&form, location);
        ASSERT_TRUE(waitFor([&] { return !server.requestsTo("/api/getAllCars").isEmpty(); }));
        // Any of the three outcomes ends the wait, so open() also serves tests with an empty car
        // list or a failing request.
        ASSERT_TRUE(waitFor([&] {
            return !presenter->cars.isEmpty() || form.noCarAlerts > 0 || !form.errors.isEmpty();
        }));
    }

    static QByteArray directions(std::optional<double> metres, std::optional<double> seconds)
    {
        // A missing length or duration leaves out its whole object, as opposed to sending a zero.
        // The numbers go into value, in metres and seconds; the texts are mere fillers.
        QJsonObject leg;
        if (metres)
            leg.insert("distance", QJsonObject { { "text", "x km" }, { "value", *metres } });
        if (seconds)
            leg.insert("duration", QJsonObject { { "text", "x min" }, { "value", *seconds } });
        const QJsonObject route { { "legs", QJsonArray { leg } },
            { "overview_polyline", QJsonObject { { "points", "_p~iF~ps|U" } } } };
        return QJsonDocument(QJsonObject { { "status", "OK" }, { "routes", QJsonArray { route } } })
            .toJson(QJsonDocument::Compact);
    }

    // Sets both points on a route of the given length and waits for its price.
    void route(double metres, std::optional<double> seconds = 3600, bool priced = true)
    {
        // The reply has to be in place before fetchRoute() asks for it.
        server.scriptNext(directionsPath, DevReply { 200, directions(metres, seconds) });
        // Counted beforehand, so that the wait below needs a new cost request and is not met by an
        // earlier one. Pass priced as false for a route that should ask for no price.
        const int costs = server.requestsTo(costPath).size();
        presenter->fromPlaceMark = olaya;
        presenter->toPlaceMark = hamra;
        presenter->fetchRoute();
        ASSERT_TRUE(waitFor([&] { return presenter->googleLegs().has_value(); }));
        if (priced) {
            EXPECT_TRUE(waitFor([&] { return server.requestsTo(costPath).size() > costs; }));
        }
        // The cost request has merely arrived by now; this waits until it has been answered too.
        settle();
    }

    void settle()
    {
        EXPECT_TRUE(server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies));
    }

    QJsonObject costBody(int index = -1) const
    {
        const QList<DevRequest> sent = server.requestsTo(costPath);
        if (sent.isEmpty())
            return {};
        // A negative index takes the latest request, 0 the oldest. Any other index must be below
        // the number of requests sent, because at() does not accept one past the end.
        const DevRequest& r = index < 0 ? sent.constLast() : sent.at(index);
        return QJsonDocument::fromJson(r.body).object();
    }

    void scriptCost(const QJsonObject& model)
    {
        // Answers the next cost request, so call it before the step that asks for the price, such
        // as route().
        server.scriptNext(QStringLiteral("TripCostCalculator"), DevServer::modelReply(model));
    }
};
