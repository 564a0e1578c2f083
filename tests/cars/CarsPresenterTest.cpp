/*
 * Tests the presenter behind the cars list against the local server, with a fake list that writes
 * down each callback as a short text. A test loads the list, triggers one action, waits for the
 * reply to be handled, and then compares the recorded callbacks, the presenter's items and the
 * stored user. Replies the server would not give by itself are scripted before the request that
 * receives them. The fixture holds the signed-in captain in shared app state, so the session and
 * user are set before the presenter is created.
 */
#include "cars/core/CarsPresenter.h"
#include "app/core/LoaderErrorDelegate.h"
#include "auth/core/AppUser.h"
#include "cars/core/CarsPresenterDelegate.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/Localization.h"

#include <QJsonArray>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The list screen as the presenter sees it: every callback in order.
class FakeCarList : public QObject, public LoaderErrorDelegate, public CarsPresenterDelegate {
public:
    // One text per callback in the order of arrival, such as "reload:0" followed by "default:1",
    // so a single comparison checks kind, row and order.
    QStringList calls;
    // Banner messages are kept apart from the row callbacks, because several tests require one
    // without the other.
    QStringList errors;
    // The presenter has settled once as many loaders were dismissed as were shown; the waiting
    // helper below relies on these two counts.
    int loaders = 0;
    int dismissed = 0;

    void showLoader() override { ++loaders; }
    void dismissLoader() override { ++dismissed; }
    void showErrorWithMessage(const QString& message) override { errors.append(message); }
    void showApiError(const CustomAPIError& error) override
    {
        calls.append(QStringLiteral("failed:%1").arg(error.rawValue()));
    }
    // No error means the list has rows; an error says what to show in place of them.
    void updateEmptyState(const std::optional<CustomAPIError>& error) override
    {
        calls.append(
            error ? QStringLiteral("empty:%1").arg(error->rawValue()) : QStringLiteral("filled"));
    }
    void carDeleted(int index) override { calls.append(QStringLiteral("deleted:%1").arg(index)); }
    void defaultCarChanged(int index) override
    {
        calls.append(QStringLiteral("default:%1").arg(index));
    }
    void reloadCar(int index) override { calls.append(QStringLiteral("reload:%1").arg(index)); }
};

// Captain Fahad (user 2) with his two cars: the sedan 21 (default) and the van 22.
struct CarsPresenterTest : AppDelegateFixture {
    FakeCarList list;
    std::unique_ptr<CarsPresenter> presenter;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        storeSession(2, UserType::captain);
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(2)));
        presenter = std::make_unique<CarsPresenter>();
        // The delegate is set before any request, so the fake sees even the first loader.
        presenter->setDelegate(&list);
    }

    void TearDown() override
    {
        // The presenter goes before the base fixture, so none is left to act on a reply while the
        // rest is torn down.
        presenter.reset();
        AppDelegateFixture::TearDown();
    }

    void load()
    {
        // The log is cleared twice: first so an old entry cannot end the wait at once, and
        // afterwards so the test starts with an empty log. Any callback ends the wait, a failure
        // included.
        list.calls.clear();
        presenter->getAllCars();
        ASSERT_TRUE(waitFor([&] { return !list.calls.isEmpty(); }));
        list.calls.clear();
    }

    // Waits until the presenter has answered the n-th request to route.
    void answered(const QString& route, int count = 1)
    {
        // The count covers all requests to the route since the test began, so a repeated call has
        // to pass the earlier number plus one. The loader check covers the time between the
        // request's arrival and the handling of its reply.
        ASSERT_TRUE(waitFor([&] {
            return server.requestsTo("/api/" + route).size() >= count
                && list.dismissed >= list.loaders;
        }));
        // Lets callbacks that are already queued run before the test looks at the log.
        QCoreApplication::processEvents();
    }

    // Wraps raw JSON text as a successful reply. The model is inserted as it stands, so "[]",
    // "true" and "null" all work.
    static QByteArray envelope(const QByteArray& model)
    {
        return "{\"isSuccess\":true,\"model\":" + model
            + ",\"metas\":{\"code\":200,\"message\":\"\"}}";
    }

    // Collects the flags in row order and keeps an absent flag distinct from false.
    QList<std::optional<bool>> defaults() const
    {
        QList<std::optional<bool>> flags;
        for (const CarsModel& car : presenter->listItems)
            flags.append(car.isDefault);
        return flags;
    }

    // Reads the default car from the stored user, not from the list. No user and no default car
    // both give an empty result.
    std::optional<qint64> storedDefaultCarId() const
    {
        const auto& user = AppUser::shared().userData();
        if (!user || !user->defaultCar)
            return std::nullopt;
        return user->defaultCar->id;
    }
};

} // namespace

// Goes through the three outcomes of loading: cars, no cars, and a failure.
TEST_F(CarsPresenterTest, ListsTheCarsWithTheBearerAndSaysWhenThereAreNone)
{
    presenter->getAllCars();
    ASSERT_TRUE(waitFor([&] { return !list.calls.isEmpty(); }));
    EXPECT_EQ(list.calls, QStringList { "filled" });
    ASSERT_EQ(presenter->listItems.size(), 2);
    EXPECT_EQ(presenter->listItems.at(0).id, 21);
    const DevRequest sent = server.requestsTo("/api/getAllCars").constLast();
    EXPECT_EQ(sent.method, "GET");
    bool bearer = false;
    // Header names are lowered before comparing because HTTP does not regard their case.
    for (const auto& header : sent.headers)
        bearer |= header.first.toLower() == "authorization" && header.second.startsWith("Bearer ");
    EXPECT_TRUE(bearer);

    list.calls.clear();
    server.scriptNext("getAllCars", DevReply { 200, envelope("[]") });
    presenter->getAllCars();
    ASSERT_TRUE(waitFor([&] { return !list.calls.isEmpty(); }));
    // A successful reply with an empty list is passed to the empty state as a 404, so the screen
    // handles it like an error that fills the list's place.
    EXPECT_EQ(list.calls, QStringList { "empty:404" });
    EXPECT_TRUE(presenter->listItems.isEmpty());

    // A failed list empties it and is shown in its place, never as a banner.
    load();
    server.scriptNext("getAllCars", DevReply { 500, "oops" });
    presenter->getAllCars();
    ASSERT_TRUE(waitFor([&] { return !list.calls.isEmpty(); }));
    EXPECT_TRUE(list.calls.constFirst().startsWith("failed:"));
    EXPECT_TRUE(presenter->listItems.isEmpty());
    EXPECT_TRUE(list.errors.isEmpty());
    EXPECT_EQ(list.loaders, list.dismissed);
}

// Changes the default from the sedan to the van, then tries to change it back with two replies
// that do not confirm it.
TEST_F(CarsPresenterTest, OnlyTrueMakesTheOneDefaultCarAndStoresIt)
{
    load();
    presenter->setDefaultCar(22, 1);
    answered("SetThisCarDefault");
    // This route names its parameter "CarId", while the delete route uses "carId".
    EXPECT_EQ(server.requestsTo("/api/SetThisCarDefault").constLast().query, "CarId=22");
    // The former default's row is reloaded off, then the chosen one with its banner.
    EXPECT_EQ(list.calls, (QStringList { "reload:0", "default:1" }));
    EXPECT_EQ(defaults(), (QList<std::optional<bool>> { false, true }));
    // The stored user has to follow the list, as it carries its own copy of the default car.
    EXPECT_EQ(storedDefaultCarId(), 22);
    EXPECT_TRUE(list.errors.isEmpty());

    // The server now lists the van as the one default.
    load();
    EXPECT_EQ(defaults(), (QList<std::optional<bool>> { false, true }));

    // false is a refusal and no reply boolean is no answer: the row is configured again
    // from its unchanged car and the stored user keeps the van.
    struct Case {
        QByteArray model;
        QStringList errors;
    };
    // A refusal shows a message; a null answer shows none, yet the row is still reloaded.
    const QList<Case> refusals {
        { "false", { CustomAPIError(CustomAPIError::operationNotCompleted).message() } },
        { "null", {} },
    };
    for (const Case& refusal : refusals) {
        SCOPED_TRACE(refusal.model.toStdString());
        list.calls.clear();
        list.errors.clear();
        // Counting beforehand lets the wait recognise this round's request among those sent
        // earlier.
        const int sent = server.requestsTo("/api/SetThisCarDefault").size();
        server.scriptNext("SetThisCarDefault", DevReply { 200, envelope(refusal.model) });
        presenter->setDefaultCar(21, 0);
        answered("SetThisCarDefault", sent + 1);
        EXPECT_EQ(list.calls, QStringList { "reload:0" });
        EXPECT_EQ(list.errors, refusal.errors);
        EXPECT_EQ(defaults(), (QList<std::optional<bool>> { false, true }));
        EXPECT_EQ(storedDefaultCarId(), 22);
    }
}

// A refused deletion and a failed change of default each give one message and leave the cars as
// they were.
TEST_F(CarsPresenterTest, FailuresShowOneBannerAndKeepTheList)
{
    load();
    // The sedan is named by pending carpools: the server refuses to delete it.
    presenter->deleteCar(21, 0);
    answered("deleteCar");
    EXPECT_EQ(server.requestsTo("/api/deleteCar").constLast().query, "carId=21");
    EXPECT_EQ(
        list.errors, QStringList { CustomAPIError(CustomAPIError::carCannotBeDeleted).message() });
    // A failed deletion reloads no row, unlike the failed change of default below.
    EXPECT_TRUE(list.calls.isEmpty());
    EXPECT_EQ(presenter->listItems.size(), 2);

    list.errors.clear();
    server.scriptNext("SetThisCarDefault", DevReply { 500, "oops" });
    presenter->setDefaultCar(22, 1);
    answered("SetThisCarDefault");
    EXPECT_EQ(list.errors.size(), 1);
    // The tapped row is reloaded to show its unchanged state again.
    EXPECT_EQ(list.calls, QStringList { "reload:1" });
    EXPECT_EQ(storedDefaultCarId(), 21); // the sedan stays the stored default
}

// The car's id decides which row a reply applies to; the index given with the tap may be out of
// date by then.
TEST_F(CarsPresenterTest, RepliesActOnTheCarTheyWereSentForOnly)
{
    load();
    // The van goes; its reply lands at its own row, whatever index the tap had.
    presenter->deleteCar(22, 0);
    answered("deleteCar");
    EXPECT_EQ(list.calls, QStringList { "deleted:1" });
    ASSERT_EQ(presenter->listItems.size(), 1);
    EXPECT_EQ(presenter->listItems.constFirst().id, 21);

    // A reply for a car the list no longer holds changes nothing.
    list.calls.clear();
    // The van is already gone on the server, so a success has to be scripted to bring a reply for
    // a car the list lacks.
    server.scriptNext("deleteCar", DevReply { 200, envelope("22") });
    presenter->deleteCar(22, 0);
    answered("deleteCar", 2);
    server.scriptNext("SetThisCarDefault", DevReply { 200, envelope("true") });
    presenter->setDefaultCar(22, 0);
    answered("SetThisCarDefault");
    EXPECT_TRUE(list.calls.isEmpty());
    EXPECT_EQ(presenter->listItems.size(), 1);
    // The sedan keeps its flag: an unknown car must not take the default away from a known one.
    EXPECT_EQ(defaults(), QList<std::optional<bool>> { true });
}

// Sends ids that do not exist or belong to someone else, and expects the matching message for each
// of the two routes.
TEST_F(CarsPresenterTest, TheServerChecksEachCarIsTheCallers)
{
    struct Case {
        QString route;
        int caller;
        qint64 carId;
        CustomAPIError::Case code;
    };
    const QList<Case> cases {
        { "SetThisCarDefault", 2, 99, CustomAPIError::carNotFound },
        { "deleteCar", 2, 99, CustomAPIError::carNotFound },
        { "SetThisCarDefault", 1, 22, CustomAPIError::unauthorizedCarOwnership },
        { "deleteCar", 1, 22, CustomAPIError::unauthorizedCarOwnership },
    };
    // The list is not loaded here, so the presenter sends the request for an id it does not hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route.toStdString() + " by " + std::to_string(c.caller));
        // The session is replaced for each row, because the caller is what separates a missing car
        // from another user's car.
        storeSession(c.caller, UserType::captain);
        list.errors.clear();
        const int sent = server.requestsTo("/api/" + c.route).size();
        if (c.route == "deleteCar")
            presenter->deleteCar(c.carId, 0);
        else
            presenter->setDefaultCar(c.carId, 0);
        answered(c.route, sent + 1);
        EXPECT_EQ(list.errors, QStringList { CustomAPIError(c.code).message() });
    }
    // After all four refusals the owner still has both cars and the first is still the default.
    EXPECT_EQ(server.state().cars.of(2).size(), 2);
    EXPECT_TRUE(server.state().cars.of(2).at(0).toObject().value("IsDefault").toBool());
}

// An updated car comes back from elsewhere, and its category alone may enter the list.
TEST_F(CarsPresenterTest, ACategoryChangeTakesOnlyTheCategory)
{
    load();
    CarsModel changed = presenter->listItems.at(1);
    const CarsModel before = changed;
    // The plate is altered as well, so that copying the whole car over the old one would be
    // noticed.
    changed.plateNumber = QStringLiteral("XXX 0000");
    changed.carCategory = CarCategoryModel();
    changed.carCategory->id = 3;
    // The index is again the wrong one; the reload of row 1 shows that the car was found by its
    // id.
    presenter->updateCarCategory(changed, 0);
    EXPECT_EQ(list.calls, QStringList { "reload:1" });
    EXPECT_EQ(presenter->listItems.at(1).carCategory, changed.carCategory);
    EXPECT_EQ(presenter->listItems.at(1).plateNumber, before.plateNumber);
}

// Destroys the delegate while its request is under way, which the presenter has to survive.
TEST_F(CarsPresenterTest, AListClosedBeforeTheReplyIsNeverCalled)
{
    auto closed = std::make_unique<FakeCarList>();
    presenter->setDelegate(closed.get());
    presenter->getAllCars();
    // The loader is shown during the call itself, so the request had begun before the list went
    // away.
    EXPECT_EQ(closed->loaders, 1);
    closed.reset();
    // The reply is still taken in and fills the items, although nobody is left to be told.
    ASSERT_TRUE(waitFor([&] { return presenter->listItems.size() == 2; }));
    // The fixture's own list was replaced as delegate, so it must hear nothing either.
    EXPECT_TRUE(list.calls.isEmpty());
}
