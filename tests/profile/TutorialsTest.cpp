/*
 * Tests the tutorial pages shown ahead of the login: where they come from, how paging changes the
 * buttons and how the screen ends. open() makes TutorialsVC the window's root; it uses the pages
 * stored in AppConstants, or fetches and stores them if there are none. handleNext() moves one
 * page on, or finishes on the last page, while skipTutorial() finishes at once. Finishing sets
 * sliderKey and puts a navigation controller in place as root, and finishedToLogin() checks both.
 */
#include "tests/profile/ProfileTestSupport.h"

#include "app/core/AppConstants.h"
#include "platform/uikit/ViewTag.h"
#include "profile/TutorialCollectionViewCell.h"
#include "profile/TutorialsVC.h"
#include "ui/AdvancedPageControlView.h"
#include "ui/ImageView.h"
#include "ui/MessageBannerView.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Leaves the image unset, so a stored page asks for no picture, and gives the two names different
// texts so that a label shows which language was used.
TutorialPageModel page(int id)
{
    TutorialPageModel p;
    p.id = id;
    p.nameEN = QStringLiteral("Page %1").arg(id);
    p.nameLT = QStringLiteral("صفحة %1").arg(id);
    p.descriptionEN = QStringLiteral("Text %1").arg(id);
    return p;
}

struct TutorialsTest : ProfileTest {
    TutorialsVC* open()
    {
        delegate->window->setRootViewController(new TutorialsVC);
        settle();
        // Null if another screen has become the root.
        return qobject_cast<TutorialsVC*>(root());
    }
    bool finishedToLogin() const
    {
        auto* nav = qobject_cast<NavigationController*>(root());
        return nav && UserDefaults::standard().boolean(QStringLiteral("sliderKey"));
    }
    // Scrolls the list to show page index.
    static void showPage(TutorialsVC* screen, int index)
    {
        QScrollBar* bar = screen->collectionView()->horizontalScrollBar();
        // Pages are as wide as the viewport, so at a width of 400 page 2 starts at 800. The offset
        // counts from the left and suits left-to-right layout only; in Arabic the first page is at
        // the right end.
        const int offset = index * screen->collectionView()->viewport()->width();
        // Moves the scroll bar and not currentPage, so the screen has to work out its page from
        // the scroll position.
        bar->setValue(offset);
        settle();
    }
};

} // namespace

TEST_F(TutorialsTest, StoredPagesShowWithoutARequest)
{
    // Stored before open(), because the screen chooses between store and request as it opens.
    AppConstants::shared().tutorials = QList<TutorialPageModel> { page(1) };
    TutorialsVC* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(requestCount("getTutorials"), 0);
    ASSERT_EQ(screen->cells().size(), 1);
    EXPECT_EQ(screen->cells().first()->headerLabel()->text(), "Page 1");
    // One page: it is the last, so Next finishes at once.
    EXPECT_TRUE(screen->skipButton()->isHidden());
    EXPECT_EQ(screen->nextButton()->text(), L("start_App_button"));
    screen->handleNext();
    settle();
    EXPECT_TRUE(finishedToLogin());
}

TEST_F(TutorialsTest, FetchedPagesPageOnAndTheLastRetitlesNext)
{
    TutorialsVC* screen = open();
    ASSERT_TRUE(waitForRequests("getTutorials"));
    const DevRequest request = server.requestsTo("/api/getTutorials").first();
    EXPECT_TRUE(request.header("Authorization").isEmpty());
    ASSERT_EQ(screen->tutorials.size(), 3);
    ASSERT_TRUE(AppConstants::shared().tutorials);
    // The fetched pages are stored as well, so a later TutorialsVC can show them without a
    // request, as in the test above.
    EXPECT_EQ(AppConstants::shared().tutorials->size(), 3);
    EXPECT_EQ(screen->pageControl()->numberOfPages(), 3);
    EXPECT_EQ(screen->cells().at(1)->headerLabel()->text(), "Share the road");
    EXPECT_EQ(screen->nextButton()->text(), L("get_started_button"));

    screen->handleNext();
    settle();
    EXPECT_EQ(screen->currentPage, 1);
    EXPECT_FALSE(screen->skipButton()->isHidden());
    // Index 2 is the last of three pages: Skip disappears and Next takes the start title. Going
    // back to page 1 must undo both.
    showPage(screen, 2);
    EXPECT_EQ(screen->currentPage, 2);
    EXPECT_TRUE(screen->skipButton()->isHidden());
    EXPECT_EQ(screen->nextButton()->text(), L("start_App_button"));
    showPage(screen, 1);
    EXPECT_FALSE(screen->skipButton()->isHidden());
    EXPECT_EQ(screen->nextButton()->text(), L("get_started_button"));
    EXPECT_FALSE(finishedToLogin());
    // Skip works from page 1, which isn't the last; the check before it shows that paging alone
    // doesn't finish.
    screen->skipTutorial();
    settle();
    EXPECT_TRUE(finishedToLogin());
}

TEST_F(TutorialsTest, ArabicPagesReadRightToLeft)
{
    // Set before open(), so the screen is laid out right to left from the start.
    setLanguage(true);
    TutorialsVC* screen = open();
    ASSERT_TRUE(waitForRequests("getTutorials"));
    ASSERT_EQ(screen->cells().size(), 3);
    EXPECT_EQ(screen->cells().first()->headerLabel()->text(), QString::fromUtf8("مشوارك بلمسة"));
    // currentPage counts in reading order, so it is 0 although the first page lies at the right
    // end of the scroll range.
    EXPECT_EQ(screen->currentPage, 0);
    screen->handleNext();
    settle();
    EXPECT_EQ(screen->currentPage, 1);
    // The first page is at the right end, and the second one shows after Next.
    EXPECT_GT(screen->cells().first()->x(), screen->cells().last()->x());
    QWidget* viewport = screen->collectionView()->viewport();
    const QPoint second = screen->cells().at(1)->mapTo(viewport, QPoint(0, 0));
    // An x of 0 in viewport coordinates means that the second page lines up with the left edge; a
    // scroll in the wrong direction would leave it off to one side.
    EXPECT_EQ(second.x(), 0);
}

TEST_F(TutorialsTest, AFailureShowsTheBannerAndBothButtonsFinish)
{
    for (const bool viaNext : { true, false }) {
        // The first pass sets this key by finishing, and the second must not find it already true.
        UserDefaults::standard().remove(QStringLiteral("sliderKey"));
        // A failure stores no pages, so the second pass sends its own request and needs its own
        // scripted reply.
        server.scriptNext("getTutorials", DevServer::errorReply(500, 0));
        TutorialsVC* screen = open();
        ASSERT_TRUE(
            QTest::qWaitFor([] { return BannerQueue::shared().current() != nullptr; }, 3000));
        EXPECT_EQ(BannerQueue::shared().current()->title(), L("Error"));
        EXPECT_TRUE(screen->tutorials.isEmpty());
        EXPECT_FALSE(AppConstants::shared().tutorials);
        // With no pages there is nothing to move on to, so Next finishes just as Skip does and a
        // failed load doesn't hold the user here.
        if (viaNext)
            screen->handleNext();
        else
            screen->skipTutorial();
        settle();
        EXPECT_TRUE(finishedToLogin());
        // A banner left over would satisfy the next pass's wait before its own failure had
        // arrived.
        BannerQueue::shared().clear();
    }
}

TEST_F(TutorialsTest, TheDevserverServesThePagePictures)
{
    TutorialsVC* screen = open();
    ASSERT_TRUE(waitForRequests("getTutorials"));
    ASSERT_FALSE(screen->tutorials.isEmpty());
    // The image is optional. An unset one becomes an empty string, which fails the check below
    // without reading an empty optional.
    const QString image = screen->tutorials.first().image.value_or(QString());
    EXPECT_TRUE(image.endsWith("/files/tutorials/ride.svg"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !server.requestsTo("/files/tutorials/ride.svg").isEmpty(); }, 3000));
    // The logged request proves only that the picture was asked for; this second wait covers the
    // reply and its decoding into an image.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !screen->cells().first()->iconImageView()->image().isNull(); }, 3000));
}
