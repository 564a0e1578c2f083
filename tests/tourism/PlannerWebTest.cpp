/*
 * Drives the planner's web screen through a real page and checks both what the user sees and what
 * the server received. The tests first point the app's configuration at a planner address, then
 * push the screen, act on the page through PageTaps and read the recorded requests back. They
 * cover the headers of the page request, the session cookie that later requests rely on, the
 * session's life beyond one screen, and the sixty-second limit on a page that does not answer.
 */
#include "tests/tourism/TourismTestSupport.h"

#include "devserver/DevPlannerService.h"
#include "devserver/DevServices.h"
#include "platform/AppConfig.h"
#include "platform/uikit/WebView.h"
#include "tests/support/PageTaps.h"
#include "tourism/VeltoAiWebVC.h"
#include "ui/ActivityIndicatorView.h"

#include <QDesktopServices>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

// The planner's screen on the real web engine against the local server's planner, a small
// web app: the page's script runs, its session cookie carries its own links.
namespace {

// The first test searches the log for the part before the dot, so a change here has to be made
// there too.
const QString plannerKey = QStringLiteral("abcd1234.0123456789abcdef0123456789abcdef");

// A Qt message handler is a plain function and cannot capture a test's locals, so the lines go
// into this shared list. The test empties it before installing the handler.
QStringList logged;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged.append(message);
}

// Catches what the desktop would open in another app.
class DesktopOpens : public QObject {
    Q_OBJECT
public:
    // The handler is called by the slot's name through the meta-object, so the class needs
    // Q_OBJECT and the moc include at the end of the file. Renaming open means changing the string
    // as well.
    DesktopOpens() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    // Without this, QDesktopServices would go on pointing at a destroyed object.
    ~DesktopOpens() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    int count = 0;
public Q_SLOTS:
    void open(const QUrl&) { ++count; }
};

struct PlannerWebTest : TourismTest {
    // Changes two values on a copy of the current configuration, so the other settings stay as
    // they were. The tests call it before they push the screen.
    void usePlanner(const QString& root)
    {
        AppConfig config = AppConfig::current();
        config.set(AppConfig::aiPlannerUrl, root);
        config.set(AppConfig::aiPlannerKey, plannerKey);
        AppConfig::setCurrent(config);
    }
    QString plannerRoot() const { return server.origin() + QStringLiteral("/__services/planner"); }
    QList<DevRequest> requestsTo(const char* path) const
    {
        return server.requestsTo(QStringLiteral("/__services/") + QLatin1String(path));
    }
    // True once the page has finished and the spinner has stopped; false if that takes more than
    // ten seconds.
    static bool loaded(VeltoAiWebVC* web)
    {
        return QTest::qWaitFor(
            [&] { return !web->webView->isLoading() && !web->activityIndicator->isAnimating(); },
            10000);
    }
};

} // namespace

TEST_F(PlannerWebTest, PageAsksAndAnswersAndItsOwnLinksNeedNoKey)
{
    usePlanner(plannerRoot());
    logged.clear();
    // Installed before the screen is made, so that messages from its creation are captured too.
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    DesktopOpens desktop;
    auto* web = push(new VeltoAiWebVC(QuendalAiType::createTrip));
    QSignalSpy refused(web->webView, &WebView::navigationRefused);
    // Stops here when there is no page view, so a missing plugin is named as the cause instead of
    // showing up as a wait for text that times out.
    ASSERT_TRUE(web->webView->pageView()) << "the web engine plugin did not load";
    ASSERT_TRUE(PageTaps::waitForText(web->webView, QStringLiteral("Welcome, Sara")))
        << PageTaps::pageText(web->webView).toStdString();
    ASSERT_TRUE(loaded(web));
    EXPECT_EQ(web->title(), L(QStringLiteral("back_to_tavro")));

    // The one page request carries the key and the user; nothing of the marketplace's own.
    ASSERT_EQ(requestsTo("planner").size(), 1);
    const DevRequest page = requestsTo("planner").first();
    EXPECT_EQ(page.header("Authorization"), "Api-Key " + plannerKey.toUtf8());
    EXPECT_EQ(page.header("QUENDAL-FIRST-NAME"), "Sara");
    EXPECT_EQ(page.header("QUENDAL-LAST-NAME"), "Al-Harbi");
    EXPECT_EQ(page.header("QUENDAL-PHONE"), "966501234567");
    EXPECT_EQ(page.header("QUENDAL-EMAIL"), "sara@example.com");
    EXPECT_EQ(page.header("quendal-user-agent"), "iphone");
    EXPECT_TRUE(page.header("tavro-key").isEmpty());
    EXPECT_FALSE(page.header("Authorization").startsWith("Bearer"));

    // The page's script posts the question and shows the answer.
    ASSERT_TRUE(PageTaps::tapText(web->webView, QStringLiteral("Ask the planner")));
    // type is given no field, so it depends on the tap before it.
    PageTaps::type(QStringLiteral("A weekend in AlUla"));
    ASSERT_TRUE(PageTaps::tapText(web->webView, QStringLiteral("Ask")));
    ASSERT_TRUE(PageTaps::waitForText(web->webView, QStringLiteral("A trip to AlUla")))
        << PageTaps::pageText(web->webView).toStdString();
    ASSERT_EQ(requestsTo("planner/ask").size(), 1);
    const DevRequest asked = requestsTo("planner/ask").first();
    // The question travels on the session cookie; the key went with the page request.
    EXPECT_TRUE(asked.header("Authorization").isEmpty());
    EXPECT_TRUE(asked.header("Cookie").contains(DevPlannerService::cookieName));

    // A mail link goes nowhere: no other app opens.
    ASSERT_TRUE(PageTaps::tapText(web->webView, QStringLiteral("Write to us")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() == 1; }, 5000));
    // The signal's first argument is the refused address.
    EXPECT_EQ(refused.first().first().toUrl().scheme(), QStringLiteral("mailto"));

    // Its own link loads in the view on the session, without the page request's headers.
    ASSERT_TRUE(PageTaps::tapText(web->webView, QStringLiteral("My trips")));
    ASSERT_TRUE(PageTaps::waitForText(web->webView, QStringLiteral("Your planned trips")))
        << PageTaps::pageText(web->webView).toStdString();
    // The question typed above is listed here, so the server has tied both requests to one
    // session.
    EXPECT_TRUE(PageTaps::pageText(web->webView).contains(QStringLiteral("A weekend in AlUla")));
    EXPECT_FALSE(PageTaps::pageText(web->webView).contains(QStringLiteral("401")));
    EXPECT_EQ(web->webView->url().path(), QStringLiteral("/__services/planner/trip"));
    ASSERT_EQ(requestsTo("planner/trip").size(), 1);
    const DevRequest trips = requestsTo("planner/trip").first();
    EXPECT_TRUE(trips.header("Authorization").isEmpty());
    EXPECT_TRUE(trips.header("QUENDAL-PHONE").isEmpty());
    EXPECT_TRUE(trips.header("Cookie").contains(DevPlannerService::cookieName));
    // Together with the refusal above, this shows that the mail link was dropped and not handed to
    // the desktop.
    EXPECT_EQ(desktop.count, 0);

    qInstallMessageHandler(previous);
    const QString log = logged.join(u'\n');
    EXPECT_FALSE(log.contains(QStringLiteral("abcd1234")));
    EXPECT_FALSE(log.contains(QStringLiteral("Sara")));
    // Shows that the handler did capture the screen's messages; with an empty log the two checks
    // above would pass without proving anything.
    EXPECT_TRUE(log.contains(QStringLiteral("createTrip")));
}

TEST_F(PlannerWebTest, SessionOutlastsTheScreenInTheProfileOnDisk)
{
    usePlanner(plannerRoot());
    auto* first = push(new VeltoAiWebVC(QuendalAiType::createTrip));
    ASSERT_TRUE(PageTaps::waitForText(first->webView, QStringLiteral("Welcome, Sara")));
    ASSERT_TRUE(PageTaps::tapText(first->webView, QStringLiteral("Ask the planner")));
    PageTaps::type(QStringLiteral("Jeddah by the sea"));
    ASSERT_TRUE(PageTaps::tapText(first->webView, QStringLiteral("Ask")));
    ASSERT_TRUE(PageTaps::waitForText(first->webView, QStringLiteral("A trip to Jeddah")));
    // The first screen leaves the stack before the second is made, so the trip has to be found
    // through the kept session and not through a view still showing it.
    nav->popViewController(false);
    settle();

    // A new screen in the other mode finds the trip planned on the first one.
    auto* again = push(new VeltoAiWebVC(QuendalAiType::myTrips));
    ASSERT_TRUE(PageTaps::waitForText(again->webView, QStringLiteral("Jeddah by the sea")))
        << PageTaps::pageText(again->webView).toStdString();
    // Opened by the app and not by a link in the page, this request carries the key as well as the
    // cookie left from the first screen.
    const DevRequest trips = requestsTo("planner/trip").first();
    EXPECT_EQ(trips.header("Authorization"), "Api-Key " + plannerKey.toUtf8());
    EXPECT_TRUE(trips.header("Cookie").contains(DevPlannerService::cookieName));
    // The refresh button loads the same page again with its headers.
    again->refreshLiveEvent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo("planner/trip").size() == 2; }, 10000));
    EXPECT_EQ(requestsTo("planner/trip").last().header("QUENDAL-FIRST-NAME"), "Sara");

    // Qt WebEngine keeps a named profile in this place under the app's data folder by default.
    const QString store = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/QtWebEngine/") + VeltoAiWebVC::profileName;
    // Polled, since the engine may create the folder some time after the page shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QDir(store).exists(); }, 5000)) << store.toStdString();
}

TEST_F(PlannerWebTest, PageThatNeverAnswersIsStoppedAfterSixtySeconds)
{
    // A server that takes the connection and never answers.
    QTcpServer silent;
    // No port is given, so the system picks a free one, and serverPort() below puts it into the
    // address.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The sockets are children of the server, so they stay open, unanswered, until it is destroyed
    // at the end of the test.
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held.append(socket);
    });
    usePlanner(QStringLiteral("http://127.0.0.1:%1/planner").arg(silent.serverPort()));
    auto* web = push(new VeltoAiWebVC(QuendalAiType::createTrip));
    // The connection has to exist before the clock moves; otherwise the time would pass with no
    // request under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !held.isEmpty(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return web->activityIndicator->isAnimating(); }, 5000));
    // 59,000 ms leaves the load one second short of its limit, and the next 1,000 ms reach 60,000.
    // The test's clock is moved by hand, so nobody waits a real minute.
    clock.advance(59000);
    settle();
    EXPECT_TRUE(web->webView->isLoading());
    clock.advance(1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !web->webView->isLoading(); }, 5000));
    EXPECT_FALSE(web->activityIndicator->isAnimating());
}

#include "PlannerWebTest.moc"
