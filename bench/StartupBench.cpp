// Start-up against its floor: the app's first splash frame and its resident memory then,
// against an empty phone-sized window of a program that links only Qt Widgets
// (tavro_empty_window). Both run as child processes, in alternating pairs, under the same
// platform plugin; the app talks to a local server on a thread of this process. A third
// child, the same window linking every shared library the app links
// (tavro_empty_window_linked), shows in the notes how much of the gap is loading them.
#include "BackgroundDevServer.h"
#include "ChildProcess.h"
#include "GoalReport.h"
#include "devserver/DevFiles.h"
#include "devserver/DevServer.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/UserDefaults.h"
#include "tests/support/PrivateKeyring.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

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
    return server.childEnvironment(home);
}

QList<GoalRow> measureStartup()
{
    const QString platform = platformName();
    QList<GoalRow> rows {
        { QStringLiteral("first frame (%1)").arg(platform), QStringLiteral("ms") },
        { QStringLiteral("memory at the first screen (%1)").arg(platform), QStringLiteral("MiB") },
    };
    rows[0].limit = 1.25;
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
    // The empty window stays open after its line and is ended there, as the app is: left
    // to quit by itself it was read half torn down in most runs (1.2 MiB less).
    const QList<QByteArray> floorArgs { "--stay" };
    const auto run = [&](const QByteArray& program, const QList<QByteArray>& arguments) {
        return ChildProcess::run(program, arguments, env, marker, 20'000, true);
    };

    // One of each first, so that both come from a warm disk cache.
    run(floor, floorArgs);
    run(app, appArgs);
    run(linked, floorArgs);
    QList<double> appMs, floorMs, appMiB, floorMiB, linkedMs, linkedMiB;
    const int n = GoalReport::pairs(15);
    for (int i = 0; i < n; ++i) {
        const ChildProcess::Result f = run(floor, floorArgs);
        const ChildProcess::Result a = run(app, appArgs);
        const ChildProcess::Result l = run(linked, floorArgs);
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

// The rows from first on marked failed with why; all of them, to return.
QList<GoalRow> failedFrom(QList<GoalRow>& rows, int first, const QString& why)
{
    for (int i = first; i < rows.size(); ++i) {
        rows[i].failed = true;
        rows[i].note = why;
    }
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

// The sample passenger and the sample captain, in the signed-in rows' order.
struct SampleUser {
    int userId;
    int type;
};
constexpr SampleUser sampleUsers[] = { { 1, 2 }, { 2, 1 } };

// A signed-in child's environment: its home, the local server, the private keyring's bus
// and the platform plugin.
QList<QByteArray> sessionEnvironment(const BackgroundDevServer& server, const QString& home,
    const PrivateKeyring& keyring, const QByteArray& platform)
{
    QList<QByteArray> env = environmentFor(server, home);
    env.append("DBUS_SESSION_BUS_ADDRESS=" + keyring.address.toUtf8());
    env.removeIf([](const QByteArray& e) { return e.startsWith("QT_QPA_PLATFORM="); });
    env.append("QT_QPA_PLATFORM=" + platform);
    return env;
}

// Xvfb on a display of its own for the xcb rows when the bench has no display; stopped
// with the bench's row.
class XvfbDisplay {
public:
    XvfbDisplay()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            name = qgetenv("DISPLAY");
            return;
        }
        server.setProgram(QStringLiteral("Xvfb"));
        server.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x900x24"),
            QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        server.start();
        if (!server.waitForStarted(5000))
            return;
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        if (!number.trimmed().isEmpty())
            name = ':' + number.trimmed();
    }
    ~XvfbDisplay()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }
    QByteArray name;

private:
    QProcess server;
};

// The memory at the signed-in home: a stored session, launch (--exit-after-home-drawn)
// to the "home drawn" line, for a passenger and for a captain, against the empty window
// that also loads what every signed-in launch needs (Qt Network with its TLS backend and
// the keyring client), under the same platform plugin.
QList<GoalRow> measureSignedInHome()
{
    QList<GoalRow> rows;
    for (const QString& suffix : { QString(), QStringLiteral(", xcb") }) {
        for (const QString& whose : { QStringLiteral("passenger"), QStringLiteral("captain") })
            rows.append({ QStringLiteral("memory at the signed-in home%1 (%2)").arg(suffix, whose),
                QStringLiteral("MiB"), 0, 0, 1.5 });
    }
    // One keyring for the process: libsecret keeps to the first bus it reaches.
    PrivateKeyring* keyring = PrivateKeyring::forThisProcess();
    if (!keyring)
        return failedFrom(rows, 0, QStringLiteral("no private D-Bus session with gnome-keyring"));
    BackgroundDevServer server;
    if (!server.isRunning())
        return failedFrom(rows, 0, QStringLiteral("no local server"));
    const QByteArray app = QByteArrayLiteral(TAVRO_APP_BINARY);
    const QByteArray floor = QByteArrayLiteral(TAVRO_SIGNED_IN_WINDOW_BINARY);
    const QList<QByteArray> appArgs { "--exit-after-home-drawn" };
    const QByteArray homeMarker = QByteArrayLiteral("home drawn");
    const int n = GoalReport::pairs(7);
    const QByteArray platforms[] = { QByteArrayLiteral("offscreen"), QByteArrayLiteral("xcb") };
    for (int p = 0; p < 2; ++p) {
        std::unique_ptr<XvfbDisplay> display;
        if (platforms[p] == "xcb") {
            display = std::make_unique<XvfbDisplay>();
            if (display->name.isEmpty())
                return failedFrom(rows, 2 * p, QStringLiteral("no X display and no Xvfb"));
        }
        for (int u = 0; u < 2; ++u) {
            GoalRow& row = rows[2 * p + u];
            QTemporaryDir home;
            if (!home.isValid()
                || !storeSession(server, home.path(), sampleUsers[u].userId, sampleUsers[u].type))
                return failedFrom(
                    rows, 2 * p + u, QStringLiteral("the session could not be stored"));
            QList<QByteArray> env = sessionEnvironment(server, home.path(), *keyring, platforms[p]);
            if (display)
                env.append("DISPLAY=" + display->name);
            ChildProcess::run(app, appArgs, env, homeMarker); // warm caches, first sign-in work
            QList<double> appMiB, floorMiB;
            for (int i = 0; i < n; ++i) {
                const ChildProcess::Result f = ChildProcess::run(floor, {}, env, marker);
                const ChildProcess::Result a = ChildProcess::run(app, appArgs, env, homeMarker);
                if (!f.sawMarker || !a.sawMarker)
                    return failedFrom(rows, 2 * p + u,
                        f.sawMarker ? QStringLiteral("no home-drawn line")
                                    : QStringLiteral("no first-frame line of the floor"));
                floorMiB << f.rssAtMarkerMiB;
                appMiB << a.rssAtMarkerMiB;
            }
            row.ours = GoalReport::median(appMiB);
            row.floor = GoalReport::median(floorMiB);
            row.note = QStringLiteral(
                "at the home drawn; floor: the empty window with Qt "
                "Network, TLS and libsecret loaded and GL contexts shared; medians of %1 pairs")
                           .arg(n);
        }
    }
    return rows;
}

// The figure after "text" in a child's output (-1 when it is not there).
double figureAfter(const QByteArray& output, const QByteArray& text)
{
    const qsizetype at = output.indexOf(text);
    if (at < 0)
        return -1;
    bool ok = false;
    const double value = output.mid(at + text.size()).split(' ').value(0).toDouble(&ok);
    return ok ? value : -1;
}

// The stage of the launch a request the app made belongs to: 1 the metadata, 2 the
// profile, 3 the home's reads, 4 the first advertisement's picture; 0 none of them
// (the device token's registration and analytics, which nothing on screen waits for).
int launchStage(const DevRequest& request, bool pictureSeen)
{
    const QString& path = request.path;
    if (path.contains(QLatin1String("/MetaData/GetAll")))
        return 1;
    if (path.contains(QLatin1String("GetUserProfile")))
        return 2;
    if (!path.startsWith(QLatin1String("/api/")))
        return !pictureSeen && request.method == "GET" && path.startsWith(DevFiles::prefix) ? 4 : 0;
    for (const char* notRead : { "AddToken", "Analytics" }) {
        if (path.contains(QLatin1String(notRead), Qt::CaseInsensitive))
            return 0;
    }
    return 3;
}

// The bare client's request file (see floor/BareClient.cpp) for what the app asked in
// its run, and the paths by stage for the row's note.
QString writeLaunchRequests(const QList<DevRequest>& requests, const QString& origin,
    const QString& token, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QStringList seen;
    bool pictureSeen = false;
    static const QList<QByteArray> hopHeaders { "host", "content-length", "connection",
        "accept-encoding", "user-agent", "authorization" };
    for (const DevRequest& r : requests) {
        const int stage = launchStage(r, pictureSeen);
        if (stage == 0)
            continue;
        pictureSeen |= stage == 4;
        QUrl url(origin);
        url.setPath(r.path);
        if (!r.query.isEmpty())
            url.setQuery(QString::fromLatin1(r.query));
        const QByteArray auth = r.header("Authorization");
        QByteArray prefix = "-";
        if (!auth.isEmpty())
            prefix = (auth.endsWith(token.toUtf8()) ? auth.left(auth.size() - token.size())
                                                    : auth.left(auth.lastIndexOf(' ') + 1))
                         .toBase64();
        QList<QByteArray> headers;
        for (const auto& [name, value] : r.headers) {
            if (!hopHeaders.contains(name.toLower()))
                headers.append(QByteArray(name + ':' + value).toBase64());
        }
        file.write(QByteArray::number(stage) + '\t' + r.method + '\t' + url.toEncoded() + '\t'
            + prefix + '\t' + (r.body.isEmpty() ? QByteArray("-") : r.body.toBase64()) + '\t'
            + (headers.isEmpty() ? QByteArray("-") : headers.join(',')) + '\n');
        seen << QStringLiteral("%1 %2").arg(stage).arg(r.path.section(u'/', -2));
    }
    return seen.join(QStringLiteral(", "));
}

// The signed-in launch: a stored session, from the end of the splash's 2 s wait to the
// first frame of the home's move-in (the app's own lines, on its clock), for a passenger
// and for a captain, against a bare client that makes the same requests in the same
// stages after the same wait, each token read from the Secret Service, each reply
// decoded and painted.
QList<GoalRow> measureSignedInLaunch()
{
    QList<GoalRow> rows;
    for (const QString& whose : { QStringLiteral("passenger"), QStringLiteral("captain") })
        rows.append({ QStringLiteral("signed-in launch to the move-in (%1)").arg(whose),
            QStringLiteral("ms"), 0, 0, 2.0 });
    PrivateKeyring* keyring = PrivateKeyring::forThisProcess();
    if (!keyring)
        return failedFrom(rows, 0, QStringLiteral("no private D-Bus session with gnome-keyring"));
    BackgroundDevServer server;
    if (!server.isRunning())
        return failedFrom(rows, 0, QStringLiteral("no local server"));
    const QByteArray app = QByteArrayLiteral(TAVRO_APP_BINARY);
    const QByteArray floor = QByteArrayLiteral(TAVRO_BARE_CLIENT_BINARY);
    const QByteArray waitOver = QByteArrayLiteral("tavro: splash wait over after ");
    const QByteArray moveIn = QByteArrayLiteral("tavro: move-in first frame after ");
    const QByteArray painted = QByteArrayLiteral("tavro: bare client painted after ");
    const int n = GoalReport::pairs(9);
    for (int u = 0; u < 2; ++u) {
        GoalRow& row = rows[u];
        QTemporaryDir home;
        if (!home.isValid()
            || !storeSession(server, home.path(), sampleUsers[u].userId, sampleUsers[u].type))
            return failedFrom(rows, u, QStringLiteral("the session could not be stored"));
        const QList<QByteArray> env
            = sessionEnvironment(server, home.path(), *keyring, QByteArrayLiteral("offscreen"));
        // The requests of a launch as far as the home drawn, which the floor makes.
        QString token;
        server.onServer([](DevServer& s) { s.clearRequests(); });
        const ChildProcess::Result first
            = ChildProcess::run(app, { "--exit-after-home-drawn" }, env, "home drawn");
        QList<DevRequest> asked;
        server.onServer([&asked](DevServer& s) { asked = s.requests(); });
        {
            SecretServiceKeychain keychain;
            const std::optional<KeychainItem> item
                = keychain.read(QStringLiteral("Device_Id"), QStringLiteral("user_token"));
            token = item ? QString::fromUtf8(item->data) : QString();
        }
        const QString requestsFile = home.filePath(QStringLiteral("launch-requests.tsv"));
        const QString stages = writeLaunchRequests(asked, server.origin(), token, requestsFile);
        if (!first.sawMarker || stages.isEmpty())
            return failedFrom(rows, u, QStringLiteral("the warm-up launch drew no home"));
        const QList<QByteArray> floorArgs { QFile::encodeName(requestsFile) };
        QList<double> appMs, floorMs;
        for (int i = 0; i < n; ++i) {
            const ChildProcess::Result f = ChildProcess::run(floor, floorArgs, env, painted);
            const ChildProcess::Result a
                = ChildProcess::run(app, { "--exit-after-move-in" }, env, moveIn);
            const double fs = figureAfter(f.output, waitOver);
            const double fe = figureAfter(f.output, painted);
            const double as = figureAfter(a.output, waitOver);
            const double ae = figureAfter(a.output, moveIn);
            if (fs < 0 || fe < 0 || as < 0 || ae < 0)
                return failedFrom(rows, u,
                    fe < 0 ? QStringLiteral("the bare client never painted")
                           : QStringLiteral("no move-in line"));
            floorMs << fe - fs;
            appMs << ae - as;
        }
        std::sort(appMs.begin(), appMs.end());
        std::sort(floorMs.begin(), floorMs.end());
        row.ours = GoalReport::median(appMs);
        row.floor = GoalReport::median(floorMs);
        row.note = QStringLiteral("end of the 2 s wait to the move-in's first frame; medians of "
                                  "%1 pairs (ours %2-%3, floor %4-%5 ms); the floor's stages: %6")
                       .arg(n)
                       .arg(appMs.constFirst(), 0, 'f', 0)
                       .arg(appMs.constLast(), 0, 'f', 0)
                       .arg(floorMs.constFirst(), 0, 'f', 0)
                       .arg(floorMs.constLast(), 0, 'f', 0)
                       .arg(stages);
    }
    return rows;
}

const int registered = GoalReport::add("1 startup", measureStartup);
const int registeredSignedIn = GoalReport::add("2 signed-in home", measureSignedInHome);
const int registeredLaunch = GoalReport::add("2 signed-in launch", measureSignedInLaunch);
} // namespace
