/*
 * Runs PrebookDetailsPresenter without any widgets: a recording screen stands in for its delegates
 * and views, and the devserver answers its requests. Tests either open() a seeded trip through the
 * server or record() one from JSON, then call the presenter and compare the screen's log, the
 * request log and the refresh notifications. All of these logs are cumulative, so clear() has to
 * come between steps. Actions that reach the server finish later and need a wait, while refusals
 * made by the presenter itself can be checked at once.
 */
#include "tests/prebook/PrebookTestSupport.h"

#include "app/Coordinator.h"
#include "app/core/LoaderErrorDelegate.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/ViewController.h"
#include "prebook/PrebookDetailsPresenter.h"
#include "prebook/core/DriverAddPrebookingOfferView.h"
#include "prebook/core/DriverPrebookingOfferView.h"
#include "prebook/core/PrebookDetailsPresenterDelegate.h"
#include "prebook/core/PrebookingTripDetailsView.h"
#include "ui/PriceFormat.h"

#include <QPointer>

namespace {

// The prebooked trip screen as the presenter sees it: every call written down.
class FakePrebookScreen : public QObject,
                          public LoaderErrorDelegate,
                          public PrebookDetailsPresenterDelegate,
                          public PrebookingTripDetailsView,
                          public DriverAddPrebookingOfferView,
                          public DriverPrebookingOfferView {
public:
    // Holds reloads, button updates, errors and confirmation prompts in order. The setters further
    // down keep just their last value and add nothing here, so an exact match on this list says
    // nothing about them.
    QStringList calls;
    QStringList errors;
    QString costMessage;
    // Loaders shown minus loaders dismissed. It is 0 before a request starts as well as after it
    // ends.
    int loaders = 0;
    // Empty means the setter was never called, which is different from false, where the view was
    // told to show the button or panel.
    std::optional<bool> tripDetailsHidden, cancelHidden, addHidden, mineHidden, deleteHidden;
    QString hint, status;
    QList<PriceModel> rows;
    // Turns null by itself when the controller is destroyed, which matters where a test keeps the
    // controller on its stack.
    QPointer<NavigationController> navigation;

    void reloadTripDetails() override { calls << "reload"; }
    void updateActionButtons(const TripActionInputs&) override { calls << "updateActionButtons"; }
    void showLoader() override { ++loaders; }
    void dismissLoader() override { --loaders; }
    void showErrorWithMessage(const QString& message) override
    {
        calls << "error";
        errors << message;
    }
    void confirmOfferCost(const QString& message) override
    {
        calls << "confirmOfferCost";
        costMessage = message;
    }
    void confirmCancelTrip() override { calls << "confirmCancelTrip"; }
    void confirmDeleteOffer() override { calls << "confirmDeleteOffer"; }
    NavigationController* prebookingNavigationController() const override { return navigation; }
    void openTripDetails(qint64 tripId) override
    {
        Coordinator::openTripDetails(tripId, navigation);
    }
    void setTripDetailsButtonHidden(bool hidden) override { tripDetailsHidden = hidden; }
    void setCancelButtonHidden(bool hidden) override { cancelHidden = hidden; }
    void setAddOfferViewHidden(bool hidden) override { addHidden = hidden; }
    void setAddOfferHint(const QString& text) override { hint = text; }
    void setMyOfferViewHidden(bool hidden) override { mineHidden = hidden; }
    void setDeleteOfferButtonHidden(bool hidden) override { deleteHidden = hidden; }
    void setOfferStatus(const QString& text) override { status = text; }
    void setOfferPriceRows(const QList<PriceModel>& list) override { rows = list; }
};

// The screen is declared before the presenter and so outlives it when the members are destroyed,
// since the presenter is handed a plain pointer to it.
struct PrebookPresenterTest : PrebookServerTest {
    std::unique_ptr<FakePrebookScreen> screen = std::make_unique<FakePrebookScreen>();
    std::unique_ptr<PrebookDetailsPresenter> presenter;

    void TearDown() override
    {
        // The presenter goes before the base class resets the server session and the shared
        // services it uses.
        presenter.reset();
        PrebookServerTest::TearDown();
    }
    // Loads a seeded trip the way the app does and leaves the logs empty, so a test sees only what
    // its own calls cause. Both delegates are set before the request, because the answer is
    // reported through them.
    void open(qint64 tripId)
    {
        presenter = std::make_unique<PrebookDetailsPresenter>(tripId);
        presenter->setDelegate(screen.get());
        presenter->setPrebookingDelegate(screen.get());
        presenter->getTripDetails();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(presenter->tripDetails);
        clear();
    }
    // Empties the logs only. The hidden flags, the hint, the price rows and the presenter's own
    // record and driverFees keep their values between steps.
    void clear()
    {
        screen->calls.clear();
        screen->errors.clear();
        server.clearRequests();
        notifications.clear();
    }
    // No open loader is not enough, since that is also true before the request starts, so some
    // call must have been logged too. An entry left from an earlier step would satisfy it at once,
    // hence clear() first.
    bool settle()
    {
        return waitFor([this] { return screen->loaders == 0 && !screen->calls.isEmpty(); });
    }
    // Without a value it still installs metadata, only with no settings in it. That is a different
    // case from having no metadata at all, and CapWithoutSettingsOrCostBlock checks both.
    void setPercentage(std::optional<qint64> percentage)
    {
        MetaDataModel meta;
        if (percentage) {
            ApplicationSettings settings;
            settings.prebookingMaxPersentageForPutOffer = percentage;
            meta.applicationSettings = QList<ApplicationSettings> { settings };
        }
        AppConstants::shared().appMetaData = meta;
    }
    // The trip record from JSON, without the server.
    void record(const QByteArray& json)
    {
        // No trip id is given, because the record is put in by hand below instead of being
        // fetched.
        presenter = std::make_unique<PrebookDetailsPresenter>(std::nullopt);
        presenter->setDelegate(screen.get());
        presenter->setPrebookingDelegate(screen.get());
        presenter->tripDetails
            = TripDetailsCodableModel::fromJson(QJsonDocument::fromJson(json).object());
        ASSERT_TRUE(presenter->tripDetails) << json.constData();
    }
    // Fahad offers price on the request; the server keeps it as a pending offer.
    void captainOffers(qint64 tripId, double price)
    {
        signIn(fahad, UserType::captain);
        open(tripId);
        presenter->driverFees = price;
        // True posts the offer straight away, where false would ask for its cost first. The reload
        // that follows brings back the record with the stored offer in it.
        presenter->submitOffer(true);
        ASSERT_TRUE(waitFor([this] { return screen->calls.contains("reload"); }));
        ASSERT_TRUE(presenter->tripDetails->prebookingOffer);
    }
};

// Sara stays signed in as a passenger for every row. Her id is 1, so the captain rows match
// through the driver id in the record and not through the account type.
TEST_F(PrebookPresenterTest, ButtonsByRole)
{
    signIn(sara, UserType::passenger);
    struct Case {
        const char* json;
        std::optional<bool> tripDetailsHidden, cancelHidden;
    };
    // For example, status 6 with her passenger id hides the trip details button and shows cancel,
    // and status 1 turns both round. An accepted offer of the user's own shows trip details but
    // never cancel.
    const QList<Case> cases {
        // The passenger's open request, then his accepted one.
        { R"({"TripId":1,"TripTypeId":3,"TripStatusId":6,"Reservation":{"PassengerId":1}})", true,
            false },
        { R"({"TripId":1,"TripTypeId":3,"TripStatusId":1,"Reservation":{"PassengerId":1}})", false,
            true },
        // A captain's own offer, pending then accepted; the list finds it by the captain.
        { R"({"TripTypeId":3,"TripStatusId":6,"PrebookingOffer":{"DriverId":1,"PrebookingOfferStatusId":1}})",
            true, true },
        { R"({"TripTypeId":3,"TripStatusId":1,"PrebookingOffer":{"DriverId":1,"PrebookingOfferStatusId":2}})",
            false, true },
        { R"({"TripTypeId":3,"PrebookingOffers":[{"DriverId":7},{"Driver":{"Id":1},"PrebookingOfferStatusId":2}]})",
            false, true },
        // No offer of his: both left as they were.
        { R"({"TripTypeId":3,"TripStatusId":6,"PrebookingOffer":{"DriverId":9},"PrebookingOffers":[{"DriverId":9}]})",
            std::nullopt, std::nullopt },
        // Two missing passenger ids are nobody's trip.
        { R"({"TripTypeId":3,"TripStatusId":6,"Reservation":{"StatusId":1}})", std::nullopt,
            std::nullopt },
    };
    for (const Case& c : cases) {
        // A new screen for each row, so that an untouched flag is really empty and not left over
        // from the row before.
        screen = std::make_unique<FakePrebookScreen>();
        record(c.json);
        // The user's id stays missing from here on, so this row has to be the last one.
        if (QByteArray(c.json).contains("Reservation\":{\"StatusId"))
            AppUser::shared().updateUserData([](UserModel& user) { user.id.reset(); });
        presenter->updateActions();
        EXPECT_EQ(screen->tripDetailsHidden, c.tripDetailsHidden) << c.json;
        EXPECT_EQ(screen->cancelHidden, c.cancelHidden) << c.json;
        // One reload is expected even in the rows where neither button is touched.
        EXPECT_EQ(screen->calls, QStringList { "reload" }) << c.json;
    }
}

TEST_F(PrebookPresenterTest, OfferWithinTheCapAfterACostPreview)
{
    signIn(fahad, UserType::captain);
    // The cap is the real cost plus this percentage: 100 and 20 percent give 120.
    setPercentage(20);
    open(norasCheapRequest);
    EXPECT_DOUBLE_EQ(presenter->maxOfferCost(), 120);

    presenter->submitOffer(false); // no amount yet
    presenter->driverFees = 120.01;
    presenter->submitOffer(false);
    // Two calls but one message: the missing amount is passed over without an error, and 120.01 is
    // refused for being a hundredth above the cap.
    EXPECT_EQ(screen->errors,
        QStringList { L("invalid_price_from_driver_%@").replace("%@", formatPrice(120)) });
    EXPECT_TRUE(screen->errors.first().contains("120.00 SAR"));

    clear();
    // The cap itself is allowed.
    presenter->driverFees = 120;
    presenter->submitOffer(false);
    ASSERT_TRUE(settle());
    // Compared as text with the request log, so the order of the keys and the way the number is
    // written both count.
    const QString body = R"({"OfferCostWithoutCommission":120,"PrebookingTripId":2003})";
    EXPECT_EQ(sent(), QStringList { "POST PrebookingOfferCostCalculator " + body });
    EXPECT_EQ(screen->calls, QStringList { "confirmOfferCost" });
    // The prompt shows the server's figure, not the captain's: 120 comes back as 138, which is 15
    // percent more.
    EXPECT_EQ(screen->costMessage, L("trip_cost_alert_message").replace("%@", "138.00 SAR"));

    clear();
    // The preview stored nothing and driverFees is still 120, so the confirmed call posts the same
    // body to the other endpoint.
    presenter->submitOffer(true);
    // Waits for the reload by name, because it comes after the second request and both are
    // compared below.
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("reload"); }));
    EXPECT_EQ(sent(),
        (QStringList {
            "POST AddPrebookingOffer " + body, "GET getDriverTripDetails?tripId=2003" }));
    ASSERT_TRUE(presenter->tripDetails->prebookingOffer);
    EXPECT_EQ(presenter->tripDetails->prebookingOffer->offerCostWithCommission, 138);

    // A second offer while this one stands is refused by the server; the record stays.
    clear();
    presenter->submitOffer(true);
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("error"); }));
    EXPECT_EQ(screen->errors,
        QStringList { CustomAPIError(CustomAPIError::alreadyAddedBefore).message() });
    EXPECT_TRUE(presenter->tripDetails->prebookingOffer);
}

// Covers what the cap falls back to: the real cost alone when no percentage is known, and 0 when
// the record has no cost block.
TEST_F(PrebookPresenterTest, CapWithoutSettingsOrCostBlock)
{
    signIn(fahad, UserType::captain);
    open(norasCheapRequest);
    EXPECT_DOUBLE_EQ(presenter->maxOfferCost(), 100); // no metadata: the real cost
    setPercentage(std::nullopt);
    EXPECT_DOUBLE_EQ(presenter->maxOfferCost(), 100);
    // A client cap above the server's: the server's refusal shows, nothing is stored.
    setPercentage(50);
    // The cap is now 100 plus 50 percent, or 150, so 140 gets past the presenter and only the
    // server can turn it down.
    presenter->driverFees = 140;
    presenter->submitOffer(true);
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("error"); }));
    EXPECT_EQ(screen->errors.size(), 1);
    EXPECT_FALSE(presenter->tripDetails->prebookingOffer);

    // With a cap of 0, an offer of 0 still fits and is sent, while 1 is already too much.
    presenter->tripDetails->tripCostCalculatorResponse.reset();
    EXPECT_DOUBLE_EQ(presenter->maxOfferCost(), 0);
    clear();
    presenter->driverFees = 0;
    presenter->submitOffer(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent().size(), 1); // 0 is asked for
    clear();
    presenter->driverFees = 1;
    presenter->submitOffer(false);
    // No wait is needed: the presenter refuses before it sends anything, so the error is logged
    // when the call returns.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(screen->calls, QStringList { "error" });
}

// Captain and passenger take turns on one request. Each open() builds a new presenter for whoever
// is signed in, while the server keeps the offer between them.
TEST_F(PrebookPresenterTest, PassengerAcceptsRejectsAndTheCaptainDeletes)
{
    captainOffers(saraOpenRequest, 200);
    // Copied now, because open() below replaces the presenter that holds this record.
    const qint64 offerId = *presenter->tripDetails->prebookingOffer->id;

    signIn(sara, UserType::passenger);
    open(saraOpenRequest);
    // With exactly one offer, 0 is the only valid index, and both 1 and -1 must end without a
    // request.
    ASSERT_EQ(presenter->tripDetails->prebookingOffers->size(), 1);
    presenter->acceptOffer(1); // past the list
    presenter->acceptOffer(-1);
    EXPECT_TRUE(sent().isEmpty());

    presenter->acceptOffer(0);
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("reload"); }));
    // The list index is turned into the offer's id for the request, and the trip is then fetched
    // again instead of being changed locally.
    EXPECT_EQ(sent(),
        (QStringList {
            QStringLiteral("GET AcceptPrebookingOffer?PrebookingOfferId=%1").arg(offerId),
            "GET getTripDetailsForPassenger?tripId=2001" }));
    EXPECT_EQ(notifications,
        QStringList { AppNotificationNames::refreshReservationsForPassengerNotification });
    // The fetched record now has status 1, and the buttons change to match, as in the second row
    // of ButtonsByRole.
    EXPECT_EQ(presenter->tripDetails->tripStatusId, 1);
    EXPECT_EQ(screen->tripDetailsHidden, false);
    EXPECT_EQ(screen->cancelHidden, true);

    // Accepted: the captain can no longer delete it, nor another passenger reject it.
    signIn(fahad, UserType::captain);
    open(saraOpenRequest);
    presenter->deleteOffer(offerId);
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("error"); }));
    EXPECT_EQ(screen->errors,
        QStringList { CustomAPIError(CustomAPIError::prebookingOfferAccepted).message() });
    // A refused action must not make other screens refresh.
    EXPECT_TRUE(notifications.isEmpty());
}

TEST_F(PrebookPresenterTest, RejectAndDeleteReloadAndTell)
{
    captainOffers(norasCheapRequest, 90);
    const qint64 offerId = *presenter->tripDetails->prebookingOffer->id;
    // Fahad is not the request's passenger.
    presenter->tripDetails->prebookingOffers
        = QList<PrebookingOffer> { *presenter->tripDetails->prebookingOffer };
    clear();
    // The list set above gives index 0 a real offer id, so the call gets as far as the server,
    // which then refuses it.
    presenter->rejectOffer(0);
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("error"); }));
    EXPECT_EQ(screen->errors,
        QStringList { CustomAPIError(CustomAPIError::prebookingTripNotBelongToUser).message() });

    clear();
    presenter->deleteOffer(offerId);
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("reload"); }));
    EXPECT_EQ(sent().first(),
        QStringLiteral("GET DeleteMyPrebookingOffer?PrebookingOfferId=%1").arg(offerId));
    // The reloaded record shows that the offer is gone on the server too.
    EXPECT_FALSE(presenter->tripDetails->prebookingOffer);
    EXPECT_EQ(notifications.size(), 1);

    // Whatever a 200 carries, the action is done.
    for (const QByteArray& body :
        { QByteArray(R"({"model":null})"), QByteArray("{}"), QByteArray(R"({"model":[1,2]})") }) {
        clear();
        // The offer was already deleted above, so the reply has to be scripted on every turn for
        // the same id to succeed again.
        server.scriptNext("DeleteMyPrebookingOffer", DevReply { 200, body });
        presenter->deleteOffer(offerId);
        ASSERT_TRUE(waitFor([this] { return screen->calls.contains("reload"); }))
            << body.constData();
        EXPECT_EQ(notifications.size(), 1);
    }
    clear();
    // Without an id there is nothing to ask for, and the call ends there.
    presenter->deleteOffer(std::nullopt);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PrebookPresenterTest, CancelOnlyOnYes)
{
    signIn(sara, UserType::passenger);
    open(saraOpenRequest);
    auto* root = new ViewController;
    auto* top = new ViewController;
    // Lives on the stack and is gone before TearDown destroys the presenter. The second controller
    // is there to be popped, so success shows as the count going from 2 to 1.
    NavigationController navigation(root);
    navigation.pushViewController(top, false);
    screen->navigation = &navigation;

    // A reply that arrives but carries false counts as a failure: an error, no notification and no
    // pop. It leaves the seeded request uncancelled, so the next call can succeed.
    server.scriptNext("cancelPrebookingTrip", DevApi::model(false));
    presenter->cancelTrip(saraOpenRequest);
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("error"); }));
    EXPECT_EQ(screen->errors,
        QStringList { CustomAPIError(CustomAPIError::operationNotCompleted).message() });
    EXPECT_TRUE(notifications.isEmpty());
    EXPECT_EQ(navigation.viewControllers().size(), 2);

    clear();
    presenter->cancelTrip(saraOpenRequest);
    ASSERT_TRUE(waitFor([&] { return navigation.viewControllers().size() == 1; }));
    EXPECT_EQ(sent(), QStringList { "GET cancelPrebookingTrip?PrebookingTripId=2001" });
    EXPECT_EQ(notifications,
        QStringList { AppNotificationNames::refreshPrebookingForPassengerNotification });
    ASSERT_TRUE(events().contains("Ride_Cancelled"));
    const auto event = ProductAnalytics::mainInstance().queuedEvents().last();
    const QVariantMap expected = presenter->tripDetails->analyticsProperties(false);
    // Checks that the trip's own properties are in the event with the same values. Other keys in
    // the event are ignored.
    for (const auto& [key, value] : expected.asKeyValueRange())
        EXPECT_EQ(event.properties.value(key), value) << key.toStdString();

    // Cancelled already: the server says no, the screen stays.
    clear();
    presenter->cancelTrip(saraOpenRequest);
    ASSERT_TRUE(waitFor([this] { return screen->calls.contains("error"); }));
    EXPECT_TRUE(notifications.isEmpty());
}

TEST_F(PrebookPresenterTest, CaptainPanelsByStatusAndOwnOffer)
{
    // Fahad's id is 2, the DriverId in the offer below, so that offer counts as his own.
    signIn(fahad, UserType::captain);
    setPercentage(20);
    const QByteArray own = R"("PrebookingOffer":{"Id":4,"DriverId":2,"OfferCost":100,
        "OfferCostWithCommission":115.5,"PrebookingOfferStatusName":"Pending",
        "PrebookingOfferStatusNameLT":"قيد الانتظار"},)";
    struct Case {
        const char* status; // the "TripStatusId" member, or nothing
        bool withOffer;
        // deleteHidden is compared only in rows with an offer. In the others its value has no
        // effect.
        bool addHidden, mineHidden, deleteHidden;
    };
    // With his own offer the add panel is hidden and his offer is shown, and delete stays
    // available until the status is 1. Without an offer, the add panel shows for 6 and for the
    // unknown 9.
    const QList<Case> cases {
        { R"("TripStatusId":6,)", false, false, true, false },
        { R"("TripStatusId":6,)", true, true, false, false },
        { R"("TripStatusId":1,)", false, true, true, false },
        { R"("TripStatusId":1,)", true, true, false, true },
        { "", false, true, true, false }, // absent counts as pending
        { R"("TripStatusId":9,)", false, false, true, false }, // unknown counts as open
        { R"("TripStatusId":9,)", true, true, false, false },
    };
    for (const Case& c : cases) {
        screen = std::make_unique<FakePrebookScreen>();
        // The status and the offer each bring their own trailing comma, so either can be left out
        // and the text is still valid JSON.
        record("{" + QByteArray(c.status) + (c.withOffer ? own : QByteArray())
            + R"("TripTypeId":3,"TripCostCalculatorResponse":{"RealCost":100}})");
        presenter->configureAddOfferView(*screen);
        presenter->configureMyOfferView(*screen);
        const std::string label = std::string(c.status) + (c.withOffer ? " own" : "");
        EXPECT_EQ(screen->addHidden, c.addHidden) << label;
        // The hint is set in every row, even where the panel is hidden: 100 plus 20 percent is
        // 120.
        EXPECT_EQ(screen->hint, maxTripOfferText(120)) << label;
        EXPECT_EQ(screen->mineHidden, c.mineHidden) << label;
        if (!c.withOffer)
            continue;
        EXPECT_EQ(screen->deleteHidden, c.deleteHidden) << label;
        EXPECT_EQ(screen->status, "Pending");
        // The captain's own amount comes first, then the one with commission. Both are padded to
        // two decimals, so 115.5 reads 115.50.
        EXPECT_EQ(screen->rows,
            (QList<PriceModel> { { "total_price_for_Driver", "100.00", MeasureType::price },
                { "total_price_for_passenger", "115.50", MeasureType::price } }));
    }
    // Goes on with the record and screen of the last row, which therefore has to be one with an
    // offer. Only the language changes, and the status then comes from the second name.
    setLanguage("ar");
    presenter->configureMyOfferView(*screen);
    EXPECT_EQ(screen->status, QStringLiteral("قيد الانتظار"));
}

} // namespace
