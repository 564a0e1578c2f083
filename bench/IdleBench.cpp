// Idle: the analytics client started with a token and nothing queued, on a short
// flush interval so that a wasted wake-up shows within seconds. The floor is zero:
// an idle app's own timers fire only when they have work.
#include "BackgroundDevServer.h"
#include "GoalReport.h"
#include "platform/AppConfig.h"
#include "platform/ProductAnalytics.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Counts the timeouts of QTimers on the main thread.
class TimerCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched))
            ++count;
        return false;
    }
};

void idleFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

QList<GoalRow> measureIdle()
{
    constexpr int idleMs = 3500;
    GoalRow row { QStringLiteral("idle timer wake-ups without work, %1 s").arg(idleMs / 1000.0),
        QStringLiteral("wake-ups"), 0, 0, 0 };
    row.absolute = true;
    QTemporaryDir dir;
    BackgroundDevServer server;
    if (!dir.isValid() || !server.isRunning()) {
        row.failed = true;
        return { row };
    }
    UserDefaults::setStandard(
        std::make_shared<UserDefaults>(dir.path() + QStringLiteral("/d.ini")));
    const AppConfig saved = AppConfig::current();
    AppConfig config;
    config.set(
        AppConfig::analyticsUrl, server.origin() + QStringLiteral("/__services/analytics/track"));
    AppConfig::setCurrent(config);

    ProductAnalytics& analytics = ProductAnalytics::mainInstance();
    analytics.initialize(QStringLiteral("bench-token"), false, 1);
    TimerCounter counter;
    qApp->installEventFilter(&counter);
    idleFor(idleMs);
    row.ours = counter.count;
    qApp->removeEventFilter(&counter);
    row.note = QStringLiteral("analytics started, flush every 1 s, nothing queued");

    analytics.reset();
    AppConfig::setCurrent(saved);
    UserDefaults::setStandard(nullptr);
    return { row };
}

const int registered = GoalReport::add("4 idle", measureIdle);
} // namespace
