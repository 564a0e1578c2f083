// Start-up against its floor: the app's first splash frame and its resident memory then,
// against an empty phone-sized window of a program that links only Qt Widgets
// (tavro_empty_window). Both run as child processes, in alternating pairs, under the same
// platform plugin; the app talks to a local server on a thread of this process. A third
// child, the same window linking every shared library the app links
// (tavro_empty_window_linked), shows in the notes how much of the gap is loading them.
#include "BackgroundDevServer.h"
#include "ChildProcess.h"
#include "GoalReport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
const QByteArray marker = QByteArrayLiteral("first frame painted");

QList<GoalRow> measureStartup()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    QList<GoalRow> rows {
        { QStringLiteral("first frame (%1)").arg(platform), QStringLiteral("ms") },
        { QStringLiteral("memory at the first screen (%1)").arg(platform), QStringLiteral("MiB") },
    };
    rows[0].limit = 1.25;
    rows[1].limit = 1.5;

    BackgroundDevServer server;
    QTemporaryDir home;
    if (!server.isRunning() || !home.isValid()) {
        rows[0].failed = rows[1].failed = true;
        return rows;
    }
    const QString config = server.writeConfig(home.path());
    const QByteArray homePath = QFile::encodeName(home.path());
    const QList<QByteArray> env {
        "HOME=" + homePath,
        "XDG_CONFIG_HOME=" + homePath + "/.config",
        "XDG_DATA_HOME=" + homePath + "/.local/share",
        "XDG_CACHE_HOME=" + homePath + "/.cache",
        "XDG_RUNTIME_DIR=" + homePath,
        "TAVRO_CONFIG=" + QFile::encodeName(config),
        "QT_QPA_PLATFORM=" + platform.toUtf8(),
    };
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

const int registered = GoalReport::add("1 startup", measureStartup);
} // namespace
