/*
 * Drives the rating popup against the local server and checks what it posts, which delegate calls
 * it makes and which analytics event it queues. The fixture puts rate factors into the shared
 * AppConstants, builds a popup for one rating direction and hooks up a recording delegate. Each
 * test signs in first, then taps the button and compares the server's requests with the recorded
 * calls. Factors are read at the moment of the tap, so a test can swap them under an open popup.
 */
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/trips/TripPresenterSupport.h"
#include "trips/RateDriverPopupVC.h"

#include <QTest>

namespace {
class FakeOpener : public QObject, public RateDriverPopupVCRateDelegate {
public:
    QStringList calls;
    void didSubmitRating() override { calls << "didSubmitRating"; }
    void didTapOutsidePopup() override { calls << "didTapOutsidePopup"; }
};

struct RateDriverPopupTest : TripPresenterTest {
    FakeOpener opener;

    // The id is optional so that a factor can have a value but nothing to send.
    static RateFactors factor(std::optional<qint64> id, qint64 value)
    {
        RateFactors f;
        f.id = id;
        f.value = value;
        return f;
    }
    void scale(const QList<RateFactors>& factors)
    {
        // A fresh model drops what an earlier call left and gives the next line an object to write
        // into.
        AppConstants::shared().appMetaData = MetaDataModel {};
        AppConstants::shared().appMetaData->rateFactors = factors;
    }
    std::unique_ptr<RateDriverPopupVC> popup(bool ratesCaptain, qint64 reservationId)
    {
        PersonModel person;
        // The person is the one being rated, so tests sign in as the other side: user 1 rates
        // captain 2, and user 2 rates passenger 1.
        person.id = ratesCaptain ? 2 : 1;
        person.reservationId = reservationId;
        person.userName = QStringLiteral("Fahad Al-Qahtani");
        person.isRateDriver = ratesCaptain;
        auto made = std::make_unique<RateDriverPopupVC>(person);
        made->delegate = &opener;
        EXPECT_TRUE(showOnScreen(made->view()));
        return made;
    }
    QList<DevRequest> ratings() const
    {
        // Joining both routes lets an empty list prove that neither was asked.
        return server.requestsTo("/api/RateADriver") + server.requestsTo("/api/RateAPassenger");
    }
};
const QList<RateFactors> fiveStars(int first = 11)
{
    QList<RateFactors> list;
    for (int i = 0; i < 5; ++i) {
        RateFactors f;
        // Ids differ from values on purpose: with first = 11, four stars map to id 14 and five to
        // 15, so sending the star count itself would fail.
        f.id = first + i;
        f.value = i + 1;
        list << f;
    }
    return list;
}
} // namespace

TEST_F(RateDriverPopupTest, FourStarsSendTheirFactorToTheCaptainsRoute)
{
    signIn(1, UserType::passenger);
    scale(fiveStars());
    auto rating = popup(true, 2006);
    EXPECT_EQ(rating->titleLabel->text(), QStringLiteral("Rate your captain"));
    EXPECT_TRUE(rating->personView->callButton->isHidden());
    rating->rateView->setRating(4);
    rating->messageTextView->setPlainText(QStringLiteral("ok"));
    ASSERT_TRUE(UserTaps::tap(rating->rateButton));
    ASSERT_TRUE(waitFor([&] { return !opener.calls.isEmpty(); }));
    ASSERT_EQ(ratings().size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(ratings().first().body).object(),
        (QJsonObject { { "RateFactorId", 14 }, { "Comment", "ok" }, { "ReservationId", 2006 } }));
    EXPECT_EQ(opener.calls, QStringList { "didSubmitRating" });
    const auto queued = ProductAnalytics::mainInstance().queuedEvents();
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued.first().name, QStringLiteral("Rating_Submitted"));
    EXPECT_EQ(queued.first().properties.value("Rate"), 4.0);
    EXPECT_EQ(queued.first().properties.value("DriverName"), "Fahad Al-Qahtani");
    // This is the signed-in passenger, not the rated captain, whose id is 2.
    EXPECT_EQ(queued.first().properties.value("Id"), qint64(1));
    EXPECT_FALSE(queued.first().properties.contains("DriverEmail"));

    // A second rating of the same reservation fails: stars and comment stay.
    opener.calls.clear();
    ASSERT_TRUE(UserTaps::tap(rating->rateButton));
    ASSERT_TRUE(waitFor([&] { return ratings().size() == 2; }));
    // Two requests seen means the second has arrived; its reply must also be through before
    // checking that nothing changed.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(opener.calls.isEmpty());
    EXPECT_EQ(rating->rateView->rating(), 4);
    EXPECT_EQ(rating->messageTextView->toPlainText(), QStringLiteral("ok"));
    EXPECT_EQ(ProductAnalytics::mainInstance().queuedEvents().size(), 1);
}

TEST_F(RateDriverPopupTest, UntouchedStarsAndMissingFactors)
{
    signIn(2, UserType::captain);
    scale(fiveStars());
    auto rating = popup(false, 2006);
    EXPECT_EQ(rating->rateView->rating(), 5);
    ASSERT_TRUE(UserTaps::tap(rating->rateButton));
    ASSERT_TRUE(waitFor([&] { return !opener.calls.isEmpty(); }));
    ASSERT_EQ(server.requestsTo("/api/RateAPassenger").size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(ratings().first().body).object().value("RateFactorId"), 15);
    EXPECT_EQ(QJsonDocument::fromJson(ratings().first().body).object().value("Comment"), "");

    server.clearRequests();
    // The popup still shows five stars. The first scale ends at 2, so nothing matches; in the
    // second, the first match has no id, and the later factor 16 is not used instead.
    for (const QList<RateFactors>& factors : { QList { factor(11, 1), factor(12, 2) },
             QList { factor(std::nullopt, 5), factor(16, 5) } }) {
        scale(factors);
        ASSERT_TRUE(UserTaps::tap(rating->rateButton));
    }
    AppConstants::shared().reset();
    ASSERT_TRUE(UserTaps::tap(rating->rateButton));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_TRUE(ratings().isEmpty());
}

TEST_F(RateDriverPopupTest, OnlyTheDimmedAreaTellsTheOpener)
{
    signIn(1, UserType::passenger);
    auto rating = popup(true, 2006);
    rating->view()->resize(390, 844);
    rating->view()->show();
    ASSERT_TRUE(UserTaps::tap(rating->rateButton)); // no metadata: nothing
    QTest::mousePress(rating->titleLabel, Qt::LeftButton);
    EXPECT_TRUE(opener.calls.isEmpty());
    QTest::mousePress(rating->view(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opener.calls, QStringList { "didTapOutsidePopup" });
    // The popup reports the outside press and stays up; closing it is left to the delegate.
    EXPECT_TRUE(rating->view()->isVisible());
}
