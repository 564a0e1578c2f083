// The trip details screen's seats, payment, guide and verification cards, the
// add-passenger push and the pull to refresh.
#include "app/PendingScreen.h"
#include "app/Screens.h"
#include "auth/AccountVerificationView.h"
#include "auth/VerificationMethodView.h"
#include "tests/support/UserTaps.h"
#include "tests/trips/TripScreenSupport.h"
#include "trips/SeatsView.h"
#include "trips/TourGuideView.h"
#include "trips/TripDetailsVC.h"
#include "trips/TripsScreens.h"
#include "ui/ImageView.h"
#include "ui/ReadMoreLabel.h"
#include "ui/RefreshControl.h"
#include "wallet/PaymentTypeView.h"

#include <QLayout>
#include <QTest>

namespace {

// Opens the real details screen against the test server, with the two screens it can push replaced
// by placeholders. The screen factories are global, so they are copied when the fixture is
// constructed, before SetUp changes them.
struct TripDetailsParts : TripScreenTest {
    Screens::Carpool savedCarpool = Screens::carpool;
    Screens::Wallet savedWallet = Screens::wallet;
    // Filled by the add-passenger placeholder with the trip it was given; it stays empty until
    // that screen is asked for.
    std::optional<TripDetailsCodableModel> addedFor;

    void SetUp() override
    {
        TripScreenTest::SetUp();
        // Installed before the two factories below are replaced, so that the placeholders are what
        // the screen finds.
        TripsScreens::install();
        Screens::carpool.addPassengerReservation
            = [this](const TripDetailsCodableModel& trip, QObject*) {
                  addedFor = trip;
                  return new PendingScreen(QStringLiteral("add passenger"), Qt::white);
              };
        // This placeholder ignores its arguments and gives no answer by itself; a test has to call
        // didChoosePaymentType in its place.
        Screens::wallet.chooseTripPayment
            = [](TripPaymentTypes, const std::optional<CouponModel>&, QObject*) {
                  return new PendingScreen(QStringLiteral("payment choice"), Qt::white);
              };
    }
    void TearDown() override
    {
        // One replacement captures this fixture, so it must not stay in the global after the
        // fixture is gone.
        Screens::carpool = savedCarpool;
        Screens::wallet = savedWallet;
        TripScreenTest::TearDown();
    }
    // Signs the user in, pushes the trip's screen and waits until its code, such as "#1008", is
    // shown, which means the trip has been filled in. The session and user data are set before the
    // screen is created so that it starts with the right side of the trip.
    TripDetailsVC* open(int user, UserType type, qint64 tripId)
    {
        storeSession(user, type);
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(user)));
        auto* screen = new TripDetailsVC(tripId);
        nav->pushViewController(screen, false);
        const QString code = QStringLiteral("#%1").arg(tripId);
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // here and the test still goes on.
        EXPECT_TRUE(waitFor([&] { return screen->tripCodeView->tripCodeLabel->text() == code; }));
        return screen;
    }
};

} // namespace

TEST_F(TripDetailsParts, SeatsStepperStaysWithinOneAndTheMaximum)
{
    // The count starts at 1 and does not go below it, even with a maximum of 0. A step that
    // changes nothing is not reported: with a maximum of 4, "+++-" tells 2, 3, 4, 3, while "+"
    // with a maximum of 1 tells nothing.
    const struct {
        int max;
        const char* steps; // + and -
        int count;
        QList<int> told;
    } table[] = {
        { 1, "+", 1, {} },
        { 3, "+++", 3, { 2, 3 } },
        { 3, "-", 1, {} },
        { 0, "++", 1, {} },
        { 4, "+++-", 3, { 2, 3, 4, 3 } },
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.steps);
        SeatsView seats;
        QList<int> told;
        // Connected before the maximum is set, so the empty lists in the table also show that
        // setting it reports nothing.
        seats.valueChanged = [&](int n) { told << n; };
        seats.maxSeatsCount = row.max;
        for (const char* c = row.steps; *c; ++c)
            *c == '+' ? seats.incrementValue() : seats.decrementValue();
        EXPECT_EQ(seats.currentValue, row.count);
        EXPECT_EQ(seats.seatsLabel->text(), QString::number(row.count));
        EXPECT_EQ(told, row.told);
    }
    // A lower maximum keeps the count; the next step up does nothing, down lowers it.
    SeatsView seats;
    seats.maxSeatsCount = 3;
    seats.incrementValue();
    seats.incrementValue();
    seats.maxSeatsCount = 1;
    EXPECT_EQ(seats.currentValue, 3);
    seats.incrementValue();
    EXPECT_EQ(seats.currentValue, 3);
    // One step down gives 2, still above the maximum of 1: the count moves by one and does not
    // jump to the limit.
    seats.decrementValue();
    EXPECT_EQ(seats.currentValue, 2);
    EXPECT_EQ(seats.titleLabel->text(), L(QStringLiteral("seats_count_placeholder")));
    EXPECT_EQ(seats.paymentView->titleLabel->text(), L(QStringLiteral("choose_payment")));
}

TEST_F(TripDetailsParts, GuideCardRateAndLanguageIcons)
{
    TourGuideView guide;
    // The rate is rounded to one decimal, so 4.26 reads 4.3. Zero means no rating yet and shows a
    // text instead of 0.0.
    guide.setTotalRate(4.26);
    EXPECT_EQ(guide.guideTotalRateLabel->text(), QStringLiteral("4.3"));
    guide.setTotalRate(0);
    EXPECT_EQ(guide.guideTotalRateLabel->text(), L(QStringLiteral("no_rate")));
    EXPECT_TRUE(guide.firstImageView->isHidden());
    // Four addresses for three views: the empty one keeps its place, so the third view gets c.png
    // and d.png is dropped. The check reads the requested address, so no picture has to load.
    guide.setImages({ QStringLiteral("http://127.0.0.1:1/a.png"), QString(),
        QStringLiteral("http://127.0.0.1:1/c.png"), QStringLiteral("http://127.0.0.1:1/d.png") });
    EXPECT_FALSE(guide.firstImageView->isHidden());
    EXPECT_FALSE(guide.secondImageView->isHidden());
    EXPECT_FALSE(guide.thirdImageView->isHidden());
    EXPECT_EQ(guide.thirdImageView->requestedAddress(), QStringLiteral("http://127.0.0.1:1/c.png"));
    EXPECT_EQ(guide.titleLabel->text(), L(QStringLiteral("tour_guide_info_title")));
}

TEST_F(TripDetailsParts, PassengerCardsOfATourismTrip)
{
    TripDetailsVC* screen = open(1, UserType::passenger, 1008);
    // On this tourism trip the guide's card takes the place of the driver's card.
    EXPECT_FALSE(screen->tourGuideView->isHidden());
    EXPECT_TRUE(screen->driverView->isHidden());
    EXPECT_EQ(screen->tourGuideView->guideNameLabel->text(), QStringLiteral("Majed Al-Dosari"));
    EXPECT_EQ(screen->tourGuideView->guideTotalRateLabel->text(), QStringLiteral("4.8"));
    EXPECT_EQ(
        screen->tourGuideView->guideExperienceLabel->text(), Lplural(QStringLiteral("%d Year"), 6));
    EXPECT_EQ(screen->tourGuideView->guideAboutLabel->originalText,
        QStringLiteral("Riyadh heritage guide"));
    // Two languages without icons: two icon views with their placeholder.
    EXPECT_FALSE(screen->tourGuideView->secondImageView->isHidden());
    EXPECT_TRUE(screen->tourGuideView->thirdImageView->isHidden());
    // The captain's verification cards: email, phone, identity.
    EXPECT_FALSE(screen->driverVerificcationView->isHidden());
    QList<VerificationMethodView*> cards
        = screen->driverVerificcationView->findChildren<VerificationMethodView*>();
    EXPECT_EQ(cards.size(), 3);
    // The identity card here is the captain's: its line does not speak of the reader's card.
    ASSERT_EQ(cards.size(), 3);
    EXPECT_FALSE(cards[2]->verifyDescLabel->text().contains(QStringLiteral("your")))
        << qPrintable(cards[2]->verifyDescLabel->text());
    EXPECT_TRUE(screen->paymentView->isHidden());
    // Its box keeps to the column's margins like the cards above and below it.
    ASSERT_TRUE(waitFor([&] { return screen->driverVerificcationView->isVisible(); }));
    // The two boxes have different parents, so both are mapped to the screen's view before their
    // edges are compared.
    const auto box = [&](QWidget* content) {
        return QRect(content->mapTo(screen->view(), QPoint()), content->size());
    };
    const QRect code = box(screen->tripCodeView->contentView);
    const QRect verification = box(screen->driverVerificcationView->contentView);
    EXPECT_EQ(verification.left(), code.left());
    EXPECT_EQ(verification.right(), code.right());
}

TEST_F(TripDetailsParts, ReservingWithSeatsAndAChosenPayment)
{
    TripDetailsVC* screen = open(1, UserType::passenger, 1006);
    ASSERT_FALSE(screen->seatsView->isHidden());
    EXPECT_EQ(screen->seatsView->maxSeatsCount, 3);
    // Raises the count from 1 to 2, the number expected in the request at the end.
    screen->seatsView->incrementValue();

    // The payment row opens the chooser; its answer sets the row and the method.
    ASSERT_TRUE(UserTaps::scrollTo(screen->seatsView->paymentView));
    ASSERT_TRUE(UserTaps::tap(screen->seatsView->paymentView));
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() != screen; }));
    EXPECT_EQ(nav->topViewController()->title(), QStringLiteral("payment choice"));
    CouponModel coupon;
    coupon.coupon = QStringLiteral("RAMADAN");
    // Plays the part of the chooser. The screen must store the method and coupon and also return
    // to the top by itself, as nothing here pops the placeholder.
    screen->didChoosePaymentType(TripPaymentTypes::wallet, coupon);
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == screen; }));
    EXPECT_EQ(screen->paymentMethod, TripPaymentTypes::wallet);
    EXPECT_EQ(screen->seatsView->paymentView->paymentType(), TripPaymentTypes::wallet);
    EXPECT_EQ(screen->seatsView->paymentView->paymentNameLabel->text(),
        L(QStringLiteral("trip_wallet_title")));
    ASSERT_TRUE(screen->presenter()->coupon);
    EXPECT_EQ(screen->presenter()->coupon->coupon, QStringLiteral("RAMADAN"));

    // Drops the requests made while the trip was loading, leaving the reservation to be looked for
    // from a clean list.
    server.clearRequests();
    ASSERT_TRUE(UserTaps::scrollTo(screen->reserveTripButton));
    ASSERT_TRUE(UserTaps::tap(screen->reserveTripButton));
    ASSERT_TRUE(waitFor([&] { return !sent().filter(u"addReservation").isEmpty(); }));
    const QString body = sent().filter(u"addReservation").first();
    EXPECT_TRUE(body.contains(u"\"SeatCount\":2")) << body.toStdString();
    // False is the wallet, the same meaning the reservation record gives to this field.
    EXPECT_TRUE(body.contains(u"\"PaymentType\":false")) << body.toStdString();
    EXPECT_TRUE(body.contains(u"\"Coupon\":\"RAMADAN\"")) << body.toStdString();
}

TEST_F(TripDetailsParts, CaptainAddsAPassengerAndPullsToRefresh)
{
    TripDetailsVC* screen = open(2, UserType::captain, 1002);
    ASSERT_FALSE(screen->addPassengerButton->isHidden());
    ASSERT_TRUE(UserTaps::scrollTo(screen->addPassengerButton));
    ASSERT_TRUE(UserTaps::tap(screen->addPassengerButton));
    // No wait is needed, because the placeholder runs during the tap itself. The assertion also
    // protects the reads of addedFor below.
    ASSERT_TRUE(addedFor);
    EXPECT_EQ(addedFor->tripId, 1002);
    EXPECT_EQ(nav->topViewController()->title(), QStringLiteral("add passenger"));
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
    // Popped without animation so that the details screen is back on top before the pull.
    nav->popViewController(false);

    // With the list emptied, the first request seen afterwards is the one the pull caused.
    server.clearRequests();
    RefreshControl* refresh = RefreshControl::of(screen->scrollView);
    ASSERT_TRUE(refresh);
    refresh->pull();
    ASSERT_TRUE(waitFor([&] { return !sent().isEmpty(); }));
    // The captain's side has its own details request, and the pull must repeat that one.
    EXPECT_EQ(sent().first(), QStringLiteral("GET getDriverTripDetails?tripId=1002"));
    EXPECT_TRUE(refresh->isRefreshing());
    // The control is still turning after the request has arrived; moving the fixture's clock
    // forward ends it without a real wait.
    clock.advance(3000);
    EXPECT_FALSE(refresh->isRefreshing());
}
