/*
 * Checks the cards of a trip screen one at a time: a test builds the view directly, configures it
 * and compares its label texts, its laid-out rows or its painted pixels. The English table and
 * left-to-right layout that TripRecordTest sets up are what the expected strings and tap positions
 * rely on. The route, emergency and captain cards are put on screen before their lines are tapped,
 * and their callbacks append to a local list, so that which one ran and in what order can both be
 * compared.
 */
#include "rides/core/DriverInstructions.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/trips/TripTestSupport.h"
#include "trips/CaptainView.h"
#include "trips/EmergencyView.h"
#include "trips/RateViewWithTitle.h"
#include "trips/TripBillView.h"
#include "trips/TripCodeView.h"
#include "trips/TripInstructionView.h"
#include "trips/TripRouteView.h"

#include <QTest>

namespace {
struct TripSectionViews : TripRecordTest { };

// What the bill stack holds, in order: the row titles, "-" for the dashed line.
QStringList stack(const TripBillView& view)
{
    QStringList out;
    // Layout order is what the tests compare, so the items are walked by index. Each one has to be
    // a widget, since widget() is null for a spacer or a nested layout.
    for (int i = 0; i < view.billInfoStackView->count(); ++i) {
        QWidget* w = view.billInfoStackView->itemAt(i)->widget();
        // The line is told apart by its object name first, because it is not expected to hold the
        // two labels looked up below.
        if (w->objectName() == u"dashedLine")
            out << "-";
        else
            out << w->findChild<QLabel*>("titleLabel")->text() + u'='
                    + w->findChild<QLabel*>("valueLabel")->text();
    }
    return out;
}
} // namespace

TEST_F(TripSectionViews, BillRowsWithAndWithoutTheDashedLine)
{
    TripBillView bill;
    EXPECT_EQ(bill.titleLabel->text(), QStringLiteral("Payment details"));
    // The measure decides the ending: "Cash" gets an empty unit and so ends in a space, "2 "
    // becomes "2 seats" with a single space, and "40.00" gains the currency.
    const QList<PriceModel> rows { { "payment_type", "Cash", MeasureType::noMeasure },
        { "seats_number", "2 ", MeasureType::seats },
        { "total_price_for_passenger", "40.00", MeasureType::price } };
    bill.configure(rows, true);
    EXPECT_EQ(stack(bill),
        (QStringList { "Payment type=Cash ", "Seats=2 seats", "-", "Total=40.00 SAR" }));
    // Configuring again replaces the rows: three are left, not the four from before plus three
    // more.
    bill.configure(rows, false);
    EXPECT_EQ(stack(bill).size(), 3);
    // A single row has nothing above it to be divided from, so it gets no line even when one is
    // asked for.
    bill.configure(rows.mid(0, 1), true);
    EXPECT_EQ(stack(bill), QStringList { "Payment type=Cash " });
    bill.configure({}, true);
    EXPECT_TRUE(stack(bill).isEmpty());
}

TEST_F(TripSectionViews, TappableLinesRunTheirCurrentCallback)
{
    TripRouteView route;
    ASSERT_TRUE(showOnScreen(&route));
    EmergencyView emergency;
    ASSERT_TRUE(showOnScreen(&emergency));
    QStringList taps;
    ASSERT_TRUE(UserTaps::tap(route.routeLabel)); // the default does nothing
    route.didTapOnRoute = [&] { taps << "first"; };
    // Replaces the callback before the tap, so "first" must not show up. The label has to look up
    // the callback when tapped, not keep the one it was built with.
    route.didTapOnRoute = [&] { taps << "route"; };
    emergency.didTapOnCall = [&] { taps << "call"; };
    ASSERT_TRUE(UserTaps::tap(route.routeLabel));
    ASSERT_TRUE(UserTaps::tap(emergency.emergencyLabel));
    EXPECT_EQ(taps, (QStringList { "route", "call" }));
    EXPECT_EQ(route.titleLabel->text(), QStringLiteral("Trip route"));
    EXPECT_EQ(emergency.emergencyLabel->text(), QStringLiteral("Call emergency (911)"));
    TripCodeView code;
    EXPECT_TRUE(code.tripCodeLabel->text().isEmpty());
}

TEST_F(TripSectionViews, TaxInvoiceStatusTexts)
{
    const QStringList expected { "Pending", "Under processing", "Completed", "Rejected",
        "Rejected" };
    // Paired with the texts by index. 7 stands for a code outside 0 to 3 and reads the same as 3.
    const QList<qint64> codes { 0, 1, 2, 3, 7 };
    for (int i = 0; i < codes.size(); ++i)
        EXPECT_EQ(taxInvoiceStatusText(codes[i]), expected[i]) << codes[i];
}

TEST_F(TripSectionViews, PersonTextsAndCaptainTaps)
{
    PersonView person;
    EXPECT_TRUE(person.passengerNameLabel->text().isEmpty());
    EXPECT_TRUE(person.totalRateLabel->text().isEmpty());
    // No rating and 0.0 read alike, a whole number keeps one decimal, and 13/3 is shown in full
    // instead of being rounded.
    const struct {
        std::optional<double> rate;
        const char* shown;
    } rates[] = { { std::nullopt, "No rating yet" }, { 0.0, "No rating yet" }, { 4.0, "4.0" },
        { 4.5, "4.5" }, { 5, "5.0" }, { 13.0 / 3, "4.333333333333333" } };
    for (const auto& r : rates) {
        person.configure(std::nullopt, QStringLiteral("Sara"), r.rate, 0);
        EXPECT_EQ(person.totalRateLabel->text(), QString::fromLatin1(r.shown));
    }
    EXPECT_EQ(person.tripsCountLabel->text(), QStringLiteral("0 trips"));
    // The same view still holds "Sara" and "0 trips" here, so missing values must clear the
    // labels. A count of zero is shown; an absent one is blank.
    person.configure(std::nullopt, std::nullopt, 4.5, std::nullopt);
    EXPECT_TRUE(person.tripsCountLabel->text().isEmpty());
    EXPECT_TRUE(person.passengerNameLabel->text().isEmpty());

    auto captain = std::make_unique<CaptainView>();
    ASSERT_TRUE(showOnScreen(captain.get()));
    QStringList taps;
    ASSERT_TRUE(UserTaps::tap(captain->personView->callButton));
    captain->onCallDriver = [&] { taps << "call"; };
    captain->onMessageDriver = [&] { taps << "chat"; };
    ASSERT_TRUE(UserTaps::tap(captain->personView->callButton));
    ASSERT_TRUE(UserTaps::tap(captain->personView->chatButton));
    EXPECT_EQ(taps, (QStringList { "call", "chat" }));
    EXPECT_EQ(captain->titleLabel->text(), QStringLiteral("Captain"));
    // The person block outliving its card does nothing.
    PersonView* orphan = captain->personView;
    // Detached first, because a parent widget deletes its children and the pointer would dangle
    // after the reset.
    orphan->setParent(nullptr);
    captain.reset();
    orphan->callDriver();
    EXPECT_EQ(taps.size(), 2);
    delete orphan;
}

TEST_F(TripSectionViews, PreferenceIconsActiveGreenPlainOtherwise)
{
    TripInstructionView view;
    view.resize(390, 200);
    DriverInstructions instructions;
    instructions.likePets = true;
    view.setPreferences(instructions.userPreferences());
    ASSERT_TRUE(waitFor([&] { return view.cells().size() == 8; }));
    const QImage active = view.cells()[0]->preferenceImageView->pixmap().toImage();
    const QImage plain = view.cells()[1]->preferenceImageView->pixmap().toImage();
    // rgb() leaves the alpha out, so it is tested separately and faint edge pixels don't count.
    // One matching pixel is enough.
    const auto hasColour = [](const QImage& image, const QColor& colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 200 && c.rgb() == colour.rgb())
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(hasColour(active, TripInstructionView::activeColour()));
    EXPECT_FALSE(hasColour(plain, TripInstructionView::activeColour()));
    EXPECT_EQ(view.cells()[0]->width(), 390 / 8);
    // At 200 wide a fresh calculation would give 25. Emptying the view first makes the cells be
    // built anew, and they must still be 48 wide (390 / 8 in whole numbers).
    view.resize(200, 200);
    view.setPreferences({});
    ASSERT_TRUE(waitFor([&] { return view.cells().isEmpty(); }));
    view.setPreferences(instructions.userPreferences());
    ASSERT_TRUE(waitFor([&] { return view.cells().size() == 8; }));
    EXPECT_EQ(view.cells()[0]->width(), 390 / 8); // the first width holds
}

TEST_F(TripSectionViews, StarRowsShowTheirRatingAndTakeWholeStarTaps)
{
    RateViewWithTitle row;
    EXPECT_EQ(row.rateView->starSize, 24);
    EXPECT_EQ(row.rateView->rating(), 0);
    // Ratings are capped at five stars.
    row.rateView->setRating(7);
    EXPECT_EQ(row.rateView->rating(), 5);

    TripStarsView stars;
    stars.resize(stars.sizeHint());
    ASSERT_TRUE(UserTaps::tapAt(&stars, QPoint(stars.starSize * 3 + 10, 5)));
    EXPECT_EQ(stars.rating(), 0); // not editable
    stars.editable = true;
    // Three strides of star plus margin, then 5 pixels, falls inside the fourth star.
    ASSERT_TRUE(UserTaps::tapAt(&stars, QPoint((stars.starSize + stars.starMargin) * 3 + 5, 5)));
    EXPECT_EQ(stars.rating(), 4);
    // Mirrored, the first star is at the right, so the left edge now belongs to the fifth.
    stars.setLayoutDirection(Qt::RightToLeft);
    ASSERT_TRUE(UserTaps::tapAt(&stars, QPoint(5, 5)));
    EXPECT_EQ(stars.rating(), 5);
}
