#include "carpool/ReviewTripDetailsVC.h"
#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "tests/carpool/RouteSearchFixture.h"
#include "trips/TripBillView.h"
#include "trips/TripCarView.h"
#include "trips/TripInfoView.h"
#include "ui/DonePopupVC.h"
#include "ui/PriceView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

struct ReviewTripDetailsVCTest : RouteSearchFixture {
    void SetUp() override
    {
        RouteSearchFixture::SetUp();
        storeSession(2, UserType::captain);
    }

    // The record the creation form hands over: tomorrow's Olaya to Al Hamra in the sedan.
    static TripDetailsCodableModel record()
    {
        const QString start = QDateTime::currentDateTimeUtc().addDays(1).toString(
            QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        return TripDetailsCodableModel::fromJson(
            QJsonObject { { "FromCaption", "Olaya" }, { "ToCaption", "Al Hamra" },
                { "FromLatitude", olaya.coordinate.latitude() },
                { "FromLongitude", olaya.coordinate.longitude() },
                { "ToLatitude", hamra.coordinate.latitude() },
                { "ToLongitude", hamra.coordinate.longitude() }, { "StartDateTime", start },
                { "AvailableSeat", 3 }, { "Description", "No smoking" },
                { "TripCar",
                    QJsonObject { { "CarId", 12 }, { "CarCategoryName", "Economy" },
                        { "CarModelName", "Camry" }, { "CarColorName", "White" },
                        { "CarPlateNumber", "ABC 1234" } } },
                { "TripCostCalculatorResponse",
                    QJsonObject { { "RealCost", 12.5 }, { "ExpectedDistance", 950.0 } } } })
            .value_or(TripDetailsCodableModel {});
    }

    static QStringList rowTexts(TripBillView* bill)
    {
        QStringList texts;
        for (QLabel* label : bill->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        return texts;
    }
};

TEST_F(ReviewTripDetailsVCTest, CardRowsAndCarShowTheRecord)
{
    auto* review = new ReviewTripDetailsVC(record());
    showPushed(review);
    EXPECT_EQ(review->tripInfoView->pickupCaptionLabel->text(), "Olaya");
    EXPECT_EQ(review->tripInfoView->carNameLabel->text(), "Economy");
    EXPECT_TRUE(review->tripInfoView->tripIdLabel->text().isEmpty());
    EXPECT_TRUE(review->tripInfoView->tripPriceLabel->text().contains("12.50"));
    EXPECT_FALSE(review->tripInfoView->tripStatusImageView->isVisible());
    EXPECT_EQ(review->tripCarView->carTypeAndPlateNumberLabel->text(), "Camry White - ABC 1234");
    EXPECT_EQ(review->tripDescLabel->text(), "No smoking");
    const QStringList rows = rowTexts(review->tripBillView);
    for (const char* shown : { "12.50", "37.50", "3 " })
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& t) {
            return t.startsWith(QString::fromLatin1(shown));
        })) << shown;

    // No id, car or cost: blanks and zero.
    auto* bare = new ReviewTripDetailsVC(TripDetailsCodableModel {});
    navigation->pushViewController(bare, false);
    settle();
    EXPECT_TRUE(bare->tripInfoView->carNameLabel->text().isEmpty());
    EXPECT_TRUE(bare->tripCarView->carTypeAndPlateNumberLabel->text().isEmpty());
    EXPECT_TRUE(bare->tripInfoView->tripPriceLabel->text().contains("0.00"));
    EXPECT_TRUE(bare->tripInfoView->DateLabel->text().isEmpty());
}

TEST_F(ReviewTripDetailsVCTest, ConfirmPublishesOnceThenBackLeavesTheRoot)
{
    QObject observer;
    int refreshed = 0;
    NotificationCenter::shared().addObserver(&observer,
        AppNotificationNames::refreshTripsForDriverNotification,
        [&refreshed](const Notification&) { ++refreshed; });
    auto* review = new ReviewTripDetailsVC(record());
    showPushed(review);
    QTest::mouseClick(review->reserveButton, Qt::LeftButton);
    QTest::mouseClick(review->reserveButton, Qt::LeftButton);
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<DonePopupVC*>(review->presentedViewController()); }));
    const QList<QJsonObject> sent = bodies(QStringLiteral("/api/AddTrip"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("SeatCount"), 3);
    EXPECT_EQ(sent.first().value("CarId"), 12);
    EXPECT_FALSE(sent.first().contains("ExpectedCost"));
    EXPECT_EQ(refreshed, 1);
    auto* done = qobject_cast<DonePopupVC*>(review->presentedViewController());
    EXPECT_EQ(done->type, DoneTypes::carpooling_trip_created_done);
    QTest::mouseClick(done->backButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

} // namespace
