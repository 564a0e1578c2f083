// The captain's car list and the category change, against the local server.
#include "auth/core/AppUser.h"
#include "cars/CarCategoryCollectionViewCell.h"
#include "cars/CarsScreens.h"
#include "cars/CarsTableViewCell.h"
#include "cars/CarsViewController.h"
#include "cars/EditCarCategoryVC.h"
#include "cars/core/CarsPresenter.h"
#include "cars/core/EditCarCategoryPresenter.h"
#include "net/ReplyHandling.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/BannerQueue.h"
#include "ui/CustomButton.h"
#include "ui/KVXCheckBox.h"
#include "ui/ListBackground.h"
#include "ui/Localization.h"
#include "ui/MessageBannerView.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

// Captain Fahad (user 2) signed in with his sedan 21 (default) and van 22.
struct CarsScreenTest : AppDelegateFixture {
    // The fixture owns the window alone. nav and list are QPointers, which keep no screen alive
    // and turn null once their object is destroyed.
    std::unique_ptr<Window> window;
    QPointer<NavigationController> nav;
    QPointer<CarsViewController> list;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        CarsScreens::install();
        BannerQueue::shared().clear();
        storeSession(2, UserType::captain);
        // The user is read from the same server state that answers the requests, so the stored
        // default car and the fetched list agree at the start.
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(2)));
        window = std::make_unique<Window>();
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // The queue is shared by the whole process, so it is cleared at both ends; a banner left
        // over would satisfy the next wait for current() at once.
        BannerQueue::shared().clear();
        // The screens go before the base fixture takes down what it set up.
        window.reset();
        AppDelegateFixture::TearDown();
    }
    // Waits for the two rows, so a test may call cellAt(0) and cellAt(1) straight afterwards. On a
    // timeout the ASSERT leaves this helper, not the test that called it.
    void open()
    {
        list = new CarsViewController(QStringLiteral("car_management"), Qt::white);
        nav->pushViewController(list, false);
        ASSERT_TRUE(waitFor([&] { return list->tableView->count() == 2; }));
    }
    // Gives the raw query strings sent to one route, named without the /api/ prefix, so a test can
    // compare the exact spelling of the parameters.
    QList<QByteArray> queries(const QString& route) const
    {
        QList<QByteArray> out;
        for (const DevRequest& r : server.requestsTo(QStringLiteral("/api/") + route))
            out.append(r.query);
        return out;
    }
    bool radioOn(int row) const { return list->cellAt(row)->radioCheckBox->on(); }
    // An empty string means that no banner is showing, which lets a waitFor condition call this
    // before the banner exists.
    static QString bannerTitle()
    {
        MessageBannerView* banner = BannerQueue::shared().current();
        return banner ? banner->title() : QString();
    }
    static QString bannerBody()
    {
        MessageBannerView* banner = BannerQueue::shared().current();
        return banner ? banner->body() : QString();
    }
    // Null when the list has no background view or one of another type, so callers test the result
    // before they read it.
    ApiErrorBackgroundView* emptyState() const
    {
        return qobject_cast<ApiErrorBackgroundView*>(
            ListBackground::backgroundView(list->tableView));
    }
    // Waits for the alert to be presented. A timeout records a failure, and the method then
    // returns null.
    AlertController* alertOn(ViewController* screen) const
    {
        EXPECT_TRUE(waitFor(
            [&] { return qobject_cast<AlertController*>(screen->presentedViewController()); }));
        return qobject_cast<AlertController*>(screen->presentedViewController());
    }
    // nullopt covers three cases: no stored user, no default car, or a default car without an id.
    std::optional<qint64> storedDefault() const
    {
        const auto& user = AppUser::shared().userData();
        return user && user->defaultCar ? user->defaultCar->id : std::nullopt;
    }
};

} // namespace

// Row 0 is the sedan 21 and row 1 the van 22. The same tap on row 1 is made twice, first refused
// and then accepted, so the two outcomes can be compared.
TEST_F(CarsScreenTest, TheRadioMakesOneCarTheDefaultOnlyWhenTheServerSaysSo)
{
    open();
    ASSERT_FALSE(server.requestsTo(QStringLiteral("/api/getAllCars"))
                     .first()
                     .header("Authorization")
                     .isEmpty());
    EXPECT_TRUE(radioOn(0));
    EXPECT_FALSE(radioOn(1));

    // A refusal: the tapped radio goes back, the stored user stays.
    const std::optional<UserModel> before = AppUser::shared().userData();
    // The scripted reply serves one request only; the second tap below gets the server's own
    // answer.
    server.scriptNext(QStringLiteral("SetThisCarDefault"), DevServer::modelReply(false));
    list->cellAt(1)->radioCheckBox->handleTapCheckBox();
    ASSERT_TRUE(waitFor([&] { return BannerQueue::shared().current(); }));
    EXPECT_EQ(bannerBody(), CustomAPIError(CustomAPIError::operationNotCompleted).message());
    // The banner and the radio are waited for separately, so it does not matter which of them
    // changes first.
    ASSERT_TRUE(waitFor([&] { return !radioOn(1); }));
    EXPECT_TRUE(radioOn(0));
    EXPECT_EQ(AppUser::shared().userData(), before);
    BannerQueue::shared().clear();

    list->cellAt(1)->radioCheckBox->handleTapCheckBox();
    ASSERT_TRUE(
        waitFor([&] { return bannerTitle() == L(QStringLiteral("driver_car_change_title")); }));
    EXPECT_EQ(queries(QStringLiteral("SetThisCarDefault")).last(), QByteArray("CarId=22"));
    // The choice is exclusive: once the van is accepted, the sedan's radio has to go off as well,
    // and the stored user has to name car 22.
    ASSERT_TRUE(waitFor([&] { return !radioOn(0); }));
    EXPECT_TRUE(radioOn(1));
    EXPECT_EQ(storedDefault(), 22);
}

// Goes through four answers in turn: cancelled, refused by the server, accepted, and accepted for
// the last row. Each step relies on the rows the one before it left.
TEST_F(CarsScreenTest, DeletingAsksFirstAndEmptiesTheList)
{
    open();
    ASSERT_TRUE(UserTaps::tap(list->cellAt(1)->deleteButton));
    AlertController* alert = alertOn(list);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), L(QStringLiteral("Delete Car")));
    EXPECT_EQ(alert->message(), L(QStringLiteral("Are_you_sure?")));
    alert->triggerAction(1); // Cancel
    // An empty request log proves nothing while a request may still be on its way, so the server
    // must be idle before the log is read.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(queries(QStringLiteral("deleteCar")).isEmpty());

    // The sedan carries pending carpools: refused, list kept.
    ASSERT_TRUE(UserTaps::tap(list->cellAt(0)->deleteButton));
    alertOn(list)->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return BannerQueue::shared().current(); }));
    // This 22 is an error code of the server and has nothing to do with car 22.
    EXPECT_EQ(bannerBody(), ReplyHandling::errorForCode(22).message());
    EXPECT_EQ(list->tableView->count(), 2);
    BannerQueue::shared().clear();

    ASSERT_TRUE(UserTaps::tap(list->cellAt(1)->deleteButton));
    alertOn(list)->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return list->tableView->count() == 1; }));
    // This route spells its parameter carId, while SetThisCarDefault takes CarId.
    EXPECT_EQ(queries(QStringLiteral("deleteCar")).last(), QByteArray("carId=22"));

    // The last car: the no-cars state.
    server.state().cars.remove(2, 21);
    // The server would refuse the sedan again because of its carpools, so a reply with its id 21
    // is scripted. Its state drops the car too, which keeps the two in step.
    server.scriptNext(QStringLiteral("deleteCar"), DevServer::modelReply(21));
    ASSERT_TRUE(UserTaps::tap(list->cellAt(0)->deleteButton));
    alertOn(list)->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return list->tableView->count() == 0 && emptyState(); }));
    EXPECT_EQ(emptyState()->messageLabel()->text(), L(QStringLiteral("You_do_not_have_a_car")));
}

TEST_F(CarsScreenTest, AnEmptyOrFailedListShowsItsEmptyState)
{
    // Scripted before the screen exists, so that its first fetch gets the empty list. open()
    // cannot be used here because it waits for two rows.
    server.scriptNext(QStringLiteral("getAllCars"), DevServer::modelReply(QJsonArray {}));
    list = new CarsViewController(QStringLiteral("car_management"), Qt::white);
    nav->pushViewController(list, false);
    ASSERT_TRUE(waitFor([&] { return emptyState() != nullptr; }));
    // An empty but successful reply is shown through the same view as an error, with notFound as
    // its kind.
    EXPECT_EQ(emptyState()->error(), CustomAPIError::notFound);

    server.scriptNext(QStringLiteral("getAllCars"), DevServer::errorReply(400, 48, "bad"));
    list->refreshTransactions();
    // The view from the empty reply is still there, so waiting for any empty state would pass at
    // once; the wait is for a different error.
    ASSERT_TRUE(
        waitFor([&] { return emptyState() && emptyState()->error() != CustomAPIError::notFound; }));
    EXPECT_FALSE(BannerQueue::shared().current());
    EXPECT_FALSE(list->presentedViewController());

    list->refreshTransactions();
    ASSERT_TRUE(waitFor([&] { return list->tableView->count() == 2; }));
    clock.advance(3000); // the spinner ends whatever the reply
}

// Only car 22 in row 1 is changed. Its plate text is kept beforehand, and row 0 is read at the
// end, to show that nothing else moved.
TEST_F(CarsScreenTest, TheCategoryChangeReplacesOnlyTheRowsCategory)
{
    open();
    const QString plate = list->cellAt(1)->carModelWithPlateNumberLabel->text();
    ASSERT_TRUE(UserTaps::tap(list->cellAt(1)->editCategoryButton));
    auto* grid = qobject_cast<EditCarCategoryVC*>(nav->topViewController());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->delegate, list);
    ASSERT_TRUE(waitFor([&] { return grid->collectionView->count() == 3; }));
    EXPECT_DOUBLE_EQ(EditCarCategoryVC::itemSide(390), 175);
    // No category is preselected, although the row already has one, so the first save below
    // happens without a choice.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(grid->cellAt(i)->isSelected());

    // Saving without a choice still brings up an alert, but its first action must not send a
    // request.
    ASSERT_TRUE(UserTaps::tap(grid->saveButton));
    alertOn(grid)->triggerAction(0);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(queries(QStringLiteral("ChangeCarCategory")).isEmpty());

    grid->selectItem(2);
    EXPECT_TRUE(grid->cellAt(2)->isSelected());
    server.scriptNext(QStringLiteral("ChangeCarCategory"), DevServer::errorReply(400, 48, "bad"));
    ASSERT_TRUE(UserTaps::tap(grid->saveButton));
    alertOn(grid)->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return BannerQueue::shared().current(); }));
    // A failed change leaves the grid open with its choice, so the user can save again without
    // selecting anew. The next save depends on this.
    EXPECT_EQ(nav->topViewController(), grid);
    EXPECT_TRUE(grid->cellAt(2)->isSelected());
    BannerQueue::shared().clear();

    QPointer<EditCarCategoryVC> watch(grid);
    ASSERT_TRUE(UserTaps::tap(grid->saveButton));
    alertOn(grid)->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == list; }));
    // Item 2 is the third category, sent here as id 3, and row 1 supplies car id 22.
    EXPECT_EQ(queries(QStringLiteral("ChangeCarCategory")).last(),
        QByteArray("CarCategoryId=3&CarId=22"));
    ASSERT_TRUE(waitFor([&] { return list->cellAt(1)->carCategoryLabel->text() == u"Luxury"; }));
    EXPECT_EQ(list->cellAt(1)->carModelWithPlateNumberLabel->text(), plate);
    EXPECT_EQ(list->cellAt(0)->carCategoryLabel->text(), QStringLiteral("Economy"));
}
