// Taps a user makes between screens, with the app's own animations, against the
// in-process local server. A push: mouse release to the first frame of the pushed
// screen, a trip list's row to its trip details and the profile's wallet row to the
// wallet, against a push of a screen of 13 labels with the same slide (p90 of 20 taps).
// Tab switches: resident memory after 200 taps on the home's tabs against after the
// first 20.
#include "BenchWait.h"
#include "GoalReport.h"
#include "app/Coordinator.h"
#include "app/InstallScreens.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBar.h"
#include "platform/uikit/TabBarController.h"
#include "profile/MenuTableView.h"
#include "profile/ProfileTabVC.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/RideScreenFixture.h"
#include "trips/PassengerTripsVC.h"
#include "trips/core/PassengerTripsPresenter.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <malloc.h>

namespace {
constexpr int taps = 20;

struct Shell : RideScreenFixture {
    void TestBody() override { }
};

// The floor's screen: 13 labels.
class LabelsScreen : public ViewController {
protected:
    void viewDidLoad() override
    {
        ViewController::viewDidLoad();
        auto* layout = new QVBoxLayout(view());
        for (int i = 0; i < 13; ++i)
            layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i + 1), view()));
    }
};

// Sets a flag at the first paint of the widget it watches or of one of its own
// (a screen covered by its opaque children gets no paint of its own).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget)
        : QObject(widget)
        , watched(widget)
    {
        qApp->installEventFilter(this);
    }
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && (object == watched || watched->isAncestorOf(static_cast<QWidget*>(object)))) {
            painted = true;
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget* watched;
};

// A press at point of widget, then the time from its release to the first paint of the
// screen it pushed on nav, in ms (0: nothing was pushed or painted). The pushed screen is
// popped again once its slide is over.
double timePush(Shell& shell, NavigationController* nav, QWidget* widget, QPoint point)
{
    ViewController* before = nav->topViewController();
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
    QPointer<FirstPaint> watch;
    const bool shown = BenchWait::until([&] {
        ViewController* top = nav->topViewController();
        if (top == before)
            return false;
        if (!watch)
            watch = new FirstPaint(top->view());
        return watch->painted;
    });
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // The slide ends before the pop.
    BenchWait::until([&] { return timer.elapsed() > Animations::slideMs + 50; });
    if (!shell.server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies))
        qWarning(
            "the app still had requests in flight; the figures that follow are not to be trusted");
    if (nav->topViewController() != before)
        nav->popViewController(false);
    shell.settle();
    return shown ? ms : 0;
}

double p90(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.isEmpty() ? 0 : samples[qsizetype(std::ceil(0.9 * samples.size())) - 1];
}

QList<GoalRow> measurePushes()
{
    QList<GoalRow> rows {
        { QStringLiteral("tap to the pushed screen (trip details)"), QStringLiteral("ms") },
        { QStringLiteral("tap to the pushed screen (wallet)"), QStringLiteral("ms") },
    };
    rows[0].limit = rows[1].limit = 2.0;
    Shell shell;
    shell.SetUp();
    installScreens();
    shell.storeSession(1, UserType::passenger);
    shell.showWindow();
    shell.window->resize(390, 844);
    NavigationController* nav = shell.navigation;

    // The floor's button on the navigation's root screen.
    auto* button = new QPushButton(QStringLiteral("Open"), shell.home->view());
    button->setGeometry(40, 200, 200, 60);
    button->show();
    QObject::connect(button, &QPushButton::clicked, nav,
        [nav] { nav->pushViewController(new LabelsScreen, true); });

    Animations::setInstant(false);
    QList<double> floor, details, wallet;
    bool failed = false;
    for (int i = 0; i < taps && !failed; ++i) {
        floor << timePush(shell, nav, button, button->rect().center());

        auto* list = new PassengerTripsVC(true, TripTypesApis::getTripsForPassenger);
        nav->pushViewController(list, false);
        shell.settle();
        BenchWait::until(
            [&] { return !list->presenter->isLoadMore && list->presenter->rowCount() > 0; });
        shell.settle();
        const QModelIndex first = list->tableView->model()->index(0, 0);
        details << timePush(
            shell, nav, list->tableView->viewport(), list->tableView->visualRect(first).center());
        nav->popToRootViewController(false);
        shell.settle();

        auto* profile = new ProfileTabVC(Qt::white);
        nav->pushViewController(profile, false);
        shell.settle();
        if (!shell.server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies))
            qWarning("the app still had requests in flight; the figures that follow are not to be "
                     "trusted");
        shell.settle();
        const QModelIndex walletRow = profile->tableView->model()->index(1, 0);
        wallet << timePush(shell, nav, profile->tableView->viewport(),
            profile->tableView->visualRect(walletRow).center());
        nav->popToRootViewController(false);
        shell.settle();
        failed = floor.contains(0) || details.contains(0) || wallet.contains(0);
    }
    Animations::setInstant(true);
    const QList<double>* ours[] = { &details, &wallet };
    for (int r = 0; r < 2; ++r) {
        rows[r].failed = failed;
        rows[r].ours = p90(*ours[r]);
        rows[r].floor = p90(floor);
        rows[r].note = failed ? QStringLiteral("a tap pushed nothing")
                              : QStringLiteral("p90 of %1 taps; medians %2 and %3 ms")
                                    .arg(taps)
                                    .arg(GoalReport::median(*ours[r]), 0, 'f', 1)
                                    .arg(GoalReport::median(floor), 0, 'f', 1);
    }
    shell.TearDown();
    return rows;
}

QList<GoalRow> measureTabSwitches()
{
    GoalRow row { QStringLiteral("tab switches"), QStringLiteral("MiB"), 0, 0, 1.005 };
    Shell shell;
    shell.SetUp();
    installScreens();
    shell.storeSession(1, UserType::passenger);
    shell.delegate->ensureWindow()->makeKeyAndVisible();
    Coordinator::setHomeRoot();
    shell.settle();
    auto* tabs = qobject_cast<TabBarController*>(shell.root());
    if (!tabs || tabs->tabBar()->count() < 2) {
        row.failed = true;
        row.note = QStringLiteral("no tabs");
        shell.TearDown();
        return { row };
    }
    const int count = tabs->tabBar()->count();
    const auto switchTabs = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            QAbstractButton* button = tabs->tabBar()->button((i + 1) % count);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            if (!shell.server.waitIdle(5000, DevServer::IdleScope::exceptDelayedReplies))
                qWarning("the app still had requests in flight; the figures that follow are not to "
                         "be trusted");
            shell.settle();
        }
    };
    const auto liveKiB = [] { return double(mallinfo2().uordblks) / 1024.0; };
    switchTabs(0, 20);
    malloc_trim(0);
    row.floor = GoalReport::residentMiB();
    const double live20 = liveKiB();
    switchTabs(20, 200);
    malloc_trim(0);
    row.ours = GoalReport::residentMiB();
    const double live200 = liveKiB();
    row.note = QStringLiteral("the passenger home's %1 tabs in turn, each tap's requests "
                              "answered; after 200 taps against after 20; the live heap "
                              "(malloc's count of bytes in use) grew by %2 KiB")
                   .arg(count)
                   .arg(live200 - live20, 0, 'f', 0);
    shell.TearDown();
    return { row };
}

const int registeredPushes = GoalReport::add("4 tap to the pushed screen", measurePushes);
const int registeredTabs = GoalReport::add("4 tab switches", measureTabSwitches);
} // namespace
