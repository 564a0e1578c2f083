#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class LocalListener;
class Window;

// What the app was launched with: an opened link and/or a push payload.
struct LaunchOptions {
    QUrl url;
    QVariantMap remoteNotification;
    bool isEmpty() const { return url.isEmpty() && remoteNotification.isEmpty(); }
};

// The application's state and lifecycle, as the app delegate sees them. On the
// desktop: all windows minimised or hidden is the background, one shown again is
// the foreground, losing or gaining focus is resigning or becoming active.
// `tavro URL` on the command line is the launch link; a second instance hands its
// links to the first one, says so in one line and exits.
class Application : public QObject {
    Q_OBJECT
public:
    enum class State { Active, Inactive, Background };

    static Application& shared();

    State state() const { return current; }
    bool hasFinishedLaunching() const { return launched; }

    // Links given on the command line: arguments after the program name that read
    // as absolute URLs with a scheme.
    static QList<QUrl> urlsFromArguments(const QStringList& arguments);
    static LaunchOptions launchOptionsFromArguments(const QStringList& arguments);

    // Emits didFinishLaunching (once), then didBecomeActive.
    void finishLaunching(const LaunchOptions& options);
    // Delivers an opened link (emits openUrl).
    void open(const QUrl& url);
    // Moves to a state, emitting the signals of every step on the way.
    void setState(State state);

    // A private per-user socket path.
    static QString defaultInstanceName();
    // True when this process is the first instance (it now listens for others);
    // false when a running instance took the links (this process should exit).
    bool claimSingleInstance(const QList<QUrl>& urls, const QString& name = defaultInstanceName());
    // The two halves of the claim, for a start-up that listens later: true when a
    // running instance took the links; then listening for the instances that follow.
    bool forwardToRunningInstance(
        const QList<QUrl>& urls, const QString& name = defaultInstanceName());
    void listenForOtherInstances(const QString& name = defaultInstanceName());
    void releaseSingleInstance();

    // Window glue: called by Window on show, hide and minimise.
    void windowVisibilityChanged(Window* window, bool visible);

Q_SIGNALS:
    void didFinishLaunching(const LaunchOptions& options);
    void willResignActive();
    void didEnterBackground();
    void willEnterForeground();
    void didBecomeActive();
    void willTerminate();
    void openUrl(const QUrl& url);

private:
    Application();
    ~Application() override;
    void receivedFromOtherInstance(const QByteArray& message);
    void focusChanged(Qt::ApplicationState state);

    State current = State::Inactive;
    bool launched = false;
    bool terminated = false;
    std::unique_ptr<LocalListener> server;
};
