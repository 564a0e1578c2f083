/*
 * Presents the fare picker popup over the home screen and reads back its rows, its labels and the
 * shared request model. Fares come from a test server, either scripted for one reply or from its
 * own default list. The model is filled before a popup exists, because the picker is built on it
 * and writes the chosen category and payment method back into it. A confirm travels from the
 * reserve button to the delegate, which the tests replace with a counter and then destroy.
 */
#include "cars/PickCarPopupVC.h"
#include "app/core/NumberText.h"
#include "cars/CarCategoryTableViewCell.h"
#include "cars/core/PickCarPopupPresenter.h"
#include "cars/core/PickCarPopupVCDelegate.h"
#include "tests/support/UserTaps.h"
#include "tests/support/shell/RideScreenFixture.h"
#include "ui/BannerQueue.h"
#include "ui/ViewStyle.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The ride request screen as the picker sees it.
class FakePickerHost : public QObject, public PickCarPopupVCDelegate {
public:
    int confirmed = 0;
    void didConfirmTrip(const std::shared_ptr<PreboookingRequestModel>&) override { ++confirmed; }
};

struct PickCarPopupVCTest : RideScreenFixture {
    static inline const QString faresPath = QStringLiteral("/api/GetPricingPlansWithEstimateCost");
    std::shared_ptr<PreboookingRequestModel> model
        = std::make_shared<PreboookingRequestModel>(TripTypes::privateTrip);
    // A QPointer turns null when the popup is deleted, so a test can check that the picker is
    // still there.
    QPointer<PickCarPopupVC> picker;

    void SetUp() override
    {
        RideScreenFixture::SetUp();
        storeSession(1, UserType::passenger);
        model->setLocation(olaya.coordinate, false, "Olaya");
        model->setLocation(malqa.coordinate, true, "Malqa");
        // Set by hand because no route is requested in these tests that could fill it.
        model->distance = 3;
    }

    // The expected count is the running total for the whole test, not for this call: a second open
    // in one test passes 2.
    void open(int expectedRequests = 1)
    {
        showWindow();
        picker = new PickCarPopupVC(model);
        home->present(picker, false);
        ASSERT_TRUE(waitFor([&] { return requestCount(faresPath) == expectedRequests; }));
        // A counted request does not mean its reply has been handled, so the rows need their own
        // wait. An empty fare list would never pass here, which is why the empty-list test
        // presents the popup itself.
        ASSERT_TRUE(waitFor([&] { return !picker->presenter->carCategories.isEmpty(); }));
        settle();
    }
};

TEST_F(PickCarPopupVCTest, RowsShowNamesByDirectionFaresAndTheDiscount)
{
    // Each fare leaves out other keys: the first has no discount flag, the second no NameLT, the
    // third neither a Name nor a cost.
    const QJsonArray fares {
        QJsonObject {
            { "Id", 1 }, { "Name", "Economy" }, { "NameLT", "اقتصادي" }, { "RealCost", 18.5 } },
        QJsonObject { { "Id", 2 }, { "Name", "Family" }, { "HasDiscount", true },
            { "RealCost", 20.0 }, { "RealCostWithoutDiscount", 22.25 } },
        QJsonObject { { "Id", 3 }, { "NameLT", "فاخر" } },
    };
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "ltr" : "rtl");
        // Set before the popup is built, so that its rows are created under this direction.
        QGuiApplication::setLayoutDirection(direction);
        const bool rtl = direction == Qt::RightToLeft;
        // A script answers one request only, so each pass has to add its own.
        server.scriptNext(
            QStringLiteral("GetPricingPlansWithEstimateCost"), DevServer::modelReply(fares));
        open(rtl ? 2 : 1);
        ASSERT_EQ(picker->carTableView->count(), 3);
        CarCategoryTableViewCell* first = picker->cellAt(0);
        CarCategoryTableViewCell* second = picker->cellAt(1);
        CarCategoryTableViewCell* third = picker->cellAt(2);
        EXPECT_EQ(first->carCategoryNameLabel->text(), rtl ? QStringLiteral("اقتصادي") : "Economy");
        // A missing name leaves the label empty; the row does not fall back to the name in the
        // other language.
        EXPECT_EQ(second->carCategoryNameLabel->text(), rtl ? QString() : "Family");
        EXPECT_EQ(third->carCategoryNameLabel->text(), rtl ? QStringLiteral("فاخر") : QString());
        // Costs are written with two decimals, so 18.5 reads 18.50 and the third fare, which has
        // no RealCost, reads 0.00. The expected text goes through the same localizing as the
        // label.
        EXPECT_TRUE(first->carCategoryCostLabel->text().contains(NumberText::localized("18.50")));
        EXPECT_TRUE(third->carCategoryCostLabel->text().contains(NumberText::localized("0.00")));
        EXPECT_TRUE(first->carCategoryCostWithoutDiscountLabel->isHidden());
        EXPECT_FALSE(second->carCategoryCostWithoutDiscountLabel->isHidden());
        EXPECT_TRUE(second->carCategoryCostWithoutDiscountLabel->text().contains(
            NumberText::localized("22.25")));
        EXPECT_TRUE(second->carCategoryCostWithoutDiscountLabel->font().strikeOut());
        EXPECT_TRUE(first->minutesLabel->text().isEmpty());
        // The popup must be gone before the next pass presents a new one over the same home
        // screen.
        picker->dismiss(false);
        settle();
    }
}

TEST_F(PickCarPopupVCTest, EmptyListShowsItsStateUntilRowsCome)
{
    server.scriptNext(
        QStringLiteral("GetPricingPlansWithEstimateCost"), DevServer::modelReply(QJsonArray {}));
    showWindow();
    picker = new PickCarPopupVC(model);
    home->present(picker, false);
    ASSERT_TRUE(waitFor([&] { return requestCount(faresPath) == 1; }));
    settle();
    ASSERT_TRUE(waitFor([&] { return picker->carTableView->findChild<QLabel*>() != nullptr; }));
    // The table may hold several labels, so it is enough that one of them carries the message.
    bool message = false;
    for (QLabel* label : picker->carTableView->findChildren<QLabel*>())
        message = message || label->text() == L(QStringLiteral("No_addresses_Found"));
    EXPECT_TRUE(message);
    EXPECT_EQ(picker->reserveButton->text(), L(QStringLiteral("reserve_trip")));

    // The coupon asks again; the rows replace the empty state.
    CouponModel coupon;
    coupon.coupon = QStringLiteral("TAVRO10");
    picker->didChoosePaymentType(TripPaymentTypes::wallet, coupon);
    // Nothing is scripted for this second request, so the server answers with its own three fares.
    ASSERT_TRUE(waitFor([&] { return picker->carTableView->count() == 3; }));
    settle();
    for (QLabel* label : picker->carTableView->findChildren<QLabel*>())
        EXPECT_NE(label->text(), L(QStringLiteral("No_addresses_Found")));
    EXPECT_EQ(model->paymentMethod, TripPaymentTypes::wallet);
}

TEST_F(PickCarPopupVCTest, ChosenRowGetsTheShadowAndConfirmGoesToTheHostWhileItLives)
{
    auto host = std::make_unique<FakePickerHost>();
    open();
    picker->delegate = host.get();
    // With no row chosen, the tap must neither reach the host nor put a category into the model.
    ASSERT_TRUE(UserTaps::tap(picker->reserveButton));
    EXPECT_EQ(host->confirmed, 0);
    EXPECT_FALSE(model->carCategoryId.has_value());

    picker->carTableView->setCurrentRow(1);
    EXPECT_TRUE(picker->cellAt(1)->isChosen());
    EXPECT_TRUE(ViewStyle::of(picker->cellAt(1)->roundedView)->hasShadow());
    // Moving the choice must also take the shadow off the row that had it before.
    picker->carTableView->setCurrentRow(2);
    EXPECT_FALSE(ViewStyle::of(picker->cellAt(1)->roundedView)->hasShadow());
    // The banner of the empty confirm shows, and goes before the next tap.
    drainEvents();
    BannerQueue::shared().clear();
    ASSERT_TRUE(UserTaps::tap(picker->reserveButton));
    EXPECT_EQ(host->confirmed, 1);
    // The model gets the category's own id and not the row index: row 2, the third fare, stores 3.
    EXPECT_EQ(model->carCategoryId, 3);

    // The ride request screen gone: a confirm posts nothing and the picker stays.
    host.reset();
    // The host died while the picker still points to it as its delegate. The picker has to notice
    // this by itself, or the tap would call into a destroyed object.
    ASSERT_TRUE(UserTaps::tap(picker->reserveButton));
    EXPECT_TRUE(picker);
    EXPECT_EQ(requestCount(QStringLiteral("/api/AddOfferTrip")), 0);
}

} // namespace
