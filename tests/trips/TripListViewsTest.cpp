/*
 * Checks the views that show trips and their passengers, fed with records built by hand instead of
 * server replies. The passengers list is driven by setting its trip and queuing a reload, after
 * which its cells are read or tapped. Other tests cover the status ribbon's placement and colour
 * and the room that long Arabic addresses get. The user type is set before a list is filled,
 * because the row buttons depend on it.
 */
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/trips/TripTestSupport.h"
#include "trips/PassengerTripTableViewCell.h"
#include "trips/PassengersView.h"
#include "trips/TripBillView.h"
#include "trips/TripCarView.h"
#include "trips/TripInfoView.h"
#include "trips/TripStatusBadge.h"
#include "ui/AppFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QTest>

namespace {
struct TripListViews : TripRecordTest { };

// The id follows from the status, 41 for status 1 and 45 for status 5, so two reservations of the
// same status share an id. The default for rated leaves the value unknown, which the button rule
// treats as not rated.
ReservationForDrivers reservation(qint64 status, std::optional<bool> rated = std::nullopt)
{
    ReservationForDrivers r;
    r.id = 40 + status;
    r.statusId = status;
    r.ratedByDriver = rated;
    r.passengerName = QStringLiteral("Sara");
    r.totalRate = 4.5;
    r.seatCount = 2;
    r.seatsCost = 40;
    return r;
}

// Everything else in the record stays unset, so the views also have to cope with a trip that has
// little more than a status.
TripDetailsCodableModel tripWith(qint64 status, const QList<ReservationForDrivers>& reservations)
{
    TripDetailsCodableModel trip;
    trip.tripStatusId = status;
    trip.reservationForDrivers = reservations;
    return trip;
}

// The shown buttons of a row: a(ccept) r(eject) R(ate) c(all) h (chat).
QString buttons(const PassengerTableViewCell* cell)
{
    QString out;
    const QList<std::pair<QPushButton*, char>> all { { cell->acceptButton, 'a' },
        { cell->rejectButton, 'r' }, { cell->rateButton, 'R' }, { cell->callButton, 'c' },
        { cell->chatButton, 'h' } };
    for (const auto& [button, letter] : all)
        if (!button->isHidden())
            out += QLatin1Char(letter);
    return out;
}
} // namespace

// Buttons depend on the trip's and the reservation's status together. A pending reservation offers
// accept and reject only while the trip is pending, and an accepted one offers call and chat on a
// started trip but not on a finished one. Status 9 behaves like a pending reservation, and
// passenger mode shows none.
TEST_F(TripListViews, PassengerRowButtonsByRule)
{
    const struct {
        const char* what;
        std::optional<UserType> mode;
        qint64 tripStatus;
        ReservationForDrivers reservation;
        const char* shown;
    } table[] = {
        { "pending on a pending trip", UserType::captain, 1, reservation(1), "ar" },
        { "pending on a started trip", UserType::captain, 2, reservation(1), "" },
        { "accepted on a started trip", UserType::captain, 2, reservation(2), "ch" },
        { "accepted on a finished trip", UserType::captain, 3, reservation(2), "" },
        { "finished, not rated", UserType::captain, 3, reservation(5), "R" },
        { "finished and rated", UserType::captain, 3, reservation(5, true), "" },
        { "status 9 on a pending trip", UserType::captain, 1, reservation(9), "ar" },
        { "passenger mode", UserType::passenger, 1, reservation(1), "" },
        { "passenger mode, accepted", UserType::passenger, 2, reservation(2), "" },
    };
    for (const auto& row : table) {
        setMode(row.mode);
        PassengersView view;
        view.trip = tripWith(row.tripStatus, { row.reservation });
        view.reloadOnMainQueue();
        // The reload is queued for the main loop, so the cell does not exist right after the call.
        // The wait also keeps the next line from using a null cell.
        ASSERT_TRUE(waitFor([&] { return view.cellAt(0); })) << row.what;
        EXPECT_EQ(buttons(view.cellAt(0)), QString::fromLatin1(row.shown)) << row.what;
    }
}

TEST_F(TripListViews, PassengersListTextsTapsAndEmptyState)
{
    setMode(UserType::captain);
    PassengersView view;
    ASSERT_TRUE(showOnScreen(&view));
    // Even with no trip set, the table keeps a fixed height, which it returns to when the trip is
    // removed at the end.
    EXPECT_EQ(view.tableView->height(), PassengersView::emptyHeight);
    EXPECT_EQ(view.tableView->rowCount(), 0);

    // A rate of 0 and a missing trip count are the two fallbacks: the first reads "No rating yet"
    // instead of "0.0", the second counts as 0 trips.
    ReservationForDrivers second = reservation(1);
    second.totalRate = 0;
    second.totalCount.reset();
    view.trip = tripWith(1, { reservation(1), second });
    view.reloadOnMainQueue();
    ASSERT_TRUE(waitFor([&] { return view.tableView->rowCount() == 2; }));
    EXPECT_EQ(view.cellAt(0)->totalRateLabel->text(), QStringLiteral("4.5"));
    EXPECT_EQ(view.cellAt(1)->totalRateLabel->text(), QStringLiteral("No rating yet"));
    EXPECT_EQ(view.cellAt(1)->tripsCountLabel->text(), QStringLiteral("0 trips"));
    EXPECT_NE(view.tableView->height(), PassengersView::emptyHeight);
    // Seat count on a carpool trip, and the captain's rows have no coupon.
    const auto* bill = view.cellAt(0)->findChild<TripBillView*>();
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->billInfoStackView->count(), 5); // status, seats, payment, line, total

    QList<std::pair<int, DriverActionOnPassenger>> taps;
    view.didTapOnCellWithAction = [&](int row, DriverActionOnPassenger action) {
        taps.append({ row, action });
    };
    ASSERT_TRUE(showOnScreen(&view)); // grown with its rows
    // The lower row is tapped first, so a handler that reported taps by their order instead of by
    // row would fail.
    ASSERT_TRUE(UserTaps::tap(view.cellAt(1)->acceptButton));
    ASSERT_TRUE(UserTaps::tap(view.cellAt(0)->rejectButton));
    ASSERT_EQ(taps.size(), 2);
    EXPECT_EQ(taps[0], std::pair(1, DriverActionOnPassenger::accept));
    EXPECT_EQ(taps[1], std::pair(0, DriverActionOnPassenger::reject));
    // The trip was replaced by a shorter one before the reload: the old row is ignored.
    view.trip = tripWith(1, { reservation(1) });
    // The second cell is still on screen because no reload was asked for. Its index 1 is past the
    // end of the new one-row list, so the tap must not be reported.
    ASSERT_TRUE(UserTaps::tap(view.cellAt(1)->acceptButton));
    EXPECT_EQ(taps.size(), 2);

    view.trip.reset();
    view.reloadOnMainQueue();
    ASSERT_TRUE(waitFor([&] { return view.tableView->rowCount() == 0; }));
    EXPECT_EQ(view.tableView->height(), PassengersView::emptyHeight);
}

TEST_F(TripListViews, StatusBadgeByDirection)
{
    TripInfoView info;
    // A title of nothing but white space counts as no status and hides the ribbon; the next title
    // has spaces around it and still shows it.
    info.setStatus(QStringLiteral("  \n "), QStringLiteral("#3DA0D8"));
    EXPECT_TRUE(info.tripStatusImageView->isHidden());
    info.setStatus(QStringLiteral(" Pending "), QStringLiteral("#3DA0D8"));
    EXPECT_FALSE(info.tripStatusImageView->isHidden());
    EXPECT_FALSE(info.tripStatusImageView->pixmap().isNull());

    const QSizeF size(120, 120);
    // For a width of 120 the ribbon sits at 120 / 1.7, about 70.6, from left to right and at 120 /
    // 2.8, about 42.9, from right to left, and its turn changes sign.
    const auto ltr = TripStatusBadge::placement(size, Qt::LeftToRight);
    EXPECT_DOUBLE_EQ(ltr.x, 120 / 1.7);
    EXPECT_DOUBLE_EQ(ltr.y, 40);
    EXPECT_EQ(ltr.degrees, 45);
    const auto rtl = TripStatusBadge::placement(size, Qt::RightToLeft);
    EXPECT_DOUBLE_EQ(rtl.x, 120 / 2.8);
    EXPECT_EQ(rtl.degrees, -45);
    EXPECT_EQ(TripStatusBadge::imageName(Qt::RightToLeft), QStringLiteral("status_ar"));
    EXPECT_EQ(TripStatusBadge::imageName(Qt::LeftToRight), QStringLiteral("status_en"));

    // A malformed colour tints black: the ribbon keeps dark pixels besides the white text.
    const QImage badge
        = TripStatusBadge::render(QStringLiteral("X"), QStringLiteral("#12"))->toImage();
    bool black = false;
    // The alpha test is needed because rgb() leaves transparency out: a fully transparent pixel
    // with zero colour would otherwise pass as black. Both loops stop at the first match.
    for (int y = 0; y < badge.height() && !black; ++y)
        for (int x = 0; x < badge.width() && !black; ++x)
            black = badge.pixelColor(x, y).alpha() == 255
                && badge.pixelColor(x, y).rgb() == qRgb(0, 0, 0);
    EXPECT_TRUE(black);

    TripCarView car;
    // A car view without data already has its caption, while the value labels stay empty.
    EXPECT_EQ(car.titleLabel->text(), QStringLiteral("Car"));
    EXPECT_TRUE(car.carNameLabel->text().isEmpty());
    EXPECT_TRUE(info.tripIdLabel->text().isEmpty());
}

TEST_F(TripListViews, AGeocodedArabicAddressIsNotCutOnTheCardOrTheRow)
{
    // The map's addresses come in Arabic, whose lines stand taller than Latin ones.
    const QString address
        = QStringLiteral("العليا, الرياض، منطقة الرياض، المملكة العربية السعودية");

    // The trip card gives each address its two lines whole.
    TripInfoView info;
    info.pickupCaptionLabel->setText(address);
    info.dropOffCaptionLabel->setText(address);
    info.resize(358, 400);
    info.show();
    // Resized a second time because wrapped labels need a height that depends on the width. The
    // first size sets the width of 358, this one gives the height the layout asks for.
    info.resize(358, info.sizeHint().height());
    // Layouts are applied through events, so the label geometry is not final before this.
    QApplication::processEvents();
    for (QLabel* caption : { info.pickupCaptionLabel, info.dropOffCaptionLabel }) {
        // heightForWidth is what the wrapped text needs at the label's present width; a smaller
        // height would cut its last line.
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()))
            << "the address is cut at " << caption->height() << " px";
    }
    // QRect::bottom() is the last row inside the rectangle. A label at 0 with height 40 has bottom
    // 39, so a neighbour starting at 40 passes and an overlap of two pixels fails.
    EXPECT_LE(
        info.pickupCaptionLabel->geometry().bottom(), info.dropOffCaptionLabel->geometry().top());

    // The row keeps one whole line each, ended with "…", one under the other.
    PassengerTripTableViewCell row;
    row.pickupCaptionLabel->setText(address);
    row.dropOffCaptionLabel->setText(address);
    row.resize(390, PassengerTripTableViewCell::rowHeight);
    row.show();
    QApplication::processEvents();
    // Measures with the last family of the list in place of the label's first choice, since an
    // Arabic line may be drawn in a taller font than the one the label names.
    QFont arabic = row.pickupCaptionLabel->font();
    arabic.setFamilies({ AppFont::families(AppFont::Family::somar).last() });
    for (QLabel* caption : { row.pickupCaptionLabel, row.dropOffCaptionLabel })
        EXPECT_GE(caption->height(), QFontMetrics(arabic).lineSpacing());
    EXPECT_LE(
        row.pickupCaptionLabel->geometry().bottom(), row.dropOffCaptionLabel->geometry().top());
    // Shortening may only affect what is drawn. Writing the cut text into the label would lose the
    // rest of the address.
    EXPECT_EQ(row.pickupCaptionLabel->text(), address) << "the whole address stays readable";
}
