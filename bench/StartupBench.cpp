// Start-up against its floor: the app's first splash frame and its resident memory then,
// against an empty phone-sized window of a program that links only Qt Widgets
// (tavro_empty_window). Both run as child processes, in alternating pairs, under the same
// platform plugin; the app talks to a local server on a thread of this process. A third
// child, the same window linking every shared library the app links
// (tavro_empty_window_linked), shows in the notes how much of the gap is loading them.
#include "BackgroundDevServer.h"
#include "ChildProcess.h"
#include "GoalReport.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/UserDefaults.h"
#include "tests/support/PrivateKeyring.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
const QByteArray marker = QByteArrayLiteral("first frame painted");
constexpr int splashWaitMs = 2000;

QString platformName()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
}

// A child's environment: a private home and the configuration of the local server.
QList<QByteArray> environmentFor(const BackgroundDevServer& server, const QString& home)
{
    const QString config = server.writeConfig(home);
    const QByteArray homePath = QFile::encodeName(home);
    return {
        "HOME=" + homePath,
        "XDG_CONFIG_HOME=" + homePath + "/.config",
        "XDG_DATA_HOME=" + homePath + "/.local/share",
        "XDG_CACHE_HOME=" + homePath + "/.cache",
        "XDG_RUNTIME_DIR=" + homePath,
        "TAVRO_CONFIG=" + QFile::encodeName(config),
        "QT_QPA_PLATFORM=" + platformName().toUtf8(),
    };
}

QList<GoalRow> measureStartup()
{
    const QString platform = platformName();
    QList<GoalRow> rows {
        { QStringLiteral("first frame (%1)").arg(platform), QStringLiteral("ms") },
        { QStringLiteral("memory at the first screen (%1)").arg(platform), QStringLiteral("MiB") },
    };
    rows[0].limit = 1.10;
    rows[1].limit = 1.15;

    BackgroundDevServer server;
    QTemporaryDir home;
    if (!server.isRunning() || !home.isValid()) {
        rows[0].failed = rows[1].failed = true;
        return rows;
    }
    const QList<QByteArray> env = environmentFor(server, home.path());
    const QByteArray app = QByteArrayLiteral(TAVRO_APP_BINARY);
    const QByteArray floor = QByteArrayLiteral(TAVRO_EMPTY_WINDOW_BINARY);
    const QByteArray linked = QByteArrayLiteral(TAVRO_LINKED_WINDOW_BINARY);
    const QList<QByteArray> appArgs { "--exit-after-first-frame" };
    const QList<QByteArray> floorArgs;

    // One of each first, so that both come from a warm disk cache.
    ChildProcess::run(floor, floorArgs, env, marker);
    ChildProcess::run(app, appArgs, env, marker);
    ChildProcess::run(linked, floorArgs, env, marker);
    QList<double> appMs, floorMs, appMiB, floorMiB, linkedMs, linkedMiB;
    const int n = GoalReport::pairs(15);
    for (int i = 0; i < n; ++i) {
        const ChildProcess::Result f = ChildProcess::run(floor, floorArgs, env, marker);
        const ChildProcess::Result a = ChildProcess::run(app, appArgs, env, marker);
        const ChildProcess::Result l = ChildProcess::run(linked, floorArgs, env, marker);
        if (!f.sawMarker || !a.sawMarker || !l.sawMarker) {
            rows[0].failed = rows[1].failed = true;
            rows[0].note = QStringLiteral("no first-frame line");
            return rows;
        }
        floorMs << f.msToMarker;
        appMs << a.msToMarker;
        floorMiB << f.rssAtMarkerMiB;
        appMiB << a.rssAtMarkerMiB;
        linkedMs << l.msToMarker;
        linkedMiB << l.rssAtMarkerMiB;
    }
    rows[0].ours = GoalReport::median(appMs);
    rows[0].floor = GoalReport::median(floorMs);
    rows[1].ours = GoalReport::median(appMiB);
    rows[1].floor = GoalReport::median(floorMiB);
    const double linkedRatio[] = {
        rows[0].floor > 0 ? GoalReport::median(linkedMs) / rows[0].floor : 0,
        rows[1].floor > 0 ? GoalReport::median(linkedMiB) / rows[1].floor : 0,
    };
    for (int i = 0; i < 2; ++i)
        rows[i].note = QStringLiteral("medians of %1 pairs; the floor linking the app's "
                                      "libraries: %2x")
                           .arg(n)
                           .arg(linkedRatio[i], 0, 'f', 2);
    return rows;
}

// A stored session for a sample user: the token in the Secret Service of the private
// bus this process now uses, the login flag, the user type and the tutorials seen.
bool storeSession(const BackgroundDevServer& server, const QString& home, int userId, int type)
{
    const QString token = server.issueToken(userId);
    if (token.isEmpty())
        return false;
    SecretServiceKeychain keychain;
    if (!keychain.write(
            { QStringLiteral("Device_Id"), QStringLiteral("user_token"), token.toUtf8(), {} }))
        return false;
    UserDefaults defaults(home + QStringLiteral("/.local/share/Tavro/Tavro/defaults.ini"));
    defaults.set(QStringLiteral("AppUserIsLogin"), true);
    defaults.set(QStringLiteral("UserTypeID"), type);
    defaults.set(QStringLiteral("AppUserKey"), QString::fromUtf8(server.userJson(userId)));
    defaults.set(QStringLiteral("sliderKey"), true);
    defaults.synchronize();
    return true;
}

// The signed-in launch: a stored session, launch to the home drawn with its content
// (the "home drawn" line), for a passenger and for a captain, against the empty
// window's first frame. The splash's fixed two-second start wait is taken off: it is
// the launch flow's own pause, not work.
QList<GoalRow> measureSignedInLaunch()
{
    QList<GoalRow> rows {
        { QStringLiteral("signed-in launch to the passenger home drawn"), QStringLiteral("ms") },
        { QStringLiteral("memory at the signed-in passenger home"), QStringLiteral("MiB") },
        { QStringLiteral("signed-in launch to the captain home drawn"), QStringLiteral("ms") },
        { QStringLiteral("memory at the signed-in captain home"), QStringLiteral("MiB") },
    };
    rows[0].limit = rows[2].limit = 3.0;
    rows[1].limit = rows[3].limit = 2.0;
    const auto failAll = [&rows](const QString& why) {
        for (GoalRow& row : rows) {
            row.failed = true;
            row.note = why;
        }
        return rows;
    };
    PrivateKeyring keyring;
    if (!keyring.start())
        return failAll(QStringLiteral("no private D-Bus session with gnome-keyring"));
    keyring.useInThisProcess();
    BackgroundDevServer server;
    if (!server.isRunning())
        return failAll(QStringLiteral("no local server"));
    const QByteArray app = QByteArrayLiteral(TAVRO_APP_BINARY);
    const QByteArray floor = QByteArrayLiteral(TAVRO_EMPTY_WINDOW_BINARY);
    const QList<QByteArray> appArgs { "--exit-after-home-drawn" };
    const QByteArray homeMarker = QByteArrayLiteral("home drawn");
    const int n = GoalReport::pairs(9);
    const struct {
        int userId;
        int type;
    } users[] = { { 1, 2 }, { 2, 1 } }; // the sample passenger, the sample captain
    for (int u = 0; u < 2; ++u) {
        QTemporaryDir home;
        if (!home.isValid() || !storeSession(server, home.path(), users[u].userId, users[u].type))
            return failAll(QStringLiteral("the session could not be stored"));
        QList<QByteArray> env = environmentFor(server, home.path());
        env.append("DBUS_SESSION_BUS_ADDRESS=" + keyring.address.toUtf8());
        ChildProcess::run(app, appArgs, env, homeMarker); // warm caches, first sign-in work
        QList<double> appMs, floorMs, appMiB, floorMiB;
        for (int i = 0; i < n; ++i) {
            const ChildProcess::Result f = ChildProcess::run(floor, {}, env, marker);
            const ChildProcess::Result a = ChildProcess::run(app, appArgs, env, homeMarker);
            if (!f.sawMarker || !a.sawMarker)
                return failAll(f.sawMarker ? QStringLiteral("no home-drawn line")
                                           : QStringLiteral("no first-frame line of the floor"));
            floorMs << f.msToMarker;
            appMs << a.msToMarker - splashWaitMs;
            floorMiB << f.rssAtMarkerMiB;
            appMiB << a.rssAtMarkerMiB;
        }
        rows[2 * u].ours = GoalReport::median(appMs);
        rows[2 * u].floor = GoalReport::median(floorMs);
        rows[2 * u + 1].ours = GoalReport::median(appMiB);
        rows[2 * u + 1].floor = GoalReport::median(floorMiB);
        rows[2 * u].note = QStringLiteral("less the splash's %1 ms start wait; floor: the empty "
                                          "window's first frame; medians of %2 pairs")
                               .arg(splashWaitMs)
                               .arg(n);
        rows[2 * u + 1].note = QStringLiteral("floor: the empty window's at its first frame");
    }
    return rows;
}

const int registered = GoalReport::add("1 startup", measureStartup);
const int registeredSignedIn = GoalReport::add("2 signed-in launch", measureSignedInLaunch);
} // namespace
