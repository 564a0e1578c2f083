/*
 * Drives the application from launch to termination by turning platform callbacks into calls on
 * the app's shared services. wireShell fills the hook tables first, attach then connects the
 * lifecycle signals, and didFinishLaunching sets up the services before it installs the splash
 * root. Launch links and pushes are parked in LaunchState for later screens, while pushes arriving
 * afterwards go through notificationShared. Hub and link calls pass through the replaceable
 * Collaborators table, so their users test each entry before calling it. Entering the background
 * stops the hub for a logged-in user and begins a named task with a timer; returning to the
 * foreground undoes both.
 */
#include "app/AppDelegate.h"

#include "app/Coordinator.h"
#include "app/DeepLinkingHandler.h"
#include "app/Helper.h"
#include "app/LanguageManager.h"
#include "app/MyUtils.h"
#include "app/SessionEnd.h"
#include "app/SocketManager.h"
#include "app/SplashViewController.h"
#include "app/ThemeManager.h"
#include "app/core/AnalyticsManager.h"
#include "app/core/AppNotificationNames.h"
#include "app/core/EnvironmentManager.h"
#include "auth/core/AppUser.h"
#include "platform/AppConfig.h"
#include "platform/AppEvents.h"
#include "platform/Badge.h"
#include "platform/Dispatch.h"
#include "platform/KeyboardManager.h"
#include "platform/MapsSdkKeys.h"
#include "platform/NotificationCenter.h"
#include "platform/PlatformCalls.h"
#include "platform/TrackingPermission.h"
#include "platform/UserDefaults.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NotificationBanner.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/ViewTag.h"
#include "platform/uikit/Window.h"
#include "rides/core/TripManager.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ScreenFeedback.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QStyle>

namespace {
AppDelegate* liveDelegate = nullptr;
constexpr int backgroundTickMs = 60'000;
constexpr int statusBarBackdropTag = 5111;

AppDelegate::Collaborators& collaboratorStore()
{
    // Being local to the function, the table is built on first use, so code running during static
    // initialisation can reach it. Its entries are empty functions until setCollaborators runs.
    static AppDelegate::Collaborators store;
    return store;
}
} // namespace

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
{
    // The most recently constructed delegate becomes the one shared() returns.
    liveDelegate = this;
}

AppDelegate::~AppDelegate()
{
    // Each global registration is withdrawn only if it still points here. If a second delegate has
    // taken over, destroying the first must not disconnect the second.
    if (liveDelegate == this)
        liveDelegate = nullptr;
    if (PushMessaging::shared().delegate() == this)
        PushMessaging::shared().setDelegate(nullptr);
    if (UserNotificationCenter::shared().delegate() == this)
        UserNotificationCenter::shared().setDelegate(nullptr);
    // The window has no other owner in this class. The QPointer reads null if the window was
    // already destroyed, and deleting null does nothing.
    delete window.data();
}

AppDelegate* AppDelegate::shared()
{
    return liveDelegate;
}

void AppDelegate::setCollaborators(Collaborators collaborators)
{
    // The whole table is replaced, not merged: an entry left empty in the argument becomes empty
    // here too, even if it was set before.
    collaboratorStore() = std::move(collaborators);
}

const AppDelegate::Collaborators& AppDelegate::collaborators()
{
    return collaboratorStore();
}

Window* AppDelegate::ensureWindow()
{
    // The QPointer also turns null when the window is destroyed elsewhere, so a later call builds
    // a new one instead of returning a dangling pointer.
    if (!window)
        window = new Window;
    return window;
}

void AppDelegate::attach(Application& application)
{
    // Passing this as the context object makes Qt drop the connection when the delegate is
    // destroyed. Calling attach twice on one application would run every handler twice per signal.
    connect(&application, &Application::didFinishLaunching, this,
        [this](const LaunchOptions& options) { didFinishLaunching(options); });
    connect(&application, &Application::willResignActive, this,
        &AppDelegate::applicationWillResignActive);
    connect(&application, &Application::didEnterBackground, this,
        &AppDelegate::applicationDidEnterBackground);
    connect(&application, &Application::willEnterForeground, this,
        &AppDelegate::applicationWillEnterForeground);
    connect(&application, &Application::didBecomeActive, this,
        &AppDelegate::applicationDidBecomeActive);
    connect(
        &application, &Application::willTerminate, this, &AppDelegate::applicationWillTerminate);
    // The signal carries just the URL, so openUrl runs with its default empty options, and its
    // result is dropped.
    connect(&application, &Application::openUrl, this, [this](const QUrl& url) { openUrl(url); });
}

void AppDelegate::wireShell()
{
    SessionEnd::installNetHooks();
    ScreenFeedback::installHooks();
    SessionEnd::setLoginRootInstaller([] { Coordinator::setLoginRoot(); });
    LanguageManager::setHomeRootRebuilder([] { Coordinator::setHomeRoot(); });
    Collaborators shell;
    shell.hubStart = [] { SocketManager::shared().start(); };
    shell.hubStop = [] { SocketManager::shared().stop(); };
    shell.hubReset = [] { SocketManager::shared().reset(); };
    shell.parseDeepLink = [](const QUrl& url) { return DeepLinkingHandler::parse(url); };
    shell.handleDeepLink
        = [](const DeepLinkingType& link) { DeepLinkingHandler::shared().handle(link); };
    setCollaborators(std::move(shell));
    AppUser::LogoutSteps steps;
    steps.stopTripLoop = [] { TripManager::shared().stopAll(); };
    // The table is looked up at logout, not copied now, so a later setCollaborators call also
    // changes what logout resets.
    steps.resetHub = [] {
        if (const auto& reset = collaborators().hubReset)
            reset();
    };
    AppUser::setLogoutSteps(std::move(steps));
    TripManager::ShellHooks loop;
    // The result tells the trip loop whether the location was handed to the socket manager: false
    // without a hub connection, true once the call has been made. True is no proof of delivery.
    loop.sendDriverLocation = [](const DriverLocation& location) {
        if (!SocketManager::shared().hubConnection())
            return false;
        SocketManager::shared().sendDriverLocation(location);
        return true;
    };
    loop.showOfferTripPopup = &Coordinator::showOfferTripPopupOnTop;
    TripManager::setShellHooks(std::move(loop));
}

// --- launch

bool AppDelegate::didFinishLaunching(const LaunchOptions& options)
{
    EnvironmentManager::shared();
    PlatformCalls::record(QStringLiteral("EnvironmentManager.shared"));
    Helper::refreshRequestKey();
    AnalyticsManager::start();
    PlatformCalls::record(QStringLiteral("Analytics.start"));
    // The window exists here only if ensureWindow ran before launch. It takes the standard palette
    // of the current style, and keeps its own palette if there is no style.
    if (window) {
        window->setPalette(
            QApplication::style() ? QApplication::style()->standardPalette() : window->palette());
        PlatformCalls::record(QStringLiteral("Window.lightAppearance"));
    }

    PushMessaging& push = PushMessaging::shared();
    // Configuring is skipped when a default app already exists, so a launch after an earlier setup
    // does not configure it again.
    if (!push.hasDefaultApp())
        push.configure();
    push.setLoggerLevel(PushMessaging::LogLevel::error);
    push.setDelegate(this);

    AppEvents::shared().activate(QVariantMap { { QStringLiteral("url"), options.url },
        { QStringLiteral("remoteNotification"), options.remoteNotification } });
    AppEvents::shared().setAutoLogAppEventsEnabled(true);

    // The bar settings of applyAppearance below win where both set the same thing.
    ThemeManager::applyTheme();

    // The callback captures nothing and calls a static method, so it stays valid even if the
    // answer arrives after the delegate is gone.
    TrackingPermission::shared().requestAuthorization(
        [](TrackingPermission::Status status) { applyTrackingAnswer(int(status)); });

    KeyboardManager& keyboard = KeyboardManager::shared();
    keyboard.setEnabled(true);
    keyboard.setResignOnTouchOutside(true);
    keyboard.setToolbarEnabled(true);

    L102Localizer::installLanguageSwitch();
    PlatformCalls::record(QStringLiteral("Localizer.installLanguageSwitch"));
    MyUtils::configureKeyboardManager();

    // Maps and places share one key. Without a configured value neither SDK call is made, and
    // launch carries on.
    if (const auto key = AppConfig::current().value(AppConfig::googleMapsKey)) {
        MapsSdkKeys::provideMapsKey(*key);
        MapsSdkKeys::providePlacesKey(*key);
    }

    applyAppearance();
    Badge::shared().setNumber(0);
    // This must come before setSplashRoot below, because the splash screen's login check reads the
    // pending link.
    storeLaunchOptions(options);

    UserNotificationCenter& centre = UserNotificationCenter::shared();
    centre.setDelegate(this);
    NotificationBanner::install();
    // The permission answer may come late, so both the callback and the hop to the main thread
    // hold a QPointer. Registration is simply skipped if the delegate has died by then.
    QPointer<AppDelegate> self(this);
    centre.requestAuthorization({ true, true, true }, [self](bool granted, const QString&) {
        if (!granted)
            return;
        Dispatch::main([self] {
            if (self)
                self->registerForRemoteNotifications();
        });
    });
    // The badge was zeroed above and now gets the number of notifications still on display. This
    // does not wait for the permission answer.
    refreshBadge();

    Coordinator::setSplashRoot();
    PlatformCalls::record(QStringLiteral("Coordinator.setSplashRoot"));
    return true;
}

void AppDelegate::applyAppearance()
{
    // This is a reference to the shared appearance, so the assignments below change the app-wide
    // defaults and not a local copy.
    NavigationBarAppearance& bar = NavigationBar::standardAppearance();
    bar.titleColor = Qt::white;
    bar.tintColor = Qt::white;
    bar.backIndicatorImage = ImageAssets::icon(QStringLiteral("backArrow32"));
    bar.barButtonTitleColor = Qt::transparent; // back buttons show no text
    // Both layout directions get the same fonts.
    bar.titleFont = AppFont::font(AppFont::Weight::medium, 20);
    TabBar::standardAppearance().titleFont = AppFont::font(AppFont::Weight::medium, 15);
    PlatformCalls::record(QStringLiteral("Appearance.bars"));
}

void AppDelegate::storeLaunchOptions(const LaunchOptions& options)
{
    // Empty options leave LaunchState untouched, so an ordinary launch keeps its initial values.
    if (options.isEmpty())
        return;
    // A URL that deepLink rejects stores an empty pendingDeepLink and still returns here, so the
    // push is ignored in that case as well.
    if (!options.url.isEmpty()) {
        // A link wins; a push in the same options is not looked at.
        LaunchState::pendingDeepLink = deepLink(options.url);
        return;
    }
    if (!options.remoteNotification.isEmpty()) {
        LaunchState::launchedFromPush = true;
        LaunchState::launchPushTrip = Helper::parsePushPayload(options.remoteNotification);
    }
}

void AppDelegate::applyTrackingAnswer(int status)
{
    using Status = TrackingPermission::Status;
    // There is no default branch: a number outside the four statuses changes neither setting.
    // Authorized switches event logging and advertiser ID collection on together, and the other
    // three answers switch both off.
    switch (static_cast<Status>(status)) {
    case Status::authorized:
        AppEvents::shared().setAutoLogAppEventsEnabled(true);
        AppEvents::shared().setAdvertiserIDCollectionEnabled(true);
        return;
    case Status::notDetermined:
    case Status::restricted:
    case Status::denied:
        AppEvents::shared().setAutoLogAppEventsEnabled(false);
        AppEvents::shared().setAdvertiserIDCollectionEnabled(false);
        return;
    }
}

void AppDelegate::registerForRemoteNotifications()
{
    PlatformCalls::record(QStringLiteral("Application.registerForRemoteNotifications"));
    // The desktop has no platform push service: a fresh random device token stands in.
    QByteArray token(32, Qt::Uninitialized);
    // The array starts uninitialised, so the fill must cover it all: 32 bytes divided by 4 gives 8
    // random words, with no byte left over. Changing the size to one that is not a multiple of 4
    // would leave stray bytes at the end.
    QRandomGenerator::system()->fillRange(
        reinterpret_cast<quint32*>(token.data()), token.size() / int(sizeof(quint32)));
    // The token opens the push connection, whose first socket loads the network
    // stack's TLS backend: that waits until the splash is on screen.
    SplashViewController::afterFirstFrame(
        this, [this, token] { didRegisterForRemoteNotificationsWithDeviceToken(token); });
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& deviceToken)
{
    PushMessaging::shared().setApnsToken(deviceToken);
}

void AppDelegate::didFailToRegisterForRemoteNotifications(const QString& error)
{
    Q_UNUSED(error);
}

bool AppDelegate::shouldAllowExtensionPointIdentifier(const QString& identifier)
{
    return identifier != u"com.apple.keyboard-service";
}

void AppDelegate::refreshBadge()
{
    // The list arrives through a callback, so the count is taken there and passed by value to the
    // main thread, where the badge is set. Nothing here refers to the delegate, so its lifetime
    // does not matter.
    UserNotificationCenter::shared().deliveredNotifications([](QList<PushNotification> shown) {
        const int count = int(shown.size());
        Dispatch::main([count] { Badge::shared().setNumber(count); });
    });
}

// --- push

void AppDelegate::messagingDidReceiveRegistrationToken(const std::optional<QString>& token)
{
    // A missing token leaves the previously stored one in place.
    if (!token)
        return;
    UserDefaults::standard().set(QStringLiteral("AppDeviceToken"), *token);
}

void AppDelegate::willPresent(
    const PushNotification& notification, std::function<void(PresentationOptions)> completion)
{
    // Local notifications do not trigger a recount of the badge.
    if (notification.isRemote)
        refreshBadge();
    const Application::State state = Application::shared().state();
    if (state == Application::State::Inactive) {
        // Not presented; the callback is still completed.
        completion(PresentationOptions {});
        return;
    }
    if (state == Application::State::Background) {
        AnalyticsManager::track(AnalyticsEvent::pushNotificationClicked,
            AnalyticsManager::userProperties().value_or(QVariantMap {}));
    } else if (notification.isRemote) {
        // emplace destroys the previously kept push and builds the new one in its place, so only
        // the latest is held.
        notificationShared.emplace(notification.userInfo);
    }
    completion(PresentationOptions { true, true, true });
}

void AppDelegate::didReceive(const PushNotification& notification, std::function<void()> completion)
{
    // A tap on a local notification is neither tracked nor routed. The completion is called once
    // on either path.
    if (!notification.isRemote) {
        completion();
        return;
    }
    refreshBadge();
    // This has to be filled before the lines below, which dereference the optional without testing
    // it.
    notificationShared.emplace(notification.userInfo);
    // The map stays empty when the push carries no type id, so the event is then tracked without
    // that property.
    QVariantMap own;
    if (notificationShared->notificationTypeId)
        own.insert(QStringLiteral("NotificationTypeId"), *notificationShared->notificationTypeId);
    AnalyticsManager::trackWithUser(AnalyticsEvent::pushNotificationClicked, own, true);
    notificationShared->route();
    completion();
}

// --- links

std::optional<DeepLinkingType> AppDelegate::deepLink(const QUrl& url)
{
    const QString scheme = url.scheme();
    // The fully encoded form is plain ASCII, so an international host name is compared in its
    // encoded spelling.
    const QString host = url.host(QUrl::FullyEncoded);
    const QString linkHost = AppConfig::current().valueOr(AppConfig::linkHost);
    // An unset link host rejects every link, since there is nothing to compare with.
    if (scheme.isEmpty() || host.isEmpty() || linkHost.isEmpty())
        return std::nullopt;
    // Both comparisons ignore case, so TavroCar passes as the scheme just as tavrocar does. The
    // parser runs only after both match, and an unset parser yields nothing.
    if (scheme.compare(QStringLiteral("tavrocar"), Qt::CaseInsensitive) != 0
        || host.compare(linkHost, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto& parser = collaborators().parseDeepLink;
    return parser ? parser(url) : std::nullopt;
}

bool AppDelegate::openUrl(const QUrl& url, const QVariantMap& options)
{
    // With a bundle identifier of com.example.app the payment scheme is com.example.app.payments.
    // A match just posts a notification; the URL itself is not passed on.
    const QString paymentScheme
        = AppConfig::current().valueOr(AppConfig::bundleIdentifier) + QStringLiteral(".payments");
    if (url.scheme().compare(paymentScheme, Qt::CaseInsensitive) == 0) {
        NotificationCenter::shared().post(AppNotificationNames::asyncPaymentCompleted);
        return true;
    }
    // The app's own scheme ends here even when the host does not match or no handler is set, so
    // such a URL never reaches AppEvents. The result is false either way; true is returned for
    // payment URLs alone.
    if (url.scheme().compare(QStringLiteral("tavrocar"), Qt::CaseInsensitive) == 0) {
        if (const auto link = deepLink(url)) {
            if (const auto& handler = collaborators().handleDeepLink)
                handler(*link);
        }
        return false;
    }
    // A missing or non-string source becomes an empty string instead of being converted.
    const QVariant source = options.value(QStringLiteral("sourceApplication"));
    AppEvents::shared().open(url,
        source.typeId() == QMetaType::QString ? source.toString() : QString(),
        options.value(QStringLiteral("annotation")));
    return false;
}

// --- lifecycle

void AppDelegate::applicationWillResignActive() { }

void AppDelegate::applicationDidEnterBackground()
{
    // The login test and the empty-function test are both needed, because calling an empty
    // std::function throws.
    if (AppUser::shared().isLogin() && collaborators().hubStop)
        collaborators().hubStop();
    // The desktop keeps running in the background: the task only asks for the time
    // under its name, and its ticks do nothing, so it lives on the main thread.
    BackgroundTasks& tasks = BackgroundTasks::shared();
    QPointer<AppDelegate> self(this);
    const BackgroundTasks::Identifier id = tasks.begin(QStringLiteral("Track trip"), [self] {
        if (self)
            self->endBackgroundTask();
    });
    // Going to the background twice in a row would otherwise leave the first task open. If the old
    // id is 4 and begin returned 5, task 4 is ended; if both are equal, ending it would close the
    // task just started.
    if (backgroundUpdateTask && *backgroundUpdateTask != BackgroundTasks::invalid
        && *backgroundUpdateTask != id)
        tasks.end(*backgroundUpdateTask); // the older task's timer is replaced below
    backgroundUpdateTask = id;
    if (backgroundTaskTimer) {
        backgroundTaskTimer->stop();
        // deleteLater defers the deletion to the event loop, so the timer is stopped first to
        // prevent further ticks.
        backgroundTaskTimer->deleteLater();
    }
    backgroundTaskTimer = new QTimer(this);
    backgroundTaskTimer->setInterval(backgroundTickMs);
    backgroundTaskTimer->setTimerType(Qt::PreciseTimer);
    connect(backgroundTaskTimer, &QTimer::timeout, this, &AppDelegate::startTracking);
    backgroundTaskTimer->start();
}

void AppDelegate::endBackgroundTask()
{
    // Both an unset optional and the invalid id mean there is no task to end.
    if (backgroundUpdateTask && *backgroundUpdateTask != BackgroundTasks::invalid)
        BackgroundTasks::shared().end(*backgroundUpdateTask);
    // Marking the id invalid makes repeated calls harmless, for instance when the task's own
    // callback has run before the app returns to the foreground.
    backgroundUpdateTask = BackgroundTasks::invalid;
}

void AppDelegate::applicationWillEnterForeground()
{
    if (AppUser::shared().isLogin() && collaborators().hubStart)
        collaborators().hubStart();
    if (backgroundTaskTimer) {
        backgroundTaskTimer->stop();
        backgroundTaskTimer->deleteLater();
        // The deletion is only queued, so the QPointer would keep pointing at the old timer until
        // the event loop runs; it is cleared by hand.
        backgroundTaskTimer = nullptr;
    }
    // With the timer gone the task's run is over.
    endBackgroundTask();
}

void AppDelegate::applicationDidBecomeActive()
{
    // Asks again on activation only while no answer exists. Once the user has decided, the status
    // differs and the request is skipped.
    if (TrackingPermission::shared().status() == TrackingPermission::Status::notDetermined) {
        TrackingPermission::shared().requestAuthorization(
            [](TrackingPermission::Status status) { applyTrackingAnswer(int(status)); });
    }
}

void AppDelegate::applicationWillTerminate()
{
    if (AppUser::shared().isLogin() && collaborators().hubStop)
        collaborators().hubStop();
}

// --- status bar

void AppDelegate::setStatusBarBackgroundColor(const QColor& colour)
{
    Window* key = Window::keyWindow();
    if (!key || Application::shared().state() != Application::State::Active)
        return;
    // The backdrop spans the full window width and the height of the top inset: a window 390 wide
    // with an inset of 47 gives a 390 by 47 strip at the origin.
    const int top = Window::safeAreaInsets().top();
    const QRect frame(0, 0, key->width(), top);
    // The tag lets later calls find and recolour the same widget, so backdrops do not pile up. A
    // new key window gets its own.
    QWidget* backdrop = viewWithTag(key, statusBarBackdropTag);
    if (!backdrop) {
        backdrop = new QWidget;
        setViewTag(backdrop, statusBarBackdropTag);
        // Without this the strip would swallow clicks meant for the views beneath it.
        backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
        key->addSubview(backdrop);
    }
    backdrop->setGeometry(frame);
    // Qt paints the palette's Window colour on a plain child widget only when auto-fill is on.
    backdrop->setAutoFillBackground(true);
    QPalette palette = backdrop->palette();
    palette.setColor(QPalette::Window, colour);
    backdrop->setPalette(palette);
    // Views added since the last call may cover the strip, so it is raised each time.
    key->bringSubviewToFront(backdrop);
    backdrop->show();
}
