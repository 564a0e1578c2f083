/*
 * Shows the tourism programme of a trip on screen and checks its rows in English and Arabic, the
 * tick boxes and the map button. The fixture swaps the process-wide URL handler for one that
 * collects addresses, so a tap on the map button leaves a URL to inspect instead of opening it.
 * Reloads are queued, so each one is followed by a wait before cells are read.
 */
#include "trips/TripProgramView.h"
#include "app/core/UrlOpener.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/trips/TripTestSupport.h"

#include <QTest>
#include <QUrlQuery>

namespace {
struct TripProgramViewTest : TripRecordTest {
    QList<QUrl> opened;
    void SetUp() override
    {
        TripRecordTest::SetUp();
        UrlOpener::setHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        UrlOpener::setHandler({});
        TripRecordTest::TearDown();
    }
    // The price 25.999 tells cutting from rounding: the row must read 25.99, not 26.00. The
    // description has no Arabic text on purpose.
    static TourismRouteModel place(std::optional<double> latitude, std::optional<double> longitude)
    {
        TourismRouteModel p;
        p.nameEN = QStringLiteral("Masmak Fortress");
        p.nameLT = QStringLiteral("قصر المصمك");
        p.descriptionEN = QStringLiteral("Clay fortress");
        p.price = 25.999;
        p.latitude = latitude;
        p.longitude = longitude;
        return p;
    }
};
} // namespace

TEST_F(TripProgramViewTest, RowsByDirectionAndTheMapButton)
{
    TripProgramView view;
    ASSERT_TRUE(showOnScreen(&view));
    view.places = { place(24.6312, 46.7133), place(24.6312, std::nullopt) };
    view.reloadOnMainQueue();
    ASSERT_TRUE(waitFor([&] { return view.cellAt(1); }));
    EXPECT_EQ(view.cellAt(0)->placeNameLabel->text(), QStringLiteral("Masmak Fortress"));
    EXPECT_EQ(view.cellAt(0)->placePriceLabel->text(), QStringLiteral("25.99 SAR"));
    EXPECT_TRUE(view.cellAt(0)->radioCheckBox->isVisibleTo(view.cellAt(0)));
    EXPECT_GT(view.tableView->height(), 1);

    // The place without a longitude is tapped first, so the single URL counted afterwards must
    // come from the complete one.
    ASSERT_TRUE(UserTaps::tap(view.cellAt(1)->mapButton));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(UserTaps::tap(view.cellAt(0)->mapButton));
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery query(opened.first());
    EXPECT_EQ(query.queryItemValue("daddr"), QStringLiteral("24.6312,46.7133"));
    EXPECT_EQ(query.queryItemValue("q", QUrl::FullyDecoded), QStringLiteral("Masmak Fortress"));

    // Selecting a row ticks its box; a second tap clears it.
    view.tableView->selectRow(0);
    EXPECT_TRUE(view.cellAt(0)->radioCheckBox->on());
    view.tableView->selectRow(0);
    EXPECT_FALSE(view.cellAt(0)->radioCheckBox->on());

    setLanguage(QStringLiteral("ar"));
    TourismRouteModel booked = place(24.6, 46.7);
    booked.isCheckBoxHidden = true;
    view.places = { booked };
    view.reloadOnMainQueue();
    // Two rows are still there from the first load, so waiting for cell 0 would succeed at once on
    // old content. A count of 1 proves the reload happened.
    ASSERT_TRUE(waitFor([&] { return view.tableView->rowCount() == 1; }));
    EXPECT_EQ(view.cellAt(0)->placeNameLabel->text(), QStringLiteral("قصر المصمك"));
    EXPECT_TRUE(view.cellAt(0)->placeDescLabel->text().isEmpty()); // no Arabic text, no fallback
    EXPECT_FALSE(view.cellAt(0)->radioCheckBox->isVisibleTo(view.cellAt(0)));
}
