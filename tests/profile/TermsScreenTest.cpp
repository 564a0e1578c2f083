/*
 * Checks the screen that shows the terms, the guide terms or the about text, together with the
 * records kept in AppConstants. open() pushes a screen of the given type on tab 4. The screen
 * shows the stored record if that has the wanted text; otherwise it asks the server. Terms and
 * guide terms share one record, while the about text has its own request and store.
 */
#include "tests/profile/ProfileTestSupport.h"

#include "app/core/AppConstants.h"
#include "net/ReplyHandling.h"
#include "profile/TermsViewController.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>

namespace {
struct TermsScreenTest : ProfileTest {
    NavigationController* nav = nullptr;
    void SetUp() override
    {
        ProfileTest::SetUp();
        // With a session in place, an empty Authorization header later means that the request
        // leaves the token out, not that there was none to send.
        storeSession(1, UserType::passenger);
        openTab(4);
        nav = tabNavigation(4);
    }
    TermsViewController* open(TermsType type)
    {
        auto* screen = new TermsViewController(type, AppColors::main());
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    QString shown(TermsViewController* screen) const
    {
        return screen->termsConditionsTextView->toPlainText();
    }
};
} // namespace

TEST_F(TermsScreenTest, TermsAreFetchedOnceWithoutBearerAndServeTheGuideTerms)
{
    TermsViewController* terms = open(TermsType::terms);
    ASSERT_TRUE(waitForRequests(QStringLiteral("getTermAndConditions")));
    const DevRequest sent = server.requestsTo(QStringLiteral("/api/getTermAndConditions")).first();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_TRUE(sent.header("Authorization").isEmpty());
    ASSERT_TRUE(AppConstants::shared().terms);
    EXPECT_EQ(shown(terms), *AppConstants::shared().terms->first().discriptionEN);
    EXPECT_EQ(terms->title(), L(QStringLiteral("terms_and_conditions")));

    // Opened after the terms, whose record already holds toursimTerms, so the text is there after
    // settle() alone, with no wait for a request.
    TermsViewController* guide = open(TermsType::tour_guide);
    EXPECT_EQ(shown(guide), *AppConstants::shared().terms->first().toursimTerms);
    EXPECT_EQ(guide->title(), L(QStringLiteral("terms_and_conditions")));
    EXPECT_FALSE(ActivityLoader::shared().isRunning());

    TermsViewController* about = open(TermsType::about);
    ASSERT_TRUE(waitForRequests(QStringLiteral("AboutApplication")));
    // Still 1 after the guide screen, which confirms that it was served from the store.
    EXPECT_EQ(requestCount(QStringLiteral("getTermAndConditions")), 1);
    EXPECT_EQ(about->title(), L(QStringLiteral("about_app")));
    EXPECT_EQ(shown(about), *AppConstants::shared().aboutApp->first().discriptionEN);
}

TEST_F(TermsScreenTest, ARecordWithoutTheTextOfTheDirectionIsFetchedAtEveryOpening)
{
    // Right-to-left display needs DiscriptionLT, which the first record lacks. The second record
    // has it, but only the first is used, so the view stays empty.
    setLanguage(true);
    const QJsonObject englishOnly { { "Id", 1 }, { "Discription", "Only English" } };
    const QJsonObject second { { "Id", 2 }, { "Discription", "second" },
        { "DiscriptionLT", "ثاني" } };
    // Both openings must get the same reply, so it is scripted for every request and not just the
    // next.
    server.scriptAlways(QStringLiteral("getTermAndConditions"),
        DevServer::modelReply(QJsonArray { englishOnly, second }));
    for (int opening = 1; opening <= 2; ++opening) {
        TermsViewController* terms = open(TermsType::terms);
        // If the second opening were served from the store, it would send no request and this wait
        // would run out.
        ASSERT_TRUE(waitForRequests(QStringLiteral("getTermAndConditions"), opening));
        EXPECT_EQ(shown(terms), QString());
    }
    EXPECT_EQ(requestCount(QStringLiteral("getTermAndConditions")), 2);
}

TEST_F(TermsScreenTest, AFailureShowsTheErrorBannerAndLeavesTheStore)
{
    server.scriptNext(QStringLiteral("AboutApplication"), DevServer::errorReply(400, 21));
    TermsViewController* about = open(TermsType::about);
    ASSERT_TRUE(waitForRequests(QStringLiteral("AboutApplication")));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerTitle(), L(QStringLiteral("Error")));
    // The message belongs to code 21 in the reply, not to the HTTP status 400.
    EXPECT_EQ(bannerBody(), ReplyHandling::errorForCode(21).message());
    // The store stays unset, so a failed load isn't taken for a stored text at the next opening.
    EXPECT_FALSE(AppConstants::shared().aboutApp);
    EXPECT_EQ(shown(about), QString());
    EXPECT_FALSE(ActivityLoader::shared().isRunning());
}

TEST_F(TermsScreenTest, ServerTextIsShownAsPlainText)
{
    const QJsonObject marked { { "Id", 1 },
        { "Discription", "<b>bold</b><img src=\"http://127.0.0.1:1/x.png\">" } };
    server.scriptNext(
        QStringLiteral("getTermAndConditions"), DevServer::modelReply(QJsonArray { marked }));
    TermsViewController* terms = open(TermsType::terms);
    ASSERT_TRUE(waitForRequests(QStringLiteral("getTermAndConditions")));
    // The tags must come back character for character. Had the view read them as HTML,
    // "<b>bold</b>" would come back from toPlainText() as "bold".
    EXPECT_EQ(shown(terms), QStringLiteral("<b>bold</b><img src=\"http://127.0.0.1:1/x.png\">"));
}
