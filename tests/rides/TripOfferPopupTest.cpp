/*
 * Checks that the offer popup shows one row picked by the offer's status, and that taps in a row
 * come back through the popup to its delegate. The first test walks a table of offers, builds a
 * fresh popup for each and identifies the row by its class. The second taps the real buttons and
 * compares what Outcome heard, in order. In both, the offer is set before view() and row() is read
 * after it.
 */
#include "prebook/core/TripOfferPopupVCDelegate.h"
#include "rides/DriverInfoTableViewCell.h"
#include "rides/NoResultTableViewCell.h"
#include "rides/SearchDriverTableViewCell.h"
#include "rides/TripOfferPopupVC.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct Outcome : QObject, TripOfferPopupVCDelegate {
    QStringList heard;
    void tripOfferPopupDidFinish(bool track, const std::optional<OfferTripModel>& offer) override
    {
        // An offer without an id is written as -1 and a missing offer as "none", so the two can be
        // told apart in the list.
        heard << QStringLiteral("finish %1 %2")
                     .arg(track ? "track" : "trips")
                     .arg(offer ? QString::number(offer->id.value_or(-1)) : QStringLiteral("none"));
    }
    void tripOfferPopupDidTapBack() override { heard << QStringLiteral("back"); }
};

std::optional<OfferTripModel> offerWith(std::optional<qint64> status, bool withReservation)
{
    OfferTripModel offer;
    offer.id = 77;
    offer.offerTripStatusId = status;
    offer.driverCurrentLongitude = 46.69;
    // Without a reservation the offer still has its id and status but names no driver, which gives
    // the accepted case its empty name.
    if (withReservation) {
        PassengerAddReservationModel r;
        r.driverName = QStringLiteral("Majed Al-Shehri");
        offer.reservation = r;
    }
    return offer;
}

TEST(TripOfferPopupVC, OneRowChosenByTheOffersStatus)
{
    TestDefaults defaults;
    enum Row { searching, captain, empty, noCaptain };
    // No offer, status 1 and the unknown 7 share the searching row; 2 gives the captain row with
    // or without a reservation, 3 the plain row and 4 the no-result one.
    const struct {
        const char* what;
        std::optional<OfferTripModel> offer;
        Row row;
        const char* name;
    } cases[] = {
        { "no offer", std::nullopt, searching, "" },
        { "pending", offerWith(1, false), searching, "" },
        { "accepted, no reservation", offerWith(2, false), captain, "" },
        { "accepted", offerWith(2, true), captain, "Majed Al-Shehri" },
        { "cancelled", offerWith(3, false), empty, "" },
        { "not found", offerWith(4, false), noCaptain, "" },
        { "unknown status", offerWith(7, false), searching, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TripOfferPopupVC popup;
        popup.offer = c.offer;
        popup.resize(390, 844);
        popup.view();
        popup.show();
        QWidget* row = popup.row();
        ASSERT_TRUE(row);
        // The row may get its final height only after layout has run, so the check waits for it to
        // fill the viewport.
        ASSERT_TRUE(
            waitFor([&] { return row->height() == popup.tableView->viewport()->height(); }));
        EXPECT_EQ(row->height(), popup.tableView->viewport()->height());
        switch (c.row) {
        case searching: {
            auto* cell = qobject_cast<SearchDriverTableViewCell*>(row);
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->activityIndicator->isAnimating());
            // This holds for status 7 too: an unfamiliar status counts as a search still going on.
            EXPECT_EQ(popup.offerRequestStaus, OfferRequestStatus::pending);
            break;
        }
        case captain: {
            auto* cell = qobject_cast<DriverInfoTableViewCell*>(row);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->driverNameLabel->text(), QString::fromUtf8(c.name));
            // No case here supplies a picture, yet the image must not be null even when the name
            // is empty.
            EXPECT_FALSE(cell->driverImageView->image().isNull());
            break;
        }
        case empty:
            EXPECT_FALSE(qobject_cast<SearchDriverTableViewCell*>(row));
            EXPECT_FALSE(qobject_cast<DriverInfoTableViewCell*>(row));
            EXPECT_FALSE(qobject_cast<NoResultTableViewCell*>(row));
            // A plain row that still says what happened, not a blank sheet.
            ASSERT_EQ(row->findChildren<QLabel*>().size(), 1);
            EXPECT_EQ(row->findChild<QLabel*>()->text(), L("trip_status_canceled"));
            break;
        case noCaptain:
            EXPECT_TRUE(qobject_cast<NoResultTableViewCell*>(row));
            break;
        }
    }
}

TEST(TripOfferPopupVC, RowsReportThroughThePopup)
{
    TestDefaults defaults;
    // Declared before both popups, the delegate is destroyed after them, and its one list keeps
    // the order of taps across the two.
    Outcome outcome;
    TripOfferPopupVC accepted;
    accepted.offer = offerWith(2, true);
    accepted.delegate = &outcome;
    accepted.view();
    accepted.show();
    auto* cell = qobject_cast<DriverInfoTableViewCell*>(accepted.row());
    ASSERT_TRUE(cell);
    ASSERT_TRUE(UserTaps::tap(cell->trackButton));
    ASSERT_TRUE(UserTaps::tap(cell->myTripsButton));

    TripOfferPopupVC none;
    none.offer = offerWith(4, false);
    none.delegate = &outcome;
    none.view();
    none.show();
    auto* back = qobject_cast<NoResultTableViewCell*>(none.row());
    ASSERT_TRUE(back);
    ASSERT_TRUE(UserTaps::tap(back->backButton));
    // The track button hands the offer on, hence 77; the trips button finishes without one, hence
    // "none".
    EXPECT_EQ(outcome.heard, (QStringList { "finish track 77", "finish trips none", "back" }));

    // Without a delegate nothing happens.
    none.delegate = nullptr;
    ASSERT_TRUE(UserTaps::tap(back->backButton));
    EXPECT_EQ(outcome.heard.size(), 3);
}

} // namespace
