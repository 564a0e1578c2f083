/*
 * Runs a DevServer on a thread of its own and prepares the environment for child processes that
 * talk to it. The constructor returns once the start has succeeded or failed; port and live are
 * set by then. Work on the server's state is posted to its thread and waited for, so callers get
 * finished results. Those calls must come from another thread, as a blocking queued call to the
 * own thread deadlocks.
 */
#include "BackgroundDevServer.h"

#include "devserver/DevServer.h"
#include "devserver/DevState.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>

BackgroundDevServer::BackgroundDevServer()
{
    QSemaphore started;
    thread.reset(QThread::create([this, &started] {
        // A local of the thread function, so the server is created, used and destroyed on the same
        // thread.
        DevServer server;
        port = server.start() ? server.port() : 0;
        live = &server;
        // Released after port and live are written, since the constructor reads on as soon as it
        // acquires. A failed start releases as well, with port 0, so the constructor does not
        // hang.
        started.release();
        if (port == 0)
            return;
        // Keeps the server alive and delivers the calls posted to it; without a running loop they
        // would block forever.
        QEventLoop loop;
        loop.exec();
    }));
    thread->start();
    started.acquire();
}

BackgroundDevServer::~BackgroundDevServer()
{
    // Leaves the event loop. The wait is needed because the thread function uses members of this
    // object until it ends.
    thread->quit();
    thread->wait();
}

QString BackgroundDevServer::issueToken(int userId) const
{
    QString token;
    if (!live)
        return token;
    // The lambda may write to the local token by reference because the call returns only after it
    // has run.
    QMetaObject::invokeMethod(
        live,
        [this, userId, &token] {
            token = static_cast<DevServer*>(live)->state().accounts.issueToken(userId);
        },
        Qt::BlockingQueuedConnection);
    return token;
}

QByteArray BackgroundDevServer::userJson(int userId) const
{
    QByteArray json;
    if (!live)
        return json;
    QMetaObject::invokeMethod(
        live,
        [this, userId, &json] {
            QJsonObject user = static_cast<DevServer*>(live)->state().accounts.userJson(userId);
            // Drops the token list; UserModel reads that key as optional.
            user.remove(QStringLiteral("Token"));
            json = QJsonDocument(user).toJson(QJsonDocument::Compact);
        },
        Qt::BlockingQueuedConnection);
    return json;
}

void BackgroundDevServer::onServer(const std::function<void(DevServer&)>& work) const
{
    if (!live)
        return;
    // The caller's function runs on the server thread, so it must not call back into these
    // blocking methods.
    QMetaObject::invokeMethod(
        live, [this, &work] { work(*static_cast<DevServer*>(live)); },
        Qt::BlockingQueuedConnection);
}

QString BackgroundDevServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

QList<QByteArray> BackgroundDevServer::childEnvironment(
    const QString& folder, const QByteArray& extraConfig) const
{
    // Rewrites the file each time, so extra lines from an earlier call are gone. It is closed
    // again on return, and its text ends in a line break, so extraConfig starts on a fresh line.
    const QString config = writeConfig(folder);
    QFile file(config);
    if (!extraConfig.isEmpty() && file.open(QIODevice::Append))
        file.write(extraConfig);
    const QByteArray homePath = QFile::encodeName(folder);
    // Home and XDG folders all lie in the given folder, which keeps the child's settings and data
    // out of the real home. The platform plugin is inherited if set, otherwise "offscreen", so no
    // display is needed.
    return {
        "HOME=" + homePath,
        "XDG_CONFIG_HOME=" + homePath + "/.config",
        "XDG_DATA_HOME=" + homePath + "/.local/share",
        "XDG_CACHE_HOME=" + homePath + "/.cache",
        "XDG_RUNTIME_DIR=" + homePath,
        "TAVRO_CONFIG=" + QFile::encodeName(config),
        "QT_QPA_PLATFORM="
            + qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8(),
    };
}

QString BackgroundDevServer::writeConfig(const QString& folder) const
{
    const QString o = origin();
    const QString path = folder + QStringLiteral("/bench.ini");
    QFile file(path);
    // The folder must exist, as QFile does not create it; on failure the path is empty, and so is
    // TAVRO_CONFIG.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // The first arg fills every %1 with the origin, the second fills %2 with the port, so their
    // order matters. With port 8081, apiOrigin ends in ":8081" and pushUrl has the same port under
    // the ws scheme.
    const QString text = QStringLiteral("apiOrigin=%1\n"
                                        "linkHost=127.0.0.1\n"
                                        "API_KEY=local-development-key\n"
                                        "googleMapsKey=local-maps-key\n"
                                        "mapsKey=local-maps-key\n"
                                        "MAPBOX_KEY=local-mapbox-key\n"
                                        "analyticsToken=local-analytics-token\n"
                                        "analyticsUrl=%1/__services/analytics/track\n"
                                        "directionsUrl=%1/__services/directions\n"
                                        "geocodingUrl=%1/__services/geocoding\n"
                                        "placesUrl=%1/__services/places\n"
                                        "paymentUrl=%1/__services/payments\n"
                                        "pushUrl=ws://127.0.0.1:%2/__services/push\n"
                                        "bundleIdentifier=com.kestrun.Tavro\n"
                                        "appVersion=1.0.0\n"
                                        "buildNumber=1\n")
                             .arg(o)
                             .arg(port);
    file.write(text.toUtf8());
    return path;
}
