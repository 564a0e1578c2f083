/*
 * Exercises the question list: loading, opening and closing answers, empty and failed replies,
 * refreshing, and Arabic texts. Opening the screen sends the first getFAQs by itself, and later
 * ones come from pulling the refresh control. A special reply must therefore be queued before the
 * screen opens or the control is pulled. Request counts add up over a whole test, so each wait
 * names the total so far, not the number of new requests.
 */
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/UserTaps.h"

#include "profile/AnswerTableViewCell.h"
#include "profile/FaqsVC.h"
#include "profile/QuestionHeaderView.h"
#include "profile/core/FAQsPresenter.h"
#include "ui/AppColors.h"
#include "ui/ErrorBackgroundView.h"
#include "ui/ListBackground.h"
#include "ui/RefreshControl.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

namespace {
struct FaqListTest : ProfileTest {
    NavigationController* nav = nullptr;
    void SetUp() override
    {
        ProfileTest::SetUp();
        // A session is stored although the list needs none, so the empty Authorization header in
        // the first test is checked with a user present.
        storeSession(1, UserType::passenger);
        openTab(4);
        nav = tabNavigation(4);
    }
    FaqsVC* open()
    {
        auto* screen = new FaqsVC(QStringLiteral("faq"), AppColors::main());
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // Ids start at 1 but the texts at 0, so questions(3) yields Ids 1 to 3 with Q0 to Q2. The
    // spelling of the keys has to match what the model reads, or the texts would not reach the
    // cells.
    static QJsonArray questions(int count)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(QJsonObject { { "Id", i + 1 }, { "Qeustion", QStringLiteral("Q%1").arg(i) },
                { "QeustionLT", QStringLiteral("س%1").arg(i) },
                { "Answer", QStringLiteral("A%1").arg(i) },
                { "AnswerLT", QStringLiteral("ج%1").arg(i) } });
        return list;
    }
    // Null means either no background or one of another type, so a single check covers both.
    static ErrorBackgroundView* background(FaqsVC* faqs)
    {
        return qobject_cast<ErrorBackgroundView*>(ListBackground::backgroundView(faqs->tableView));
    }
    // The count includes the request sent on opening, so the first refresh passes 2. A failed
    // ASSERT leaves only this helper, and the calling test runs on.
    void refreshWith(FaqsVC* faqs, const QJsonArray& list, int expectedRequests)
    {
        server.scriptNext(QStringLiteral("getFAQs"), DevServer::modelReply(list));
        RefreshControl::of(faqs->tableView)->pull();
        ASSERT_TRUE(waitForRequests(QStringLiteral("getFAQs"), expectedRequests));
    }
};
} // namespace

TEST_F(FaqListTest, LoadsWithoutBearerAndTogglesAnswers)
{
    FaqsVC* faqs = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("getFAQs")));
    const DevRequest sent = server.requestsTo(QStringLiteral("/api/getFAQs")).first();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_TRUE(sent.header("Authorization").isEmpty());
    ASSERT_EQ(faqs->numberOfSections(), 5);
    // The table counts headers plus open answers: five closed sections give 5, and one open answer
    // makes it 6.
    EXPECT_EQ(faqs->tableView->count(), 5);
    EXPECT_FALSE(background(faqs));
    QuestionHeaderView* header = faqs->headerView(1);
    EXPECT_EQ(header->questionLabel->text(), *faqs->presenter->faqs[1].qeustionEN);
    EXPECT_EQ(header->questionLabel->textFormat(), Qt::PlainText);

    ASSERT_TRUE(UserTaps::tap(header));
    EXPECT_EQ(faqs->numberOfRows(1), 1);
    EXPECT_EQ(header->arrowImageName, QStringLiteral("arrow-left"));
    ASSERT_TRUE(faqs->answerCell(1));
    EXPECT_EQ(faqs->answerCell(1)->textLabel->text(), *faqs->presenter->faqs[1].answerEN);
    EXPECT_EQ(faqs->tableView->count(), 6);

    // The same header pointer is tapped again, so toggling must update the header in place and not
    // replace it.
    ASSERT_TRUE(UserTaps::tap(header));
    EXPECT_EQ(faqs->numberOfRows(1), 0);
    EXPECT_EQ(header->arrowImageName, QStringLiteral("right-arrow"));
    EXPECT_FALSE(faqs->answerCell(1));
    EXPECT_EQ(faqs->tableView->count(), 5);
}

TEST_F(FaqListTest, EmptyAndFailedListsShowTheirBackgrounds)
{
    struct Case {
        DevReply reply;
        ErrorType kind;
    };
    const Case cases[] = { { DevServer::modelReply(QJsonArray {}), ErrorType::NoDataFound },
        { DevServer::errorReply(400, 21), ErrorType::you_already_expert },
        { DevServer::errorReply(500, 0), ErrorType::internalServerError },
        { DevReply { .drop = true }, ErrorType::NoInternetConnection } };
    // The server's count is not reset between cases: the first waits for 1 and then 2, the second
    // for 3 and then 4.
    int sent = 0;
    for (const Case& c : cases) {
        // Each case begins with two questions on screen. The zero sections after the refresh then
        // prove that old rows are cleared, which an initially empty list could not show.
        server.scriptNext(QStringLiteral("getFAQs"), DevServer::modelReply(questions(2)));
        FaqsVC* faqs = open();
        ASSERT_TRUE(waitForRequests(QStringLiteral("getFAQs"), ++sent));
        ASSERT_EQ(faqs->numberOfSections(), 2);
        server.scriptNext(QStringLiteral("getFAQs"), c.reply);
        // The HTTP stack sends a GET once more when its connection drops.
        if (c.reply.drop)
            server.scriptNext(QStringLiteral("getFAQs"), c.reply);
        RefreshControl::of(faqs->tableView)->pull();
        ASSERT_TRUE(waitForRequests(QStringLiteral("getFAQs"), ++sent));
        EXPECT_EQ(faqs->numberOfSections(), 0);
        EXPECT_EQ(faqs->tableView->count(), 0);
        ASSERT_TRUE(background(faqs)) << int(c.kind);
        EXPECT_EQ(background(faqs)->kind(), c.kind);
        // Removes this case's screen so that the next one is pushed onto the same starting stack.
        nav->popViewController(false);
        settle();
    }
}

TEST_F(FaqListTest, ExpandedSectionsSurviveRefreshes)
{
    FaqsVC* faqs = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("getFAQs")));
    // Section 2 is opened and then vanishes when the list shrinks to one question, so the table
    // counts 1 with no stray answer row. When three questions return, the section must be open
    // again, with its answer taken from the new reply.
    faqs->toggleSection(faqs->headerView(2));
    refreshWith(faqs, questions(1), 2);
    EXPECT_EQ(faqs->numberOfSections(), 1);
    EXPECT_EQ(faqs->tableView->count(), 1);
    refreshWith(faqs, questions(3), 3);
    EXPECT_EQ(faqs->numberOfRows(2), 1);
    ASSERT_TRUE(faqs->answerCell(2));
    EXPECT_EQ(faqs->answerCell(2)->textLabel->text(), QStringLiteral("A2"));
    EXPECT_FALSE(faqs->answerCell(1));
}

TEST_F(FaqListTest, TheRefreshIndicatorStopsAfterThreeSecondsWhileTheReplyIsHeld)
{
    FaqsVC* faqs = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("getFAQs")));
    DevReply held = DevServer::modelReply(questions(1));
    // A minute's delay keeps the reply away for the whole test, so only the timer can stop the
    // indicator.
    held.delayMs = 60000;
    server.scriptNext(QStringLiteral("getFAQs"), held);
    RefreshControl* refresh = RefreshControl::of(faqs->tableView);
    refresh->pull();
    ASSERT_TRUE(waitForRequests(QStringLiteral("getFAQs"), 2));
    EXPECT_TRUE(refresh->isRefreshing());
    // The test clock moves by hand, which pins the limit exactly: still refreshing at 2999 ms,
    // stopped at 3000 ms.
    clock.advance(2999);
    EXPECT_TRUE(refresh->isRefreshing());
    clock.advance(1);
    EXPECT_FALSE(refresh->isRefreshing());
    // The old five sections remain, so stopping the indicator neither clears the list nor counts
    // as a reply.
    EXPECT_EQ(faqs->numberOfSections(), 5);
}

TEST_F(FaqListTest, ArabicShowsTheArabicTexts)
{
    setLanguage(true);
    // Queued before open(), because opening the screen already sends the request that should
    // receive it.
    server.scriptNext(QStringLiteral("getFAQs"), DevServer::modelReply(questions(1)));
    FaqsVC* faqs = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("getFAQs")));
    faqs->toggleSection(faqs->headerView(0));
    EXPECT_EQ(faqs->headerView(0)->questionLabel->text(), QStringLiteral("س0"));
    EXPECT_EQ(faqs->answerCell(0)->textLabel->text(), QStringLiteral("ج0"));
}
