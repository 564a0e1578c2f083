/*
 * Tracks the application's life cycle and keeps it to one running instance. Window and focus
 * changes are reduced to a target state, and setState walks there one step at a time with a signal
 * for each; both are ignored until finishLaunching has run. At start claimSingleInstance offers
 * the links to a process already running and, if none takes them, listens under the same name.
 * Links sent that way later arrive in receivedFromOtherInstance and leave through open as the
 * openUrl signal.
 */
#include "platform/uikit/Application.h"

#include "platform/NetworkBackend.h"
#include "platform/uikit/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

namespace {
// A link is short; anything longer from a peer is dropped.
constexpr qint64 maxMessageBytes = 64 * 1024;

QUrl linkFrom(const QString& text)
{
    // A word without a scheme is not a link, and neither is a Windows path: in "C:/notes" the
    // drive letter reads as a scheme of one letter, which the length check turns away.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().size() < 2)
        return {};
    return url;
}
} // namespace

Application& Application::shared()
{
    // Created on first use and not deleted at exit. The first call belongs after the
    // QGuiApplication is constructed, because the constructor connects to it once and otherwise
    // gets no focus or quit signals.
    static Application* instance = new Application;
    return *instance;
}

Application::~Application() = default;

Application::Application()
{
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, &Application::focusChanged);
        connect(gui, &QCoreApplication::aboutToQuit, this, [this]() {
            if (terminated)
                return;
            // Set before the signal goes out, so willTerminate is emitted once even if aboutToQuit
            // comes again.
            terminated = true;
            Q_EMIT willTerminate();
        });
    }
}

QList<QUrl> Application::urlsFromArguments(const QStringList& arguments)
{
    QList<QUrl> urls;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // The configuration file's name is a value, not a link, whatever it looks like.
        if (argument == QLatin1String("--config")) {
            ++i;
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        const QUrl url = linkFrom(argument);
        if (url.isValid())
            urls.append(url);
    }
    return urls;
}

LaunchOptions Application::launchOptionsFromArguments(const QStringList& arguments)
{
    LaunchOptions options;
    const QList<QUrl> urls = urlsFromArguments(arguments);
    // Launch options hold one link; further ones in the arguments are not passed on here.
    if (!urls.isEmpty())
        options.url = urls.first();
    return options;
}

void Application::finishLaunching(const LaunchOptions& options)
{
    if (launched)
        return;
    // Set before the signals, so a slot that calls this again returns at once. Receivers hear of
    // the launch before they hear that the app became active.
    launched = true;
    Q_EMIT didFinishLaunching(options);
    setState(State::Active);
}

void Application::open(const QUrl& url)
{
    if (url.isValid())
        Q_EMIT openUrl(url);
}

void Application::setState(State state)
{
    // Moves through neighbouring states, so no signal is left out: from Background to Active it
    // emits willEnterForeground and then didBecomeActive, and from Active to Background
    // willResignActive and then didEnterBackground. The new state is stored before each signal.
    // Asking for the current state emits nothing.
    while (current != state) {
        if (current == State::Active) {
            current = State::Inactive;
            Q_EMIT willResignActive();
        } else if (current == State::Inactive) {
            if (state == State::Active) {
                current = State::Active;
                Q_EMIT didBecomeActive();
            } else {
                current = State::Background;
                Q_EMIT didEnterBackground();
            }
        } else {
            current = State::Inactive;
            Q_EMIT willEnterForeground();
        }
    }
}

void Application::windowVisibilityChanged(Window*, bool)
{
    if (!launched)
        return;
    // The arguments are not used: one window's change says little while others may be open, so all
    // are looked at again. A minimised window counts as not shown.
    bool anyShown = false;
    for (Window* window : Window::windows()) {
        if (window->isVisible() && !(window->windowState() & Qt::WindowMinimized))
            anyShown = true;
    }
    if (!anyShown)
        setState(State::Background);
    else if (current == State::Background)
        setState(State::Active);
}

void Application::focusChanged(Qt::ApplicationState state)
{
    if (!launched)
        return;
    // Gaining focus lifts Inactive alone. From Background the way back is a window being shown
    // again.
    if (state == Qt::ApplicationActive && current == State::Inactive)
        setState(State::Active);
    else if (state == Qt::ApplicationInactive && current == State::Active)
        setState(State::Inactive);
    else if ((state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended))
        setState(State::Background);
}

QString Application::defaultInstanceName()
{
    // The runtime folder is private to the user, so no one else can listen there
    // and receive our links.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/tavro-instance");
}

bool Application::claimSingleInstance(const QList<QUrl>& urls, const QString& name)
{
    // Asked first, because listening first would make this process find itself. False means a
    // running instance has taken the message and this start is not needed; true is returned even
    // if listening then fails, which costs a warning and not the start.
    if (forwardToRunningInstance(urls, name))
        return false;
    listenForOtherInstances(name);
    return true;
}

bool Application::forwardToRunningInstance(const QList<QUrl>& urls, const QString& name)
{
    // No socket file, no running instance: the usual start skips the connection.
    const QString socketPath
        = QDir::isAbsolutePath(name) ? name : QDir::tempPath() + QLatin1Char('/') + name;
    if (!QFileInfo::exists(socketPath))
        return false;
    NetworkBackend* network = NetworkBackend::shared();
    if (!network)
        return false;
    QByteArray message;
    // A fully encoded link contains no raw line break, so one can mark the end of each. With no
    // links the message is empty, which the receiver takes as a request to come forward.
    for (const QUrl& url : urls)
        message += url.toString(QUrl::FullyEncoded).toUtf8() + '\n';
    // A socket file can outlive its process. If nobody takes the message, false lets this process
    // become the instance itself.
    if (!network->sendToLocalServer(name, message))
        return false;
    // Otherwise the second start would vanish without a word.
    std::printf("tavro: already running; %s\n",
        urls.isEmpty() ? "brought the running app to the front"
                       : "handed the link to the running app");
    std::fflush(stdout);
    return true;
}

void Application::listenForOtherInstances(const QString& name)
{
    // The old server is let go first, so that it does not still hold the name the new one asks
    // for.
    releaseSingleInstance();
    NetworkBackend* network = NetworkBackend::shared();
    if (!network) {
        qWarning("Application: cannot listen for other instances: no network");
        return;
    }
    QString error;
    QPointer<Application> self(this);
    server.reset(network->listenLocally(
        name, maxMessageBytes,
        [self](const QByteArray& message) {
            // The handler is kept by the server, so it checks that the application still exists
            // before calling it.
            if (self)
                self->receivedFromOtherInstance(message);
        },
        &error));
    if (!server)
        qWarning("Application: cannot listen for other instances: %s", qPrintable(error));
}

void Application::releaseSingleInstance()
{
    server.reset();
}

void Application::receivedFromOtherInstance(const QByteArray& message)
{
    bool any = false;
    // The line break after the last link leaves an empty piece at the end, and an empty message is
    // one empty piece; linkFrom rejects both.
    for (const QByteArray& line : message.split('\n')) {
        const QUrl url = linkFrom(QString::fromUtf8(line));
        if (url.isValid()) {
            any = true;
            open(url);
        }
    }
    if (!any) {
        // Started again without a link: bring the app forward, as tapping its icon.
        if (Window* window = Window::keyWindow()) {
            // Raising does not restore a minimised window, so that is done first. Without a key
            // window nothing happens.
            if (window->windowState() & Qt::WindowMinimized)
                window->showNormal();
            window->raise();
            window->activateWindow();
        }
    }
}
