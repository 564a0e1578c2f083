#include "app/AppDelegate.h"
#include "app/InstallScreens.h"
#include "app/LaunchWarmUp.h"
#include "app/SplashViewController.h"
#include "auth/core/AppUser.h"
#include "net/KeychainService.h"
#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/PrivateStorage.h"
#include "platform/ProgramImage.h"
#include "platform/uikit/Application.h"
#include "ui/Accessibility.h"
#include "ui/AppStyle.h"
#include "ui/HomeDrawnMark.h"
#include "ui/PaintStats.h"

#include "platform/uikit/TabBarController.h"
#include "platform/uikit/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {
// Watches the first home root the window is given and calls back at the first paint of
// it or of one of its children: the first frame of its move-in. A root covered by its
// opaque children gets no paint of its own. Watches once a process.
class MoveInMark : public QObject {
public:
    MoveInMark(Window* window, std::function<void()> handler)
        : QObject(window)
        , handler(std::move(handler))
    {
        connect(window, &Window::rootViewControllerChanged, this, [this](ViewController* root) {
            if (root && !watched && qobject_cast<TabBarController*>(root)) {
                watched = root;
                qApp->installEventFilter(this);
            }
        });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() && watched
            && (object == watched || watched->isAncestorOf(static_cast<QWidget*>(object)))) {
            qApp->removeEventFilter(this);
            watched = nullptr;
            if (handler)
                std::exchange(handler, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> handler;
    QPointer<QWidget> watched;
};
} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    ProgramImage::releaseLoadTimePages(); // the loader is done with them
    // The regular expressions the app and Qt run (a few short patterns, a few times each)
    // are matched as they are: compiling them to machine code would cost the JIT
    // compiler's code and pages of executable memory for no time a user would notice.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
    // The web engine, loaded later with the planner's plugin, needs shared GL contexts
    // from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavro"));
    QApplication::setApplicationName(QStringLiteral("Tavro"));
    AppStyle::install();
    Accessibility::install();
    PrivateStorage::prepare(); // before anything is stored
    Log::install();
    const QStringList arguments = QApplication::arguments();
    AppConfig::setCurrent(AppConfig::fromArguments(arguments));

    Application& application = Application::shared();
    if (application.forwardToRunningInstance(Application::urlsFromArguments(arguments)))
        return 0; // the running instance took the link
    // Listening for later instances creates, renames and removes files: it waits until
    // the splash is on screen.
    SplashViewController::afterFirstFrame(
        &application, [&application] { application.listenForOtherInstances(); });
    // A signed-in launch reads the stored token as soon as the splash's wait ends and
    // saves it again after the profile. The first keychain call loads the keychain
    // plugin, connects to the Secret Service and opens its session: that is done during
    // the wait, on the keychain's own queue (whose thread then runs the save at once).
    // The home's map follows the device as it loads: its position source, which loads
    // the positioning plugins, is made during the wait too.
    SplashViewController::afterFirstFrame(&application, [] {
        if (!AppUser::shared().isLogin())
            return;
        KeychainService::prepare();
        LaunchWarmUp::makePositionSource();
    });

    // The text faces and the picture decoder the screens after the splash use are made
    // ready during its wait.
    LaunchWarmUp::afterFirstFrame();

    // One line when the splash is first on screen, so start-up can be timed from
    // outside; --exit-after-first-frame ends the run right there.
    const bool exitAfterFirstFrame = arguments.contains(QStringLiteral("--exit-after-first-frame"));
    SplashViewController::setFirstFrameHandler([&sinceStart, exitAfterFirstFrame] {
        std::printf("tavro: first frame painted after %lld ms\n",
            static_cast<long long>(sinceStart.elapsed()));
        std::fflush(stdout);
        if (exitAfterFirstFrame)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });

    // The same for the signed-in home with its content; --exit-after-home-drawn ends there.
    const bool exitAfterHome = arguments.contains(QStringLiteral("--exit-after-home-drawn"));
    HomeDrawnMark::setHandler([&sinceStart, exitAfterHome](const QString& whose) {
        std::printf("tavro: home drawn after %lld ms (%s)\n",
            static_cast<long long>(sinceStart.elapsed()), qPrintable(whose));
        std::fflush(stdout);
        if (exitAfterHome)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });

    // The end of the splash's wait and the first frame of the home's move-in, so that a
    // signed-in launch can be timed from outside; --exit-after-move-in ends the run there.
    SplashViewController::setWaitOverHandler([&sinceStart] {
        std::printf("tavro: splash wait over after %lld ms\n",
            static_cast<long long>(sinceStart.elapsed()));
        std::fflush(stdout);
    });
    const bool exitAfterMoveIn = arguments.contains(QStringLiteral("--exit-after-move-in"));

    // --paint-stats: the window's repaints are counted and told on request.
    if (arguments.contains(QStringLiteral("--paint-stats")))
        new PaintStats(&app);

    AppDelegate delegate;
    installScreens();
    AppDelegate::wireShell();
    delegate.attach(application);
    Window* window
        = delegate.ensureWindow(); // the window exists before launch, as a storyboard's would
    new MoveInMark(window, [&sinceStart, exitAfterMoveIn] {
        std::printf("tavro: move-in first frame after %lld ms (%s)\n",
            static_cast<long long>(sinceStart.elapsed()),
            AppUser::shared().userType() == UserType::captain ? "captain" : "passenger");
        std::fflush(stdout);
        if (exitAfterMoveIn)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    application.finishLaunching(Application::launchOptionsFromArguments(arguments));
    const int status = app.exec();
    // A token saved just before the end is in the keychain before the program goes.
    KeychainService::waitForSavedTokens();
    application.releaseSingleInstance();
    return status;
}
