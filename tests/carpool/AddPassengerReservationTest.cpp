/*
 * Covers adding a passenger to a captain's carpool by phone number. A search opens a filled form
 * for a registered passenger or an empty one for a new number; then seats are chosen and the
 * reservation is sent. One test taps and types on the real screen, while the others drive the
 * presenter and read a fake screen that records its callbacks. They run against the development
 * server, so the checks reach from messages and request bodies to the stored trip. Answers arrive
 * later, and the fake's count of dismissed loaders tells when.
 */
#include "app/core/LoaderErrorDelegate.h"
#include "auth/core/AppUser.h"
#include "carpool/AddPassengerReservationVC.h"
#include "carpool/core/AddPassengerReservationPresenter.h"
#include "tests/carpool/RouteSearchFixture.h"
#include "tests/support/UserTaps.h"
#include "trips/core/AddPassengerReservationDelegate.h"
#include "ui/DesignableUITextField.h"
#include "ui/GenderView.h"
#include "ui/PhoneView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FakeAddPassenger : public QObject,
                         public LoaderErrorDelegate,
                         public AddPassengerReservationPresenterDelegate {
public:
    // The whole history is kept, not just the latest value, so a test can also check how many
    // updates were reported.
    QList<QPair<qint64, double>> costs;
    // The first part is the passenger found, empty for an unknown number; the second is true when
    // the form is for a new passenger.
    QList<QPair<std::optional<UserModel>, bool>> forms;
    int searches = 0;
    int added = 0;
    int loaders = 0;
    // Grows when a request has been answered, whether it succeeded or failed, which is why
    // answered() waits on it and not on added or errors.
    int dismissed = 0;
    QStringList errors;
    void showCost(qint64 seats, double cost) override { costs.append({ seats, cost }); }
    void showPassengerForm(const std::optional<UserModel>& p, bool isNew) override
    {
        forms.append({ p, isNew });
    }
    void showSearch() override { ++searches; }
    void reservationAdded() override { ++added; }
    void showLoader() override { ++loaders; }
    void dismissLoader() override { ++dismissed; }
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
};

class FakeTripDetails : public QObject, public AddPassengerReservationDelegate {
public:
    int reloads = 0;
    void didAddReservation() override { ++reloads; }
};

// Captain Fahad on his seeded carpool 3001 (three free seats); the form's trip record
// prices a seat at 45.
struct AddPassengerReservationTest : RouteSearchFixture {
    static inline const QString searchPath = QStringLiteral("/api/GetUserByPhone");
    static inline const QString reservePath = QStringLiteral("/api/AddReservationForNewUser");
    FakeAddPassenger screen;
    // Declared after screen, to which it is given a pointer, so that it is destroyed first. Keep
    // this order.
    std::unique_ptr<AddPassengerReservationPresenter> presenter;

    void SetUp() override
    {
        // The base has to be set up first, because the user's profile below is read from its
        // server. User 2 is the captain, and the session and the stored profile must both be his.
        RouteSearchFixture::SetUp();
        storeSession(2, UserType::captain);
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(2)));
    }

    // Passing std::nullopt leaves a value out of the record, which is how the tests reach the
    // cases of a missing id, price or free-seat count.
    static TripDetailsCodableModel trip(std::optional<qint64> id = 3001,
        std::optional<double> seatPrice = 45, std::optional<qint64> free = 3)
    {
        TripDetailsCodableModel t;
        t.tripId = id;
        t.availableSeat = free;
        // Without a price the entire calculator response is missing, not merely its cost; the
        // presenter then has to show 0.0.
        if (seatPrice) {
            t.tripCostCalculatorResponse = TripCostCalculatorResponse {};
            t.tripCostCalculatorResponse->realCost = seatPrice;
        }
        return t;
    }

    void open(const TripDetailsCodableModel& record = trip())
    {
        // Replaces the presenter but not the fake's records, so counts run on through a test that
        // opens several times. The new presenter reports one seat and its cost straight away.
        presenter = std::make_unique<AddPassengerReservationPresenter>(&screen, record);
    }

    // Compares with a count taken earlier rather than with zero, so it works for the second and
    // later requests too. Take that count before calling the presenter, or a quick answer could be
    // missed.
    bool answered(int before) const
    {
        return waitFor([&] { return screen.dismissed > before; });
    }

    void search(const QString& phone)
    {
        const int before = screen.dismissed;
        presenter->searchPassenger(QStringLiteral("SA"), phone);
        ASSERT_TRUE(answered(before));
    }

    QJsonObject reserve(
        const QString& name, const QString& email, const QString& phone, std::optional<bool> isMale)
    {
        const int before = screen.dismissed;
        presenter->addReservation(name, email, "SA", "+966", phone, isMale);
        EXPECT_TRUE(answered(before));
        // The last body of the whole test is returned, so a call refused before sending would give
        // back an older one, or an empty object if nothing was sent yet.
        const QList<QJsonObject> sent = bodies(reservePath);
        return sent.isEmpty() ? QJsonObject() : sent.last();
    }
};

TEST_F(AddPassengerReservationTest, SeatsStartAtOneWithinTheFreeSeats)
{
    open(trip(3001, std::nullopt));
    ASSERT_EQ(screen.costs.size(), 1);
    EXPECT_EQ(screen.costs.last(), qMakePair(qint64(1), 0.0));

    screen.costs.clear();
    open();
    EXPECT_EQ(screen.costs.last(), qMakePair(qint64(1), 45.0));
    // One seat plus four increases would be five, but the count goes 1, 2, 3 and stays at the
    // three free seats: 3 x 45 = 135. Going down it stops at one.
    for (int i = 0; i < 4; ++i)
        presenter->increaseSeats();
    EXPECT_EQ(screen.costs.last(), qMakePair(qint64(3), 135.0));
    for (int i = 0; i < 4; ++i)
        presenter->decreaseSeats();
    EXPECT_EQ(presenter->bookedSeats, 1);
    EXPECT_EQ(screen.costs.last(), qMakePair(qint64(1), 45.0));

    // No free-seat value: never above 1.
    open(trip(3001, 45, std::nullopt));
    presenter->increaseSeats();
    EXPECT_EQ(presenter->bookedSeats, 1);

    // Reset: one seat and the search again.
    open();
    presenter->increaseSeats();
    presenter->resetSearch();
    EXPECT_EQ(presenter->bookedSeats, 1);
    EXPECT_EQ(presenter->totalCost, 45.0);
    // Opening a presenter does not ask for the search, so the single call counted here comes from
    // the reset.
    EXPECT_EQ(screen.searches, 1);
}

TEST_F(AddPassengerReservationTest, SearchChecksTheNumberThenAsksInE164)
{
    open();
    const struct {
        QString phone;
        QString message;
    } refused[] = {
        { "  ", L("enter_field") + " " + L("phone_placeholder") },
        { "12345", L("phone_placeholder") + " " + L("field_not_valid") },
    };
    for (const auto& r : refused) {
        screen.errors.clear();
        // Calls the presenter directly instead of search(), because a number refused on the spot
        // sends no request whose answer could be awaited.
        presenter->searchPassenger("SA", r.phone);
        EXPECT_EQ(screen.errors, QStringList { r.message });
    }
    EXPECT_TRUE(server.requestsTo(searchPath).isEmpty());

    // Sara is registered: a filled, read-only form.
    search("0501234567");
    const QList<DevRequest> sent = server.requestsTo(searchPath);
    ASSERT_EQ(sent.size(), 1);
    // The plus sign must be escaped as %2B, since a bare + in a query can be read as a space. The
    // typed 0501234567 is sent as +966501234567.
    EXPECT_EQ(sent.first().query, "PhoneNumber=%2B966501234567");
    ASSERT_EQ(screen.forms.size(), 1);
    ASSERT_TRUE(screen.forms.last().first);
    EXPECT_EQ(screen.forms.last().first->name, "Sara Al-Harbi");
    EXPECT_FALSE(screen.forms.last().second);

    // An unknown number: the empty form of a new passenger, no message.
    screen.errors.clear();
    search("0561234567");
    ASSERT_EQ(screen.forms.size(), 2);
    EXPECT_FALSE(screen.forms.last().first);
    EXPECT_TRUE(screen.forms.last().second);
    // Sara from the earlier search must be forgotten, otherwise a reservation for the new number
    // would be made with hers.
    EXPECT_FALSE(presenter->passenger);
    EXPECT_TRUE(screen.errors.isEmpty());

    // Only a captain may look passengers up.
    storeSession(1, UserType::passenger);
    // The session changed but the presenter did not. The refusal shows up as one error, and the
    // number of forms stays at 2.
    search("0551234567");
    EXPECT_EQ(screen.errors.size(), 1);
    EXPECT_EQ(screen.forms.size(), 2);
}

TEST_F(AddPassengerReservationTest, ReservationBodiesAndTheirChecks)
{
    open();
    // A found passenger: his own number, whatever was typed after the search.
    search("0501234567");
    presenter->increaseSeats();
    QJsonObject body = reserve("Sara", "", "0501234567", true);
    // One increase makes two seats, so SeatsCost is 2 x 45 = 90. An e-mail left blank is sent as
    // an empty text, not left out.
    EXPECT_EQ(body,
        QJsonObject({ { "Name", "Sara" }, { "Email", "" }, { "PhoneNumber", "501234567" },
            { "PhoneKey", "+966" }, { "TripId", 3001 }, { "SeatCount", 2 }, { "SeatsCost", 90.0 },
            { "Gender", true }, { "IsSaudi", false } }));
    EXPECT_EQ(screen.added, 1);

    // A new passenger on a trip record without an id: the typed number, "TripId" 0.
    open(trip(std::nullopt));
    search("0561234567");
    screen.errors.clear();
    body = reserve("Noura", "noura@example.com", "0561234567", false);
    EXPECT_EQ(body.value("PhoneNumber"), "561234567");
    EXPECT_EQ(body.value("TripId"), 0);
    EXPECT_EQ(body.value("Email"), "noura@example.com");
    EXPECT_EQ(body.value("Gender"), false);
    // The body is still returned and checked above, because the request did go out and it was the
    // answer that failed.
    EXPECT_EQ(screen.errors.size(), 1) << "the server refuses a trip that is not his";
    // The one success is Sara's reservation from the start of the test, as the fake's counters
    // outlive open().
    EXPECT_EQ(screen.added, 1);

    // Refused before sending: the name, the e-mail, and a gender nobody chose.
    open();
    search("0561234567");
    // Reservations were already sent earlier in this test, so the final check compares with this
    // count and not with zero.
    const int sent = int(server.requestsTo(reservePath).size());
    // Each row has a single fault. A blank e-mail is accepted, as the last row shows, where gender
    // is the sole complaint; only a malformed address is refused. An absent isMale means that
    // nobody chose, which differs from false.
    const struct {
        QString name;
        QString email;
        std::optional<bool> isMale;
        QString message;
    } refused[] = {
        { " ", "", true, L("enter_field") + " " + L("name_placeholder") },
        { "Noura", "noura@", true, L("email_title") + " " + L("field_not_valid") },
        { "Noura", "", std::nullopt, L("enter_field") + " " + L("gender_title") },
    };
    for (const auto& r : refused) {
        screen.errors.clear();
        presenter->addReservation(r.name, r.email, "SA", "+966", "0561234567", r.isMale);
        EXPECT_EQ(screen.errors, QStringList { r.message });
    }
    EXPECT_EQ(int(server.requestsTo(reservePath).size()), sent);
}

TEST_F(AddPassengerReservationTest, ServerBooksANewPassengerAcceptedInCash)
{
    open();
    search("0561234567");
    presenter->increaseSeats();
    reserve("Noura", "", "0561234567", false);
    ASSERT_EQ(screen.added, 1);
    const std::optional<QJsonObject> stored = server.state().trips.trip(3001);
    ASSERT_TRUE(stored);
    // Three free seats less the two booked leave one.
    EXPECT_EQ(stored->value("AvailableSeat"), 1);
    const QJsonObject reservation
        = stored->value("ReservationForDrivers").toArray().last().toObject();
    EXPECT_EQ(reservation.value("StatusId"), 2);
    EXPECT_EQ(reservation.value("PaymentType"), true);
    // The request offered 2 x 45 = 90, but the server reckons 2 x 150 = 300: the price sent by the
    // form does not decide what is stored.
    EXPECT_EQ(reservation.value("SeatsCost"), 300.0) << "priced by the server's seat price";
    EXPECT_EQ(reservation.value("PassengerName"), "Noura");
    // The unknown number has been given an account of its own, reached through the reservation's
    // PassengerId.
    const std::optional<DevUser> noura
        = server.state().accounts.user(reservation.value("PassengerId").toInt());
    ASSERT_TRUE(noura);
    EXPECT_FALSE(noura->hasPassword(QString()));

    // More seats than are left: refused, nothing added.
    screen.errors.clear();
    // The presenter goes by the trip record it was opened with, which says three free seats, while
    // the server has one left. It is therefore the server that has to refuse.
    presenter->increaseSeats();
    presenter->increaseSeats();
    reserve("Omar", "", "0561234568", true);
    EXPECT_EQ(screen.errors.size(), 1);
    EXPECT_EQ(screen.added, 1);
}

TEST_F(AddPassengerReservationTest, ScreenSearchesFillsAndReportsTheReservation)
{
    FakeTripDetails details;
    auto* form = new AddPassengerReservationVC(trip());
    form->delegate = &details;
    showPushed(form);
    EXPECT_EQ(form->seatsLabel->text(), "1");
    EXPECT_EQ(form->costLabel->text(), "45.0");
    EXPECT_TRUE(form->searchStackView->isVisible());
    EXPECT_FALSE(form->reservationStackView->isVisible());
    EXPECT_EQ(form->phoneView->countryCodeLLabel->text(), "+966");

    QTest::keyClicks(form->phoneView->phoneTextField, "0501234567");
    ASSERT_TRUE(UserTaps::tap(form->searchButton));
    ASSERT_TRUE(waitFor([&] { return form->reservationStackView->isVisible(); }));
    EXPECT_FALSE(form->searchStackView->isVisible());
    EXPECT_EQ(form->nameTextField->text(), "Sara Al-Harbi");
    // Details of a registered passenger are shown but cannot be edited, and the gender is already
    // marked.
    EXPECT_FALSE(form->nameTextField->isEnabled());
    EXPECT_FALSE(form->genderView->isEnabled());
    EXPECT_TRUE(form->genderView->hasChoice());
    // The number appears as it was typed, leading 0 included, with the country code in front; this
    // is not the form in which it is sent.
    EXPECT_EQ(form->phoneWithCodeTextField->text(), "+966 0501234567");
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(UserTaps::tap(form->increaseButton));
    EXPECT_EQ(form->seatsLabel->text(), "3");
    EXPECT_EQ(form->costLabel->text(), "135.0");

    // Reset: the search again with one seat; then an unknown number opens an empty form
    // whose gender mark is cleared.
    ASSERT_TRUE(UserTaps::tap(form->resetSearchButton));
    EXPECT_TRUE(form->searchStackView->isVisible());
    EXPECT_EQ(form->seatsLabel->text(), "1");
    // setText replaces whatever the field still holds, where typed keys would be added to it.
    form->phoneView->phoneTextField->setText("0561234567");
    ASSERT_TRUE(UserTaps::tap(form->searchButton));
    ASSERT_TRUE(waitFor([&] { return form->reservationStackView->isVisible(); }));
    EXPECT_TRUE(form->nameTextField->text().isEmpty());
    EXPECT_TRUE(form->nameTextField->isEnabled());
    EXPECT_FALSE(form->genderView->hasChoice());

    QTest::keyClicks(form->nameTextField, "Noura");
    // The name is filled in but no gender is chosen. That has to reach the presenter as no choice
    // at all; if it arrived as false, the passenger would be booked as female unasked.
    ASSERT_TRUE(UserTaps::tap(form->reservationButton));
    auto error = nextBanner();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->second, L("enter_field") + " " + L("gender_title"));
    EXPECT_TRUE(server.requestsTo(reservePath).isEmpty());

    ASSERT_TRUE(UserTaps::tap(form->genderView->femaleButton));
    ASSERT_TRUE(UserTaps::tap(form->reservationButton));
    // The delegate is told once the server has accepted the reservation, so waiting on it covers
    // the request and its answer.
    ASSERT_TRUE(waitFor([&] { return details.reloads == 1; }));
    const auto done = nextBanner();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->second, L("new_reservation_added_succesfully"));
    // Gender is true for male, so the female button must send false.
    EXPECT_EQ(bodies(reservePath).last().value("Gender"), false);
}

} // namespace

TEST_F(AddPassengerReservationTest, ASecondTapWhileTheReservationIsOnItsWaySendsNothing)
{
    open();
    search("0561234567");
    const int before = screen.dismissed;
    presenter->addReservation("Noura", "", "SA", "+966", "0561234567", false);
    // Follows with no wait in between, while the first call is still unanswered.
    presenter->addReservation("Noura", "", "SA", "+966", "0561234567", false);
    ASSERT_TRUE(answered(before));
    // Once the first answer is in, waiting for an idle server gives a wrongly sent second request
    // time to arrive and be counted.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.requestsTo(reservePath).size(), 1);
    EXPECT_EQ(screen.added, 1);
    // The second tap is dropped silently: it is not an error to show to the user.
    EXPECT_TRUE(screen.errors.isEmpty());
    // Answered, the form may send again.
    EXPECT_FALSE(presenter->isSending);
}
