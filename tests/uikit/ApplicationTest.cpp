/*
 * Tests how the shared Application moves between its states, reads links from arguments and passes
 * them from a second start to the running one. The fixture turns the application's signals into
 * two records, one of state names and one of opened URLs, and the tests compare these with exact
 * lists. Since the application object is shared by all tests in the process, a test first brings
 * it to a known state and clears the record it is about to check.
 */
#include "tests/uikit/RecordingScreen.h"

#include "platform/uikit/Application.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestEnvironment.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <optional>

namespace {

class ApplicationTest : public UikitTest {
protected:
    void SetUp() override
    {
        UikitTest::SetUp();
        Application& app = Application::shared();
        // The connections use context as receiver, so they end when the fixture is destroyed.
        // Without it the shared application, which lives on, would call lambdas that hold a
        // dangling pointer to a finished test.
        QObject::connect(
            &app, &Application::willResignActive, &context, [this] { events.push_back("resign"); });
        QObject::connect(&app, &Application::didEnterBackground, &context,
            [this] { events.push_back("background"); });
        QObject::connect(&app, &Application::willEnterForeground, &context,
            [this] { events.push_back("foreground"); });
        QObject::connect(
            &app, &Application::didBecomeActive, &context, [this] { events.push_back("active"); });
        QObject::connect(
            &app, &Application::openUrl, &context, [this](const QUrl& url) { urls.append(url); });
    }

    QObject context;
    std::vector<std::string> events;
    QList<QUrl> urls;
};

TEST_F(ApplicationTest, launchThenBackgroundAndForegroundFollowTheWindow)
{
    Application& app = Application::shared();
    std::optional<LaunchOptions> launch;
    QObject::connect(&app, &Application::didFinishLaunching, &context,
        [&](const LaunchOptions& options) { launch = options; });
    Window window;
    window.makeKeyAndVisible();
    app.finishLaunching(Application::launchOptionsFromArguments(
        { QStringLiteral("tavro"), QStringLiteral("tavrocar://link.example/details?tripId=5") }));
    if (app.hasFinishedLaunching() && !launch) {
        // Another test launched first; the signal is sent once per run.
        SUCCEED();
    } else {
        ASSERT_TRUE(launch);
        EXPECT_EQ(launch->url, QUrl(QStringLiteral("tavrocar://link.example/details?tripId=5")));
    }
    // An earlier test may have left another state behind. Forcing Active and then clearing the
    // events gives the window steps below a fixed start.
    app.setState(Application::State::Active);
    events.clear();

    window.showMinimized();
    EXPECT_EQ(app.state(), Application::State::Background);
    window.showNormal();
    EXPECT_EQ(app.state(), Application::State::Active);
    // Hiding the window must count the same as minimizing it, so the expected list holds the same
    // four events twice.
    window.hide();
    window.show();
    EXPECT_EQ(events,
        (std::vector<std::string> { "resign", "background", "foreground", "active", "resign",
            "background", "foreground", "active" }));
}

TEST_F(ApplicationTest, stateStepsEmitEverySignalOnTheWay)
{
    Application& app = Application::shared();
    app.setState(Application::State::Active);
    events.clear();
    app.setState(Application::State::Inactive);
    app.setState(Application::State::Active);
    app.setState(Application::State::Background);
    // Setting the state it already has sends no signal, so the two Background calls add only one
    // \"resign\" and one \"background\".
    app.setState(Application::State::Background);
    app.setState(Application::State::Active);
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "resign", "active", "resign", "background", "foreground", "active" }));
}

TEST_F(ApplicationTest, linksAreReadFromTheCommandLine)
{
    // The first argument is taken as the program name and skipped, even when it looks like a link.
    // The scheme matches in upper case too, while options, relative paths and the file URL after
    // --config yield nothing.
    const struct {
        QStringList arguments;
        QList<QUrl> expected;
    } cases[] = {
        { { "tavro" }, {} },
        { { "tavro", "tavrocar://host/details?tripId=1" },
            { QUrl("tavrocar://host/details?tripId=1") } },
        { { "tavro", "--config", "/etc/tavro.ini", "TAVROCAR://host/createTrip" },
            { QUrl("TAVROCAR://host/createTrip") } },
        { { "tavro", "not a url", "relative/path", "-x" }, {} },
        { { "tavro", "--config", "file:///etc/tavro.ini" }, {} },
        { { "tavrocar://skipped-program-name" }, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Application::urlsFromArguments(c.arguments), c.expected)
            << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(Application::launchOptionsFromArguments({ "tavro" }).isEmpty());
}

TEST_F(ApplicationTest, secondInstanceHandsItsLinksToTheFirst)
{
    Application& app = Application::shared();
    // The socket lies in a fresh directory, so a listener from another run cannot answer on this
    // name.
    const QString name
        = TestEnvironment::freshDir(QStringLiteral("instance")) + QStringLiteral("/socket");
    ASSERT_TRUE(app.claimSingleInstance({}, name)) << "nobody listens yet";
    const QUrl link(QStringLiteral("tavrocar://host/details?tripId=9&deepLinkCode=abc"));
    // Capture must start before the second claim, because the message is printed during that call.
    testing::internal::CaptureStdout();
    // One process plays both parts here: the application listens on the name and then connects to
    // itself as a second start would.
    EXPECT_FALSE(app.claimSingleInstance({ link }, name)) << "the running instance takes the link";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "tavro: already running; handed the link to the running app\n");
    // The link comes in through the socket and needs the event loop to run, so it is not there yet
    // when the claim returns.
    EXPECT_TRUE(waitFor([&] { return !urls.isEmpty(); }, 3000));
    EXPECT_EQ(urls, QList<QUrl> { link });

    // Garbage and oversized messages open nothing.
    urls.clear();
    {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write("no scheme here\n\x01\x02\n");
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }
    {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(1000));
        // The first line alone would be a valid link. With 70 * 1024 = 71680 more bytes behind it
        // the message is too large and is dropped whole, link included.
        socket.write("tavrocar://host/x\n" + QByteArray(70 * 1024, 'a'));
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
        // The socket may already be closed at this point, and QLocalSocket warns when asked to
        // wait for a disconnect in the unconnected state.
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(1000);
    }
    // Without handling the pending events first, the empty list would prove nothing, as the
    // messages might still be unread.
    drainEvents();
    EXPECT_TRUE(urls.isEmpty());
    app.releaseSingleInstance();
    EXPECT_TRUE(app.claimSingleInstance({}, name)) << "a released name can be claimed again";
    app.releaseSingleInstance();
}

} // namespace
