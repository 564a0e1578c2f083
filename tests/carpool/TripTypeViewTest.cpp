/*
 * Checks the trip type card and the buttons of the alert cell. The card's texts depend on the
 * translation hooks and the current language, both shared by the process, so its test installs its
 * own and puts them back step by step. Setting tripType is followed by configure(), which fills or
 * clears the labels. The cell test taps the real buttons and reads from a listener what reached
 * the delegate.
 */
#include "carpool/TripTypeView.h"
#include "carpool/TripAlertTableViewCell.h"
#include "carpool/TripAlertTableViewCellDelegate.h"
#include "net/NetHooks.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/Localization.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Turns each callback into a line of text, so one list shows which calls came, in what order and
// with what data. The final number of a delete line is 1 when a cell was passed, as in "delete 7
// 1".
class AlertListener : public QObject, public TripAlertTableViewCellDelegate {
public:
    QStringList heard;
    void didTapSearchTrip(const TripAlertsModel& alert) override
    {
        heard << "search " + alert.sourceCity.value_or("?");
    }
    void didTapDeleteAlert(const TripAlertsModel& alert, TripAlertTableViewCell* cell) override
    {
        heard << QStringLiteral("delete %1 %2").arg(alert.id.value_or(0)).arg(cell != nullptr);
    }
};

} // namespace

TEST(TripTypeView, FillsAndClears)
{
    NetHooks saved = NetHooks::current();
    // Edits a copy so that the saved hooks can be installed again at the end.
    NetHooks hooks = saved;
    hooks.translate = [](const QString& key) { return L(key); };
    hooks.translateCount = [](const QString& key, qint64 n) { return Lplural(key, n); };
    NetHooks::install(hooks);

    TripTypeView view;
    PrebookTripModel trip;
    trip.realCost = 150;
    view.tripType = PrebookingTripTypeEnum::prebooking(trip);
    view.configure();
    EXPECT_EQ(view.titleLabel->text(), L("personal_trip"));
    EXPECT_EQ(view.seatsLabel->text(), L("full_car"));
    EXPECT_EQ(view.carpoolingHintLabel->text(), L("number_of_seats"));
    EXPECT_TRUE(view.priceLabel->text().contains("150.00"));
    EXPECT_EQ(view.imageName(), QStringLiteral("prebooking_option"));

    // Without a summary the count is taken as 0, and the numeral is shown next to the plural
    // wording for 0.
    view.tripType = PrebookingTripTypeEnum::carpooling();
    view.configure();
    EXPECT_EQ(view.carpoolingHintLabel->text(), Lplural(QStringLiteral("available_trips"), 0));
    EXPECT_EQ(view.seatsLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(view.imageName(), QStringLiteral("carpooling_option"));

    // Arabic spells one and two in the words: the numeral beside them would say it twice.
    L102Language::setAppleLanguage(QStringLiteral("ar"));
    L102Localizer::applyLayoutDirection();
    struct Case {
        int count;
        const char* numeral;
        const char* words;
    };
    // For 1 and 2 the numeral label is empty because the words already carry the number; 5 needs
    // the numeral, written in Arabic digits.
    for (const Case& c : { Case { 1, "", "رحلة واحدة متاحة" }, Case { 2, "", "رحلتان متاحتان" },
             Case { 5, "٥", "رحلات متاحة" } }) {
        CarPoolingSearchResponse found;
        found.tripsCount = c.count;
        view.tripType = PrebookingTripTypeEnum::carpooling(found);
        view.configure();
        EXPECT_EQ(view.seatsLabel->text(), QString::fromUtf8(c.numeral)) << c.count;
        EXPECT_EQ(view.carpoolingHintLabel->text(), QString::fromUtf8(c.words)) << c.count;
    }
    // Language and layout direction outlive this test, so both are set back to English.
    L102Language::setAppleLanguage(QStringLiteral("en"));
    L102Localizer::applyLayoutDirection();

    // With no trip type, configure() must wipe what the last card left behind, including the
    // picture.
    view.tripType.reset();
    view.configure();
    for (QLabel* label : { view.titleLabel.data(), view.priceLabel.data(), view.seatsLabel.data(),
             view.carpoolingHintLabel.data() })
        EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(view.carTypeImageView->pixmap().isNull());
    NetHooks::install(saved);
}

TEST(TripAlertTableViewCell, ButtonsNeedDataAndADelegate)
{
    // Declared before the cell that points to it, so it is destroyed after the cell.
    AlertListener listener;
    TripAlertTableViewCell cell;
    ASSERT_TRUE(showOnScreen(&cell));
    // The first tap has no delegate and the second has a delegate but no data; neither may be
    // reported.
    ASSERT_TRUE(UserTaps::tap(cell.searchButton));
    cell.delegate = &listener;
    ASSERT_TRUE(UserTaps::tap(cell.deleteButton));
    EXPECT_TRUE(listener.heard.isEmpty()) << "no data yet";
    TripAlertsModel alert;
    alert.id = 7;
    alert.sourceCity = QStringLiteral("Riyadh");
    cell.cellData = alert;
    ASSERT_TRUE(UserTaps::tap(cell.searchButton));
    ASSERT_TRUE(UserTaps::tap(cell.deleteButton));
    EXPECT_EQ(listener.heard, (QStringList { "search Riyadh", "delete 7 1" }));
    // The data is still there, so this shows that a missing delegate alone keeps a tap silent: the
    // count stays at 2.
    cell.delegate = nullptr;
    ASSERT_TRUE(UserTaps::tap(cell.searchButton));
    EXPECT_EQ(listener.heard.size(), 2);
}
