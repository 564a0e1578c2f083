/*
 * Checks the grid of tourist areas, the AI banner beside it and the request that opens the trip
 * planner. Opening the areas screen sends a request whose scripted or ordinary reply decides
 * between tiles, an empty message and a network error; a tile leads to the area's guides and
 * programmes, a banner button to the planner's web screen. The planner request is also tested
 * without any screen, as a plain function of mode, user, root address and key. Replies and planner
 * settings have to be in place before the screen that uses them is opened.
 */
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/tourism/TourismTestSupport.h"

#include "platform/AppConfig.h"
#include "platform/uikit/WebView.h"
#include "tourism/CityCollectionViewCell.h"
#include "tourism/CustomAiView.h"
#include "tourism/TourguidesAndProgramsVC.h"
#include "tourism/TourismAreasVC.h"
#include "tourism/VeltoAiWebVC.h"
#include "tourism/core/PlannerRequest.h"
#include "tourism/core/TourismAreasVCPresenter.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/ApiErrorBackgroundView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"
#include "ui/ListBackground.h"
#include "ui/RefreshControl.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>

namespace {

struct TourismAreasTest : TourismTest {
    // Returns once the first areas request has been seen. That request counts as number one, which
    // is why a later refresh waits for two.
    TourismAreasVC* open()
    {
        auto* screen = push(new TourismAreasVC(QStringLiteral("tourism"), AppColors::main()));
        EXPECT_TRUE(waitForRequests(QStringLiteral("GetTouristAreas")));
        return screen;
    }
    // Joins the texts of the labels behind the list with "|", so a test can search them without
    // knowing which label holds the message. With no background the result is empty.
    static QString backgroundText(TourismAreasVC* screen)
    {
        QWidget* background = ListBackground::backgroundView(screen->collectionView);
        if (!background)
            return {};
        QStringList texts;
        for (QLabel* label : background->findChildren<QLabel*>())
            texts.append(label->text());
        return texts.join(u'|');
    }
    // Changes only the planner's address and key on a copy of the current configuration. Call it
    // before opening the screen that builds the request.
    void usePlanner(const QString& root)
    {
        AppConfig config = AppConfig::current();
        config.set(AppConfig::aiPlannerUrl, root);
        config.set(
            AppConfig::aiPlannerKey, QStringLiteral("abcd1234.0123456789abcdef0123456789abcdef"));
        AppConfig::setCurrent(config);
    }
};

} // namespace

TEST(TourismAreasLayout, TilesAreSquareHalvesOfTheGrid)
{
    // The side is the width less 45, halved and rounded down: 375 gives 330 / 2 = 165, and 390
    // gives 345 / 2 = 172. At 45 nothing is left and the side is 0.
    const QList<QPair<int, int>> cases { { 375, 165 }, { 390, 172 }, { 320, 137 }, { 45, 0 } };
    for (const auto& [width, side] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(TourismAreasVC::itemSize(width), QSize(side, side));
    }
}

TEST_F(TourismAreasTest, GridShowsAreasByLayoutAndOpensTheTappedOne)
{
    TourismAreasVC* screen = open();
    ASSERT_EQ(screen->collectionView->count(), 4);
    EXPECT_EQ(screen->cellAt(1)->cityNameLabel->text(), QStringLiteral("AlUla"));
    // Each tile shows its picture, served by the local server.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Pictures load separately from the list, so each tile is polled until its image is no
        // longer null.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !screen->cellAt(i)->cityImageView->image().isNull(); }, 5000));
    }
    EXPECT_FALSE(server.requestsTo(QStringLiteral("/files/tourism/alula.png")).isEmpty());
    EXPECT_TRUE(screen->quendalAiView->isVisible());

    // The tile named only in English is empty in Arabic.
    setLanguage(true);
    // The names are checked after a refresh in the new language, so the tiles are filled again
    // from a second reply.
    RefreshControl::of(screen->collectionView)->pull();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetTouristAreas"), 2));
    EXPECT_EQ(screen->cellAt(1)->cityNameLabel->text(), QStringLiteral("العلا"));
    EXPECT_EQ(screen->cellAt(3)->cityNameLabel->text(), QString());
    setLanguage(false);

    // Neither 99 nor -1 matches one of the four areas, so the selection is ignored and the areas
    // screen stays on top.
    screen->presenter->selectArea(99);
    screen->presenter->selectArea(-1);
    settle();
    EXPECT_EQ(nav->topViewController(), screen);
    ASSERT_TRUE(UserTaps::tapAt(screen->cellAt(1), QPoint(10, 10)));
    settle();
    auto* tabs = top<TourguidesAndProgramsVC>();
    ASSERT_TRUE(tabs);
    // The second tile carries area id 2: the opened screen must receive the model of the tapped
    // tile and not its position, which is 1.
    EXPECT_EQ(tabs->areaModel.id, 2);
}

TEST_F(TourismAreasTest, EmptyAndOfflineReplies)
{
    // Scripted before open(), because opening the screen sends the request. The reply is a success
    // with an empty list, which has to show the "no data" text and not an error.
    server.scriptNext(QStringLiteral("GetTouristAreas"), DevApi::model(QJsonArray()));
    TourismAreasVC* screen = open();
    EXPECT_EQ(screen->collectionView->count(), 0);
    EXPECT_TRUE(backgroundText(screen).contains(L(QStringLiteral("no data founded."))));
    EXPECT_TRUE(screen->quendalAiView->isVisible());

    // Qt sends once more when a connection drops, so every attempt drops.
    server.scriptAlways(QStringLiteral("GetTouristAreas"), DevReply { .drop = true });
    RefreshControl* refresh = RefreshControl::of(screen->collectionView);
    refresh->pull();
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetTouristAreas"), 2));
    // The message is read only after the spinner has stopped, when the failed request has been
    // dealt with.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refresh->isRefreshing(); }, 3000));
    EXPECT_TRUE(backgroundText(screen).contains(
        ApiErrorBackgroundView::messageFor(CustomAPIError::NetworkError)))
        << backgroundText(screen).toStdString();
}

TEST_F(TourismAreasTest, BannerOpensThePlannerInItsMode)
{
    // A banner on its own, with no handlers attached, so that taps on both buttons can be shown to
    // be harmless.
    CustomAiView banner;
    ASSERT_TRUE(showOnScreen(&banner));
    ASSERT_TRUE(UserTaps::tap(banner.newTourButton));
    ASSERT_TRUE(UserTaps::tap(banner.myToursButton)); // nothing set: nothing happens
    EXPECT_EQ(banner.titleLabel->text(), L(QStringLiteral("book_with_ai")));
    EXPECT_EQ(banner.newTourLabel->text(), L(QStringLiteral("new_tour")));
    EXPECT_EQ(banner.myToursLabel->text(), L(QStringLiteral("my_tours")));
    // Compared with what AppFont itself returns for 25 and 20, so the check holds even if the
    // point size it yields is not the number asked for.
    EXPECT_EQ(banner.titleLabel->font().pointSizeF(),
        AppFont::font(AppFont::Weight::bold, 25).pointSizeF());
    EXPECT_EQ(banner.myToursLabel->font().pointSizeF(),
        AppFont::font(AppFont::Weight::bold, 20).pointSizeF());

    usePlanner(server.origin() + QStringLiteral("/__services/planner"));
    TourismAreasVC* screen = open();
    ASSERT_TRUE(UserTaps::tap(screen->quendalAiView->myToursButton));
    settle();
    auto* web = top<VeltoAiWebVC>();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->type, QuendalAiType::myTrips);
    // Goes back to the areas screen, so the second button is tapped there and the next planner
    // screen is a new one with its own mode.
    nav->popViewController(false);
    settle();
    ASSERT_TRUE(UserTaps::tap(screen->quendalAiView->newTourButton));
    settle();
    ASSERT_TRUE(top<VeltoAiWebVC>());
    EXPECT_EQ(top<VeltoAiWebVC>()->type, QuendalAiType::createTrip);
}

TEST(PlannerRequestTest, HeadersFollowTheUser)
{
    const QString root = QStringLiteral("https://planner.example");
    const QString key = QStringLiteral("abcd1234.0123456789abcdef0123456789abcdef");
    auto user = [](const char* json) {
        return UserModel::fromJson(QJsonDocument::fromJson(json).object());
    };
    struct Case {
        const char* name;
        std::optional<UserModel> user;
        QuendalAiType type;
        QList<QPair<QByteArray, QByteArray>> headers;
        QString url;
    };
    const QByteArray auth = "Api-Key " + key.toUtf8();
    // The headers are compared as an ordered list, so their order matters as well as their
    // content. Missing names and phone are sent as empty values, while the e-mail header is left
    // out when there is no address. The first word is the first name and the rest, joined by
    // single spaces, the last name; the phone drops its plus, so "+966" and "501234567" become
    // "966501234567". Arabic letters and line breaks are percent-encoded, which keeps a value on
    // one header line. The trips mode adds "/trip" to the root.
    const QList<Case> cases {
        { "no user", std::nullopt, QuendalAiType::createTrip,
            { { "Authorization", auth }, { "QUENDAL-FIRST-NAME", "" }, { "QUENDAL-LAST-NAME", "" },
                { "QUENDAL-PHONE", "" }, { "quendal-user-agent", "iphone" } },
            root },
        { "three words",
            user(R"({"Name": "Sara  bint   Ali", "PhoneKey": "+966", "PhoneNumber": "501234567",
                     "Email": "sara@example.com"})"),
            QuendalAiType::myTrips,
            { { "Authorization", auth }, { "QUENDAL-FIRST-NAME", "Sara" },
                { "QUENDAL-LAST-NAME", "bint Ali" }, { "QUENDAL-PHONE", "966501234567" },
                { "QUENDAL-EMAIL", "sara@example.com" }, { "quendal-user-agent", "iphone" } },
            root + "/trip" },
        { "arabic", user(R"({"Name": "سارة الحربي"})"), QuendalAiType::createTrip,
            { { "Authorization", auth }, { "QUENDAL-FIRST-NAME", "%D8%B3%D8%A7%D8%B1%D8%A9" },
                { "QUENDAL-LAST-NAME", "%D8%A7%D9%84%D8%AD%D8%B1%D8%A8%D9%8A" },
                { "QUENDAL-PHONE", "" }, { "quendal-user-agent", "iphone" } },
            root },
        { "line break", user(R"({"Name": "Sara\r\nX-Evil:1 Ali"})"), QuendalAiType::createTrip,
            { { "Authorization", auth }, { "QUENDAL-FIRST-NAME", "Sara%0D%0AX-Evil:1" },
                { "QUENDAL-LAST-NAME", "Ali" }, { "QUENDAL-PHONE", "" },
                { "quendal-user-agent", "iphone" } },
            root },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PlannerRequest> request
            = PlannerRequest::build(c.type, c.user, root, key);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->headers, c.headers);
        EXPECT_EQ(request->url, QUrl(c.url));
    }
    // Refused roots: empty, plain http to a remote host, a scheme other than http or https, https
    // with no host, and text that is no address. build() then returns no request, so the caller
    // has nothing to load.
    for (const char* unusable : { "", "http://planner.example", "ftp://127.0.0.1/x", "https://",
             "not a url", "javascript:alert(1)" }) {
        SCOPED_TRACE(unusable);
        EXPECT_FALSE(PlannerRequest::build(
            QuendalAiType::createTrip, std::nullopt, QString::fromLatin1(unusable), key));
    }
    // Plain http is accepted for the loopback address, here with a port and a path; the local test
    // server depends on this.
    EXPECT_TRUE(PlannerRequest::build(
        QuendalAiType::createTrip, std::nullopt, QStringLiteral("http://127.0.0.1:8787/p"), key));
}

TEST_F(TourismAreasTest, UnusablePlannerAddressLoadsNothing)
{
    // A remote plain http root yields no request. The web view must stay idle and the spinner must
    // not start, since no page load would ever come to stop it.
    usePlanner(QStringLiteral("http://planner.example"));
    auto* web = push(new VeltoAiWebVC(QuendalAiType::myTrips));
    EXPECT_FALSE(web->webView->isLoading());
    EXPECT_FALSE(web->activityIndicator->isAnimating());
    // An explicit refresh must not get round the refusal: it too leaves the web view idle.
    web->refreshLiveEvent();
    EXPECT_FALSE(web->webView->isLoading());
}
