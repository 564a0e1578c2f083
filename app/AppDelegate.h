#pragma once

#include "app/Helper.h"
#include "app/NotificationManager.h"
#include "app/core/DeepLinkingType.h"
#include "platform/BackgroundTasks.h"
#include "platform/PushMessaging.h"
#include "platform/UserNotificationCenter.h"
#include "platform/uikit/Application.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

class Window;

// Process-wide launch state, in memory only.
namespace LaunchState {
// A link kept while nobody was logged in; read by the splash screen's login check.
inline std::optional<DeepLinkingType> pendingDeepLink;
// The app was launched by a push; the first home screen reads and clears it.
inline bool launchedFromPush = false;
// What the launch push said; routed once by the first home screen.
inline LaunchPushResult launchPushTrip;
} // namespace LaunchState

// The application delegate: starts every app-wide facility in a fixed order, keeps
// what a launch link or push says, installs the splash screen, and answers the
// lifecycle, push and opened-URL callbacks. One per process.
class AppDelegate : public QObject,
                    public PushMessagingDelegate,
                    public UserNotificationCenterDelegate {
    Q_OBJECT
public:
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    // The live delegate, or nullptr.
    static AppDelegate* shared();

    // The app's single window; absent until set up.
    QPointer<Window> window;
    Window* ensureWindow();

    // The push last presented in the foreground or tapped.
    std::optional<NotificationManager> notificationShared;
    std::optional<BackgroundTasks::Identifier> backgroundUpdateTask;
    QPointer<QTimer> backgroundTaskTimer;

    // Calls that belong to parts of the app built elsewhere (the trip hub, link
    // handling); empty members do nothing.
    struct Collaborators {
        std::function<void()> hubStart;
        std::function<void()> hubStop;
        std::function<void()> hubReset; // at logout
        // Parses a link whose scheme and host matched.
        std::function<std::optional<DeepLinkingType>(const QUrl&)> parseDeepLink;
        // Acts on a link opened while the app runs.
        std::function<void(const DeepLinkingType&)> handleDeepLink;
    };
    static void setCollaborators(Collaborators collaborators);
    static const Collaborators& collaborators();

    // Connects the shell's parts that meet through hooks: the request road's session
    // end and key, the login root for a session end, the home root for a language
    // change, the trip loop and the hub for logout, the hub for the lifecycle and the
    // link handling. Once, before launch.
    static void wireShell();

    // Connects the application's lifecycle signals to this delegate.
    void attach(Application& application);

    bool didFinishLaunching(const LaunchOptions& options);
    void applicationWillResignActive();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    bool openUrl(const QUrl& url, const QVariantMap& options = {});
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& deviceToken);
    void didFailToRegisterForRemoteNotifications(const QString& error);
    // Keyboards supplied by other apps are refused.
    static bool shouldAllowExtensionPointIdentifier(const QString& identifier);

    // PushMessagingDelegate
    void messagingDidReceiveRegistrationToken(const std::optional<QString>& token) override;
    // UserNotificationCenterDelegate
    void willPresent(const PushNotification& notification,
        std::function<void(PresentationOptions)> completion) override;
    void didReceive(
        const PushNotification& notification, std::function<void()> completion) override;

    // A link of the app's scheme on its link host, parsed; nothing otherwise.
    static std::optional<DeepLinkingType> deepLink(const QUrl& url);
    // Colours a backdrop under the status bar of the key window.
    static void setStatusBarBackgroundColor(const QColor& colour);

    // The 60-second tick of the background task; it does no work.
    void startTracking() { }

private:
    void storeLaunchOptions(const LaunchOptions& options);
    void registerForRemoteNotifications();
    void refreshBadge();
    void endBackgroundTask();
    static void applyTrackingAnswer(int status);
    void applyAppearance();
};
