// The reviews screen and its presenter against the local server's ratings, the
// summary block, and the carpool trip review's presenter.
#include "app/AttributedStyles.h"
#include "app/Coordinator.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "platform/ProductAnalytics.h"
#include "platform/uikit/ViewController.h"
#include "tests/trips/TripScreenSupport.h"
#include "trips/RateViewWithTitle.h"
#include "trips/ReviewSummaryView.h"
#include "trips/ReviewsTableViewCell.h"
#include "trips/ReviewsVC.h"
#include "trips/core/ReviewTripDetailsPresenter.h"
#include "trips/core/ReviewTripDetailsPresenterDelegate.h"
#include "trips/core/ReviewsPresenter.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/DonePopupVC.h"
#include "ui/ImageView.h"
#include "ui/ListBackground.h"
#include "ui/MainRateView.h"
#include "ui/RefreshControl.h"
#include "ui/TitleHeaderView.h"

#include <QJsonArray>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Opens the reviews screen for a stored session and reads the traffic back from the server's
// request log. Tests compare that log with the presenter's paging state and the rows on screen.
struct Reviews : TripScreenTest {
    ReviewsVC* open(int user)
    {
        // The session must be stored before the screen is built and pushed, because its first load
        // runs for that user.
        storeSession(user, UserType::passenger);
        auto* screen = new ReviewsVC(QStringLiteral("rates"), Qt::white);
        nav->pushViewController(screen, false);
        EXPECT_TRUE(waitFor([&] { return screen->isAppeared(); }));
        EXPECT_TRUE(settled(screen));
        return screen;
    }
    bool settled(ReviewsVC* screen)
    {
        // The summary count keeps an idle flag from passing before any load was asked for. Once
        // the first load has run, the flag alone decides.
        return waitFor([&] { return !screen->presenter->isLoadMore && summaries() > 0; });
    }
    int summaries() const
    {
        return int(server.requestsTo(QStringLiteral("/api/getRateSummary")).size());
    }
    QStringList pages() const
    {
        // Queries stay in the order the server logged them, so a page that is asked twice shows up
        // twice.
        QStringList out;
        for (const DevRequest& r : server.requestsTo(QStringLiteral("/api/getAllRates")))
            out << QString::fromLatin1(r.query);
        return out;
    }
    static void toBottom(ReviewsVC* screen)
    {
        QScrollBar* bar = screen->scrollView->verticalScrollBar();
        // The rows are laid out before the column can scroll.
        EXPECT_TRUE(waitFor([&] { return bar->maximum() > 0; }));
        // QScrollBar signals a change of value, not a repeated one. Going to 0 first makes the
        // jump to the maximum count even when the bar already stands at the bottom.
        bar->setValue(0);
        bar->setValue(bar->maximum());
    }
    static ApiErrorBackgroundView* emptyState(ReviewsVC* screen)
    {
        // The cast gives null when the list has no background or one of another type, so callers
        // can wait on the pointer itself.
        return qobject_cast<ApiErrorBackgroundView*>(
            ListBackground::backgroundView(screen->tableView));
    }
    static QJsonArray reviews(int count)
    {
        // Ids start at 1 in every call, so two scripted pages carry the same ids. The tests still
        // expect all rows, which means pages are appended without merging duplicates.
        QJsonArray out;
        for (int i = 0; i < count; ++i)
            out.append(QJsonObject { { "Id", i + 1 }, { "Name", "R" }, { "Value", 4.0 } });
        return out;
    }
};

// The summary as the presenter holds it, shown on a fresh block.
struct SummaryCase {
    // The reply body as the server would send it; it also labels the case in a failure message.
    const char* json;
    // Digits that are parsed and passed through the plural lookup, so the case does not depend on
    // the language.
    const char* count;
    // Written with its brackets, because they belong to the text fragment that carries the font.
    const char* average;
    QList<std::pair<int, QString>> rows; // star row -> its title; the others stay empty
};

} // namespace

TEST_F(Reviews, PagesThroughTheReviewsFromTheBottom)
{
    ReviewsVC* screen = open(1);
    EXPECT_EQ(summaries(), 1);
    EXPECT_EQ(pages(), QStringList { "Page=0" });
    // This user has 45 reviews: page 0 brings 30 and page 1 the other 15. The short second page is
    // what sets noDataToLoad further down.
    EXPECT_EQ(screen->tableView->count(), 30);
    EXPECT_EQ(
        screen->headerView->sectionNameLabel->text(), L(QStringLiteral("rates_header_title")));
    // The list does not scroll: it is as tall as its rows.
    EXPECT_GT(screen->tableView->height(), 30 * 40);
    ASSERT_TRUE(waitFor([&] { return screen->tableView->verticalScrollBar()->maximum() == 0; }));
    EXPECT_EQ(screen->tableView->verticalScrollBar()->maximum(), 0) << screen->tableView->height();

    toBottom(screen);
    ASSERT_TRUE(waitFor([&] { return pages().size() == 2; }));
    EXPECT_EQ(pages().last(), QStringLiteral("Page=1"));
    ASSERT_TRUE(settled(screen));
    ASSERT_TRUE(waitFor([&] { return screen->tableView->count() == 45; }));
    EXPECT_TRUE(screen->presenter->noDataToLoad);
    // With noDataToLoad set, reaching the bottom again must ask nothing; waiting for the server to
    // go idle gives a wrong request time to appear.
    toBottom(screen);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(pages().size(), 2);

    // A refresh asks both again and appends whatever comes.
    server.scriptNext(QStringLiteral("getAllRates"), DevServer::modelReply(reviews(2)));
    // The pull loads even though noDataToLoad is set, and it goes on with the next page instead of
    // starting over at 0: 45 rows plus the 2 scripted ones make 47.
    RefreshControl::of(screen->scrollView)->pull();
    ASSERT_TRUE(waitFor([&] { return screen->tableView->count() == 47; }));
    EXPECT_EQ(pages().last(), QStringLiteral("Page=2"));
    // One summary request came with the opening, one with page 1 and one with the pull.
    EXPECT_EQ(summaries(), 3);

    // The reply does not end the control: three seconds after the pull do.
    EXPECT_TRUE(RefreshControl::of(screen->scrollView)->isRefreshing());
    // The test clock is moved by hand, so the three seconds take no real time.
    clock.advance(3000);
    EXPECT_FALSE(RefreshControl::of(screen->scrollView)->isRefreshing());
}

TEST_F(Reviews, OnePageRequestAtATimeAndFailuresKeepTheRows)
{
    // Two full pages of 30 are queued, for page 0 and page 1. A shorter page would end the paging,
    // and page 2 could then not be tried.
    server.scriptNext(QStringLiteral("getAllRates"), DevServer::modelReply(reviews(30)));
    server.scriptNext(QStringLiteral("getAllRates"), DevServer::modelReply(reviews(30)));
    ReviewsVC* screen = open(1);
    ReviewsPresenter* presenter = screen->presenter;
    toBottom(screen);
    ASSERT_TRUE(settled(screen));
    ASSERT_EQ(presenter->listItems.size(), 60);

    // While a page runs, a further call asks the summary only.
    DevReply slow = DevServer::errorReply(500, 500);
    // The delay keeps the page request open while the second loadReviews() call is made; an
    // instant failure could free the flag in between.
    slow.delayMs = 200;
    server.scriptNext(QStringLiteral("getAllRates"), slow);
    // Opening and scrolling have already asked for summaries, so the check below counts from here.
    const int before = summaries();
    presenter->loadReviews();
    presenter->loadReviews();
    // Both calls add a summary request, while the page log gains a single Page=2.
    ASSERT_TRUE(waitFor([&] { return summaries() == before + 2; }));
    ASSERT_TRUE(waitFor([&] { return !presenter->isLoadMore; }));
    EXPECT_EQ(pages(), (QStringList { "Page=0", "Page=1", "Page=2" }));
    // The failed page keeps the 60 rows, its error state behind them, and is asked again.
    EXPECT_EQ(screen->tableView->count(), 60);
    ASSERT_TRUE(waitFor([&] { return emptyState(screen); }));
    // The page number moves on after a success, not when a request is sent. A failure therefore
    // leaves it at 2 and the next call repeats that page, giving 0, 1, 2, 2.
    EXPECT_EQ(presenter->page, 2);
    presenter->loadReviews();
    ASSERT_TRUE(waitFor([&] { return pages().size() == 4; }));
    EXPECT_EQ(pages().last(), QStringLiteral("Page=2"));
}

TEST_F(Reviews, AnEmptyFirstPageShowsNoData)
{
    // A newly registered user has no reviews, so the server's own first page comes back empty
    // without a scripted reply.
    const int fresh = server.state().accounts.registerUser(
        QStringLiteral("509999999"), QStringLiteral("123456"), QJsonObject { { "Name", "Nawaf" } });
    ReviewsVC* screen = open(fresh);
    ASSERT_TRUE(waitFor([&] { return emptyState(screen); }));
    EXPECT_EQ(emptyState(screen)->messageLabel()->text(), L(QStringLiteral("no data founded.")));
    // An empty page ends the paging just as a short one does.
    EXPECT_TRUE(screen->presenter->noDataToLoad);
    EXPECT_EQ(screen->rateSummaryView->totalReviewsCountLabel->text(),
        Lplural(QStringLiteral("%d_rate"), 0));
}

TEST_F(Reviews, ReviewRows)
{
    ReviewsTableViewCell cell;
    RateModelCodable review;
    review.name = QStringLiteral("Nora");
    review.comment = QStringLiteral("Kind");
    review.value = 4;
    review.profilePhoto = QStringLiteral("http://127.0.0.1:1/p.png");
    cell.configure(review);
    EXPECT_EQ(cell.userNameLabel->text(), QStringLiteral("Nora"));
    EXPECT_EQ(cell.commentLabel->text(), QStringLiteral("Kind"));
    EXPECT_EQ(cell.rateView->rating(), 4);
    EXPECT_EQ(cell.rateView->starsize(), 14);
    // The same cell is configured again with an empty model, as happens when a row is reused: the
    // name, comment and stars of the previous review must not remain.
    cell.configure(RateModelCodable {});
    EXPECT_EQ(cell.rateView->rating(), 0);
    EXPECT_TRUE(cell.userNameLabel->text().isEmpty());
    EXPECT_TRUE(cell.commentLabel->text().isEmpty());
}

TEST_F(Reviews, SummaryBlock)
{
    // The first case rounds 4.33 to one decimal. The second covers gaps: a missing TotalCount
    // reads as 0, values 0 and 6 lie outside the five rows and are dropped, an entry without Value
    // counts as one star, and an entry without Count counts as 1. The third has no TotalRate at
    // all and shows zeros.
    const SummaryCase table[] = {
        { R"({"TotalRate":{"TotalValue":4.33,"TotalCount":12},
              "RateSummary":[{"Value":1,"Count":1},{"Value":5,"Count":3}]})",
            "12", "(4.3)", { { 5, "3" }, { 1, "1" } } },
        { R"({"TotalRate":{"TotalValue":3},"RateSummary":[{"Value":0,"Count":4},
              {"Value":6,"Count":2},{"Count":7},{"Value":2}]})",
            "0", "(3.0)", { { 1, "7" }, { 2, "1" } } },
        { R"({"RateSummary":[]})", "0", "(0.0)", {} },
    };
    for (const SummaryCase& c : table) {
        SCOPED_TRACE(c.json);
        // The summary is set on the presenter directly, so the block is tested without a request.
        ReviewsPresenter presenter;
        presenter.summary = UserRateSummaryModelCodable::fromJson(
            QJsonDocument::fromJson(QByteArray(c.json)).object());
        ASSERT_TRUE(presenter.summary);
        ReviewSummaryView view;
        view.configure(&presenter);
        EXPECT_EQ(view.totalReviewsCountLabel->text(),
            Lplural(QStringLiteral("%d_rate"), QString::fromLatin1(c.count).toLongLong()));
        for (int stars = 1; stars <= 5; ++stars) {
            SCOPED_TRACE(stars);
            // Stays empty for a row the case does not list, and such a row must also show a rating
            // of 0 instead of its star number.
            QString title;
            for (const auto& [row, count] : c.rows)
                if (row == stars)
                    title = Lplural(QStringLiteral("%d_rates"), count.toLongLong());
            EXPECT_EQ(view.starView(stars)->titleLabel->text(), title);
            EXPECT_EQ(view.starView(stars)->rateView->rating(), title.isEmpty() ? 0 : stars);
        }
        // The average in the subtitle font, inside the localized sentence.
        QTextDocument shown;
        // The label holds rich text. Parsing it into a document gives the plain sentence for one
        // check and the font of each fragment for the other.
        shown.setHtml(view.rateAverageLabel->text());
        const QString plain = shown.toPlainText();
        const QString average = QString::fromLatin1(c.average);
        EXPECT_EQ(plain, L(QStringLiteral("%@_total_rates")).replace("%@", average));
        bool found = false;
        // The average has to be a fragment of its own, which happens when its format differs from
        // the words around it. If it merged with them, no fragment would equal it and found would
        // stay false.
        for (QTextBlock::iterator it = shown.begin().begin(); !it.atEnd(); ++it) {
            if (it.fragment().text() != average)
                continue;
            found = true;
            const QFont expected = AttributedStyles::subtitleFontAttributes().font;
            // A QFont has its size set either in pixels or in points and reports -1 for the other,
            // so both are compared to cover whichever the style uses.
            EXPECT_EQ(it.fragment().charFormat().font().pixelSize(), expected.pixelSize());
            EXPECT_EQ(it.fragment().charFormat().font().pointSizeF(), expected.pointSizeF());
        }
        EXPECT_TRUE(found);
    }

    // No summary changes nothing.
    ReviewsPresenter empty;
    ReviewSummaryView view;
    // A marker text: if configure() wrote anything without a summary, even a zero count, it would
    // be replaced.
    view.totalReviewsCountLabel->setText(QStringLiteral("kept"));
    view.configure(&empty);
    EXPECT_EQ(view.totalReviewsCountLabel->text(), QStringLiteral("kept"));
}

namespace {

// The carpool review screen as its presenter sees it.
class FakeReviewScreen : public ViewController,
                         public LoaderErrorDelegate,
                         public ReviewTripDetailsPresenterDelegate {
public:
    // Loader and error calls in order. A created trip is not logged here; it opens the real done
    // popup, which the tests find as the presented controller.
    QStringList calls;
    void showLoader() override { calls << "showLoader"; }
    void dismissLoader() override { calls << "dismissLoader"; }
    void showErrorWithMessage(const QString& message) override { calls << "error " + message; }
    void showTripCreated() override
    {
        Coordinator::showDonePopup(DoneTypes::carpooling_trip_created_done, this);
    }
};

// Captain Fahad's sedan, ten days ahead: a trip the server accepts.
TripDetailsCodableModel carpoolTrip()
{
    // Counted from now, so the trip stays in the future whenever the test runs.
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(10);
    const auto server
        = [](const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")); };
    // The numbers feed the expected rows: 12.5 for one seat times 3 seats gives 37.50, and 395.256
    // rounds to 395.26. AirportId 3 is what the request later carries as SystemSettingId.
    QJsonObject trip = QJsonDocument::fromJson(R"({
        "FromCaption": "Olaya, Riyadh", "ToCaption": "King Saud St, Dammam",
        "FromLatitude": 24.7, "FromLongitude": 46.6, "ToLatitude": 26.4, "ToLongitude": 50.1,
        "AvailableSeat": 3, "Description": "Quiet ride", "TripTypeId": 1,
        "IsThreePassengersInBack": true,
        "TripCar": {"CarId": 21},
        "TripCostCalculatorResponse": {"RealCost": 12.5, "ExpectedDistance": 395.256,
            "DurationInSeconds": 14400, "ExpectedCost": 14, "RealCostWithoutCommission": 11,
            "AirportId": 3}})")
                           .object();
    trip.insert("StartDateTime", server(start));
    // 14400 seconds are four hours, the same as DurationInSeconds, so start, end and duration
    // agree.
    trip.insert("EndDateTime", server(start.addSecs(14400)));
    // The parse result is dereferenced unchecked, so the literal above must remain a trip the
    // model accepts.
    return *TripDetailsCodableModel::fromJson(trip);
}

// Puts the fake screen on the navigation stack and counts two side effects of publishing: refresh
// notifications and queued analytics events.
struct ReviewTrip : TripScreenTest {
    // Turns null if the screen is destroyed, where a plain pointer would dangle.
    QPointer<FakeReviewScreen> screen;
    // Serves as the key under which the refresh callback is registered and later removed.
    QObject observer;
    int refreshes = 0;
    void SetUp() override
    {
        TripScreenTest::SetUp();
        ProductAnalytics::mainInstance().initialize(QStringLiteral("test-token"), false, 3600);
        NotificationCenter::shared().addObserver(&observer,
            AppNotificationNames::refreshTripsForDriverNotification,
            [this](const Notification&) { ++refreshes; });
        screen = new FakeReviewScreen;
        nav->pushViewController(screen, false);
        // The screen must have appeared before a test starts, because the done popup is presented
        // on top of it.
        ASSERT_TRUE(waitFor([&] { return screen->isAppeared(); }));
    }
    void TearDown() override
    {
        // The callback captures this fixture and the notification centre is shared, so it has to
        // be removed before the fixture goes away.
        NotificationCenter::shared().removeObserver(&observer);
        // The analytics instance is shared too; resetting it keeps queued events out of the next
        // test's counts.
        ProductAnalytics::mainInstance().reset();
        TripScreenTest::TearDown();
    }
    int events(const QString& name) const
    {
        int n = 0;
        for (const auto& e : ProductAnalytics::mainInstance().queuedEvents())
            n += e.name == name;
        return n;
    }
    DonePopupVC* donePopup() const
    {
        // Null both when nothing is presented and when the presented controller is of another
        // type.
        return qobject_cast<DonePopupVC*>(screen->presentedViewController());
    }
};

} // namespace

TEST_F(ReviewTrip, RowsAndTheBodyOfThePublishedTrip)
{
    ReviewTripDetailsPresenter presenter(carpoolTrip());
    const QList<PriceModel> rows = presenter.priceRows();
    // Stops the test here if rows are missing, since the checks below index into the list.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.at(0), (PriceModel { "seat_total_price", "12.50", MeasureType::price }));
    EXPECT_EQ(rows.at(1), (PriceModel { "seat_expected_price", "37.50", MeasureType::price }));
    EXPECT_EQ(rows.at(2), (PriceModel { "seats_number", "3 ", MeasureType::seats }));
    // IsThreePassengersInBack selects 3 here; without the flag the row falls back to 2, as the
    // bare trip below shows.
    EXPECT_EQ(rows.at(3), (PriceModel { "seats_number_in_back", "3 ", MeasureType::passengers }));
    EXPECT_EQ(rows.at(4), (PriceModel { "expected_distance", "395.26", MeasureType::distance }));

    const Parameters body = presenter.addTripParameters();
    // Comparing the whole sorted key list catches an extra key as well as a missing one.
    EXPECT_EQ(body.keys(),
        (QStringList { "CarId", "Description", "DurationInSeconds", "EndDateTime", "ExpectedCost",
            "ExpectedDistance", "FromCaption", "FromLatitude", "FromLongitude", "RealCost",
            "RealCostWithoutCommission", "SeatCount", "StartDateTime", "SystemSettingId",
            "ToCaption", "ToLatitude", "ToLongitude" }));
    // The trip's AvailableSeat travels under the name SeatCount.
    EXPECT_EQ(body.value("SeatCount").toLongLong(), 3);
    EXPECT_EQ(body.value("SystemSettingId").toLongLong(), 3);

    // No cost block, no car, no description: zero rows and none of their keys.
    TripDetailsCodableModel bare = carpoolTrip();
    // Dropping the cost block removes six of the 17 keys: the duration, the distance, the three
    // costs and SystemSettingId. The car and the description take one each, which leaves nine.
    bare.tripCostCalculatorResponse.reset();
    bare.tripCar.reset();
    bare.tripDescription.reset();
    // This flag has no key in the body; clearing it changes the back seat row alone.
    bare.isThreePassengersInBack.reset();
    ReviewTripDetailsPresenter plain(bare);
    EXPECT_EQ(plain.priceRows().at(0).value, QStringLiteral("0.00"));
    EXPECT_EQ(plain.priceRows().at(1).value, QStringLiteral("0.00"));
    EXPECT_EQ(plain.priceRows().at(3).value, QStringLiteral("2 "));
    EXPECT_EQ(plain.priceRows().at(4).value, QStringLiteral("0.00"));
    EXPECT_EQ(plain.addTripParameters().keys(),
        (QStringList { "EndDateTime", "FromCaption", "FromLatitude", "FromLongitude", "SeatCount",
            "StartDateTime", "ToCaption", "ToLatitude", "ToLongitude" }));
}

TEST_F(ReviewTrip, PublishingOnceLogsPostsAndShowsTheDonePopup)
{
    storeSession(2, UserType::captain);
    ReviewTripDetailsPresenter presenter(carpoolTrip());
    presenter.setDelegate(screen);
    // Sending is marked before addTrip() returns, which is how the second call finds it running
    // and is dropped: one request, one loader and one event.
    presenter.addTrip();
    presenter.addTrip(); // a double tap publishes one trip
    ASSERT_TRUE(waitFor([&] { return !presenter.isSending(); }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/AddTrip")).size(), 1);
    EXPECT_EQ(screen->calls, (QStringList { "showLoader", "dismissLoader" }));
    EXPECT_EQ(events(QStringLiteral("Ride_Scheduled")), 1);
    EXPECT_EQ(refreshes, 1);
    // Waited for separately, because the end of sending does not promise that the popup is already
    // presented.
    ASSERT_TRUE(waitFor([&] { return donePopup(); }));
    EXPECT_EQ(donePopup()->type, DoneTypes::carpooling_trip_created_done);
    // The server keeps it as the captain's pending carpool trip.
    bool stored = false;
    // The server may hold other trips, so the loop looks for a single one that matches the
    // description, the captain and the status together.
    for (const QJsonObject& trip : server.state().trips.all())
        stored |= trip.value("Description").toString() == u"Quiet ride"
            && trip.value("Driver").toObject().value("Id").toInteger() == 2
            && trip.value("TripStatusId").toInteger() == 1;
    EXPECT_TRUE(stored);

    // After its reply a further call sends again.
    screen->dismiss(false);
    presenter.addTrip();
    ASSERT_TRUE(
        waitFor([&] { return server.requestsTo(QStringLiteral("/api/AddTrip")).size() == 2; }));
}

TEST_F(ReviewTrip, FailuresAndRepliesWithoutATrip)
{
    // A passenger without the permission: one alert, nothing else.
    DevUser sara = *server.state().accounts.user(1);
    // This edits a copy of the account, which takes effect once addUser() puts it back under the
    // same id.
    sara.profile.insert("HasRideSharingCreationPermission", false);
    server.state().accounts.addUser(sara);
    // The session says captain while the server's record lacks the permission, so the request goes
    // out and the refusal comes from the server.
    storeSession(1, UserType::captain);
    ReviewTripDetailsPresenter presenter(carpoolTrip());
    presenter.setDelegate(screen);
    presenter.addTrip();
    ASSERT_TRUE(waitFor([&] { return !presenter.isSending(); }));
    // Loader shown, loader dismissed, then the error; the size is asserted because the next line
    // reads the third entry.
    ASSERT_EQ(screen->calls.size(), 3);
    EXPECT_TRUE(screen->calls.at(2).startsWith(u"error "));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(events(QStringLiteral("Ride_Scheduled")), 0);
    EXPECT_FALSE(donePopup());

    // A stored trip whose reply carries none still refreshes and tells the captain.
    screen->calls.clear();
    // A successful reply whose payload is a bare true, so there is no trip to read from it.
    server.scriptNext(QStringLiteral("AddTrip"), DevServer::modelReply(QJsonValue(true)));
    presenter.addTrip();
    ASSERT_TRUE(waitFor([&] { return !presenter.isSending(); }));
    EXPECT_EQ(screen->calls, (QStringList { "showLoader", "dismissLoader" }));
    EXPECT_EQ(refreshes, 1);
    // The event depends on a trip in the reply, unlike the refresh and the popup, which follow any
    // success.
    EXPECT_EQ(events(QStringLiteral("Ride_Scheduled")), 0);
    EXPECT_TRUE(waitFor([&] { return donePopup(); }));
}
