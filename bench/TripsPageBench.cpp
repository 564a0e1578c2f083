// The passenger's previous-trips list deep in its pages: the list screen in its window
// against the in-process local server, each page 30 rows of the server's own trip
// records. Ours is appending the 300th page (and those after it: the request, the
// decode, the rows and the cells of the rows in view, the view scrolled to its end);
// the floor is appending a page to a fresh list that holds its first one. The cost of a page must
// not grow with the pages before it.
#include "BenchWait.h"
#include "GoalReport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/RideScreenFixture.h"
#include "trips/PassengerTripsVC.h"
#include "trips/core/PassengerTripsPresenter.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QScrollBar>
#include <QTableView>

namespace {
constexpr int deepPage = 300;

struct TripPages : RideScreenFixture {
    void TestBody() override { }
    QString route;

    // A page of 30 rows made from the server's sample rows, ids of their own.
    QJsonArray pageRows(const QJsonArray& samples, int pageIndex) const
    {
        QJsonArray rows;
        for (int i = 0; i < PassengerTripsPresenter::pageLength; ++i) {
            QJsonObject row = samples.at(i % samples.size()).toObject();
            row.insert(QStringLiteral("TripId"), 100000 + pageIndex * 100 + i);
            rows.append(row);
        }
        return rows;
    }

    PassengerTripsVC* openList()
    {
        auto* list = new PassengerTripsVC(false, TripTypesApis::getTripsForPassenger);
        push(list);
        BenchWait::until([&] { return !list->presenter->isLoadMore; });
        return list;
    }

    // One more page asked and in view; its time in microseconds (0: it did not come).
    static double appendPage(PassengerTripsVC* list)
    {
        const int before = list->presenter->rowCount();
        QElapsedTimer timer;
        timer.start();
        list->presenter->getTrips();
        if (!BenchWait::until([&] { return list->presenter->rowCount() > before; }, 5000))
            return 0;
        list->tableView->scrollToBottom();
        QCoreApplication::processEvents();
        list->tableView->viewport()->repaint();
        return double(timer.nsecsElapsed()) / 1000.0;
    }
};

QList<GoalRow> measureTripPages()
{
    GoalRow row { QStringLiteral("the trips list at page %1").arg(deepPage), QStringLiteral("us"),
        0, 0, 1.2 };
    TripPages pages;
    pages.SetUp();
    pages.storeSession(1, UserType::passenger);
    pages.showWindow();
    pages.window->resize(390, 844);
    // The sample page tells the route and gives the rows' shape.
    PassengerTripsVC* probe = pages.openList();
    const QList<DevRequest> asked = pages.server.requests();
    QJsonArray samples;
    for (const DevRequest& r : asked) {
        if (r.path.contains(QStringLiteral("getPassengerPreviousRides")))
            pages.route = r.path.mid(QStringLiteral("/api/").size());
    }
    if (!pages.route.isEmpty()) {
        DevRequest again = asked.last();
        for (const DevRequest& r : asked) {
            if (r.path.contains(pages.route))
                again = r;
        }
        pages.server.dispatch(again, [&samples](const DevReply& reply) {
            samples = QJsonDocument::fromJson(reply.body).object().value("model").toArray();
        });
    }
    pages.navigation->popViewController(false);
    pages.settle();
    Q_UNUSED(probe);
    if (samples.isEmpty()) {
        row.failed = true;
        row.note = QStringLiteral("no sample rows");
        pages.TearDown();
        return { row };
    }
    pages.server.scriptAlways(pages.route, DevServer::modelReply(pages.pageRows(samples, 0)));

    // The deep list: 299 pages first.
    PassengerTripsVC* deep = pages.openList();
    while (deep->presenter->page < deepPage - 1) {
        if (pages.appendPage(deep) == 0) {
            row.failed = true;
            break;
        }
    }
    const int pairs = GoalReport::pairs(15);
    QList<double> ours, floor;
    for (int i = 0; i < pairs && !row.failed; ++i) {
        PassengerTripsVC* fresh = pages.openList();
        const double first = pages.appendPage(fresh);
        if (first == 0)
            row.failed = true;
        floor << first;
        pages.navigation->popViewController(false);
        pages.settle();
        const double us = pages.appendPage(deep);
        if (us == 0)
            row.failed = true;
        ours << us;
    }
    row.ours = GoalReport::median(ours);
    row.floor = GoalReport::median(floor);
    row.note = QStringLiteral("pages %1 to %2 of 30 rows against a fresh list's second; "
                              "medians of %3 pairs")
                   .arg(deepPage)
                   .arg(deepPage + pairs - 1)
                   .arg(pairs);
    pages.TearDown();
    return { row };
}

const int registered = GoalReport::add("8 trips list", measureTripPages);
} // namespace
