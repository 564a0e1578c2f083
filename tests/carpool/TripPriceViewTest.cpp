/*
 * Checks that a new TripPriceView has its five rows, each titled with the right localized text.
 */
#include "carpool/TripPriceView.h"
#include "tests/support/QtPrinters.h"
#include "ui/Localization.h"
#include "ui/PriceView.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(TripPriceView, FiveTitledRowsInOrder)
{
    TripPriceView view;
    QStringList titles;
    // The order here must match that of the expected titles below.
    for (PriceView* row : { view.seatTotalCostView.data(), view.expectedSeatCostView.data(),
             view.seatsNumberView.data(), view.SeatsNumberInBackView.data(),
             view.expectedDistanceView.data() }) {
        ASSERT_TRUE(row);
        titles << row->titleLabel->text();
    }
    EXPECT_EQ(titles,
        (QStringList { L("seat_total_price"), L("seat_expected_price"), L("seats_number"),
            L("seats_number_in_back"), L("expected_distance") }));
    // A second view, given an explicit null parent, must start with the same title and value as
    // the first.
    TripPriceView another(nullptr);
    EXPECT_EQ(another.seatsNumberView->titleLabel->text(), titles.at(2));
    EXPECT_EQ(
        view.seatsNumberView->valueLabel->text(), another.seatsNumberView->valueLabel->text());
}
