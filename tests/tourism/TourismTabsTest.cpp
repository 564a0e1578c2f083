/*
 * Exercises the guides and programmes tabs of a tourist area through their real screens, with
 * replies scripted on the test server. The guides and programs helpers script a list, push the
 * screen and wait for its request; tests then tap rows and buttons, and read labels, backgrounds,
 * banners and the requests the server recorded. Replies must be scripted before the screen is
 * pushed, because showing it is what sends the request. Checks that nothing was sent first wait
 * for the server to go idle.
 */
#include "tests/support/UserTaps.h"
#include "tests/tourism/TourismTestSupport.h"

#include "app/core/UrlOpener.h"
#include "platform/uikit/ViewController.h"
#include "tourism/ProgramTableViewCell.h"
#include "tourism/TourGuideDetailsVC.h"
#include "tourism/TourGuideTableViewCell.h"
#include "tourism/TourGuidesVC.h"
#include "tourism/TourguidesAndProgramsVC.h"
#include "tourism/TourismProgramVC.h"
#include "tourism/core/TourGuidesPresenter.h"
#include "tourism/core/TourismProgramPresenter.h"
#include "ui/ErrorBackgroundView.h"
#include "ui/ImageCache.h"
#include "ui/ImageView.h"
#include "ui/ListBackground.h"
#include "ui/PagerVC.h"
#include "ui/PriceFormat.h"
#include "ui/RefreshControl.h"
#include "ui/RoundedSegmentedControl.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>

namespace {

// Builds an area with a name and the given id; nullopt makes one that cannot be queried.
AreaModel area(std::optional<qint64> id)
{
    AreaModel a;
    a.id = id;
    a.nameEN = QStringLiteral("AlUla");
    return a;
}

// Adds list helpers to the shared tourism fixture. The background helper returns null when the
// table has no background or one of another type, and backgroundText turns that into an empty
// string, so it can be polled while a reply is pending.
struct TourismTabsTest : TourismTest {
    static ErrorBackgroundView* background(QListWidget* table)
    {
        return qobject_cast<ErrorBackgroundView*>(ListBackground::backgroundView(table));
    }
    static QString backgroundText(QListWidget* table)
    {
        ErrorBackgroundView* view = background(table);
        return view ? view->messageLabel()->text() : QString();
    }
    TourGuidesVC* guides(const QJsonArray& list)
    {
        // Scripted ahead of the push, so that the first request already finds this list.
        server.scriptNext(QStringLiteral("GetTourismExpertsByAreaId"), DevApi::model(list));
        auto* screen = push(new TourGuidesVC(area(2)));
        EXPECT_TRUE(waitForRequests(QStringLiteral("GetTourismExpertsByAreaId")));
        return screen;
    }
    TourismProgramVC* programs(const QJsonArray& list)
    {
        // The same order as in guides: script, push, then wait for the request.
        server.scriptNext(QStringLiteral("GetTourismProgramsByAreaId"), DevApi::model(list));
        auto* screen = push(new TourismProgramVC(area(2)));
        EXPECT_TRUE(waitForRequests(QStringLiteral("GetTourismProgramsByAreaId")));
        return screen;
    }
    static QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }
};

} // namespace

TEST_F(TourismTabsTest, TabsPageWithoutAnimationAndSwipesSelect)
{
    auto* screen = push(new TourguidesAndProgramsVC(area(2)));
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetTourismExpertsByAreaId")));
    PagerVC* pager = screen->pagerViewController;
    const QList<ViewController*> pages = pager->subViewControllers();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(qobject_cast<TourGuidesVC*>(pages.at(0)));
    // One page is shown at a time, so the pager's current list holds a single controller.
    EXPECT_EQ(pager->viewControllers(), QList<ViewController*> { pages.at(0) });

    ASSERT_TRUE(UserTaps::tap(screen->segmentedControl->buttons().at(1)));
    settle();
    EXPECT_EQ(pager->viewControllers(), QList<ViewController*> { pages.at(1) });
    // Only the guides request was awaited before; the programmes request is expected once their
    // tab has been opened.
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetTourismProgramsByAreaId")));
    ASSERT_TRUE(UserTaps::tap(screen->segmentedControl->buttons().at(0)));
    settle();
    EXPECT_EQ(pager->viewControllers(), QList<ViewController*> { pages.at(0) });

    // A swipe to the programmes selects the second tab.
    pager->beginSwipe(350);
    pager->moveSwipe(20);
    pager->endSwipe(20);
    settle();
    EXPECT_EQ(pager->viewControllers(), QList<ViewController*> { pages.at(1) });
    // The link works both ways: tapping a segment turned the page above, and here turning the page
    // moves the segment.
    EXPECT_EQ(screen->segmentedControl->selectedSegmentIndex(), 1);

    // Both tabs must pass on the id of the area given to the outer screen, here 2.
    const DevRequest list
        = server.requestsTo(QStringLiteral("/api/GetTourismExpertsByAreaId")).first();
    EXPECT_EQ(list.query, "TouristAreaId=2");
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/GetTourismProgramsByAreaId")).first().query,
        "TouristAreaId=2");
}

TEST_F(TourismTabsTest, AreaWithoutIdSendsNothing)
{
    push(new TourGuidesVC(area(std::nullopt)));
    push(new TourismProgramVC(area(std::nullopt)));
    // A zero count proves something only after the server has settled; a request still on its way
    // would be missed.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("GetTourismExpertsByAreaId")), 0);
    EXPECT_EQ(requestCount(QStringLiteral("GetTourismProgramsByAreaId")), 0);
    // A screen that sends no request must not leave the loader running either, as no reply would
    // come to stop it.
    EXPECT_FALSE(ActivityLoader::shared().isRunning());
}

TEST_F(TourismTabsTest, GuideRowsShowTheirFacts)
{
    struct Case {
        const char* json;
        QString rate;
        int icons;
        QString about;
    };
    // The first guide has four languages but only three icons fit, and his Bio loses the line
    // breaks at both ends while the inner ones stay. Rate 3 shows as "3.0"; a rate of 0 and an
    // absent rate both show the no_rate text.
    const QList<Case> cases {
        { R"({"Rate": 3, "YearsOfExperienceCount": 4, "Bio": "\n\nHello\n\n\nWorld\n",
              "Languages": [{"LanguageIcon": "a"}, {"LanguageIcon": "b"}, {"LanguageIcon": "c"},
                            {"LanguageIcon": "d"}]})",
            "3.0", 3, "Hello\n\n\nWorld" },
        { R"({"Rate": 0})", L("no_rate"), 0, "" },
        { R"({})", L("no_rate"), 0, "" },
    };
    TourGuideTableViewCell cell;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The same row reused for every guide.
        cell.prepareForReuse();
        cell.configure(*TourGuideModel::fromJson(object(c.json)));
        EXPECT_EQ(cell.guideTotalRateLabel->text(), c.rate);
        int shown = 0;
        for (ImageView* icon :
            { cell.firstImageView.data(), cell.secondImageView.data(), cell.thirdImageView.data() })
            shown += icon->isVisibleTo(&cell) ? 1 : 0;
        EXPECT_EQ(shown, c.icons);
        EXPECT_EQ(cell.guideAboutLabel->text(), c.about);
        // The price stays hidden and empty in this row, whatever the guide's data.
        EXPECT_TRUE(cell.priceLabel->isHidden());
        EXPECT_TRUE(cell.priceLabel->text().isEmpty());
    }
}

TEST_F(TourismTabsTest, RowTapAndReserveOpenTheSameGuide)
{
    TourGuidesVC* screen = guides(server.state().tourism.guidesInArea(2));
    ASSERT_EQ(screen->tableView->count(), 2);
    EXPECT_FALSE(background(screen->tableView));
    // A tap on this button keeps the list on top; only the reserve button and the row itself open
    // the details.
    ASSERT_TRUE(UserTaps::tap(screen->cellAt(1)->programssButton));
    settle();
    EXPECT_EQ(nav->topViewController(), screen);
    ASSERT_TRUE(UserTaps::tap(screen->cellAt(1)->reserveButton));
    settle();
    auto* details = top<TourGuideDetailsVC>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->presenter()->guide().id, 8);
    // Back to the list, so that the row tap starts from the same place as the button did and must
    // reach the same guide, id 8.
    nav->popViewController(false);
    settle();
    ASSERT_TRUE(UserTaps::tapRow(screen->tableView, 1));
    settle();
    ASSERT_TRUE(top<TourGuideDetailsVC>());
    EXPECT_EQ(top<TourGuideDetailsVC>()->presenter()->guide().id, 8);
    EXPECT_EQ(top<TourGuideDetailsVC>()->presenter()->area().id, 2);
}

// A guide's downloaded photo shows on his row and on his details: the window shows the
// photo's own colour at the photo's centre.
TEST_F(TourismTabsTest, GuidePhotosShowOnTheRowAndTheDetails)
{
    // Waits until the view holds the downloaded photo, then compares one pixel of the window with
    // the photo. Returning an AssertionResult lets a failure say which of the two steps went
    // wrong.
    const auto showsPhoto = [](ImageView* photo) -> ::testing::AssertionResult {
        // The screen may ask for the photo only once its own reply is in: the address is
        // read as the wait goes, not before it.
        const bool arrived = QTest::qWaitFor(
            [&] {
                const QString address = photo->requestedAddress();
                if (address.isEmpty())
                    return false;
                const std::optional<QImage> downloaded = ImageCache::shared().cachedImage(address);
                // Matching the size of the cached download tells the photo from another image the
                // view may hold meanwhile, provided that one has a different size.
                return downloaded && photo->image().size() == downloaded->size();
            },
            // Decoded on the pool, which a loaded machine may keep busy for a while.
            20000);
        if (!arrived)
            return ::testing::AssertionFailure() << "the photo did not arrive";
        settle();
        QWidget* window = photo->window();
        const QImage shot = window->grab().toImage();
        // The grab covers the whole window, so the view's centre has to be translated into window
        // coordinates before the pixel is read.
        const QPoint centre = photo->mapTo(window, photo->rect().center());
        const QColor seen = shot.pixelColor(centre);
        const QImage& image = photo->image();
        const QColor wanted = image.pixelColor(image.width() / 2, image.height() / 2);
        // Each channel may differ by up to 12, which leaves room for scaling and rendering. A
        // wanted red of 100 accepts 112 but not 113.
        if (std::abs(seen.red() - wanted.red()) > 12 || std::abs(seen.green() - wanted.green()) > 12
            || std::abs(seen.blue() - wanted.blue()) > 12)
            return ::testing::AssertionFailure() << "the centre shows " << qPrintable(seen.name())
                                                 << ", the photo " << qPrintable(wanted.name());
        return ::testing::AssertionSuccess();
    };
    // The server's own reply, whose photo addresses are full addresses on it.
    auto* screen = push(new TourGuidesVC(area(2)));
    ASSERT_TRUE(waitForRequests(QStringLiteral("GetTourismExpertsByAreaId")));
    ASSERT_EQ(screen->tableView->count(), 2);
    // The row is found by the photo's address instead of its position, so the order of the guides
    // in the reply does not matter.
    TourGuideTableViewCell* khalid = nullptr;
    for (int row = 0; row < 2; ++row) {
        if (screen->cellAt(row)->guideImageView->requestedAddress().endsWith("/guide-7.png"))
            khalid = screen->cellAt(row);
    }
    ASSERT_TRUE(khalid) << "no row asks for Khalid's photo: "
                        << qPrintable(screen->cellAt(0)->guideImageView->requestedAddress()) << " "
                        << qPrintable(screen->cellAt(1)->guideImageView->requestedAddress());
    EXPECT_TRUE(showsPhoto(khalid->guideImageView));

    ASSERT_TRUE(UserTaps::tap(khalid->reserveButton));
    settle();
    auto* details = top<TourGuideDetailsVC>();
    ASSERT_TRUE(details);
    // The details' image view may still be hidden after the push, and a hidden view would not
    // appear in the window grab.
    ASSERT_TRUE(QTest::qWaitFor([&] { return details->guideImageView->isVisible(); }, 10000));
    EXPECT_TRUE(showsPhoto(details->guideImageView));
}

TEST_F(TourismTabsTest, GuideBackgroundsAndTheSpinner)
{
    // An empty list is a success with its own text. It uses the same image name as two of the
    // failures below, so the text is what tells them apart.
    TourGuidesVC* screen = guides(QJsonArray());
    EXPECT_EQ(background(screen->tableView)->shownImageName(), QStringLiteral("no-data-1"));
    EXPECT_EQ(backgroundText(screen->tableView), L("no_tour_guides_in_this_area"));

    struct Case {
        DevReply reply;
        QString image;
        QString text;
    };
    // The order counts. Each text differs from the one shown before it: no guides, then something
    // wrong, then no connection, then something wrong again. The wait below can therefore not be
    // met by the previous background.
    const QList<Case> cases {
        // One broken record (a number for a name) fails the whole list, as a failure.
        { DevApi::model(QJsonArray { QJsonObject { { "Id", 7 }, { "ExpertName", 12 } } }),
            "no-data-1", L(QString::fromUtf8("something went wrong، please try later.")) },
        { DevReply { .drop = true }, "no-wifi", L("Internet_connection_error") },
        { DevApi::error(500, 500, "boom"), "no-data-1",
            L(QString::fromUtf8("something went wrong، please try later.")) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image.toStdString());
        // Every attempt: Qt sends once more when a connection drops.
        server.scriptAlways(QStringLiteral("GetTourismExpertsByAreaId"), c.reply);
        screen->refreshReports();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return background(screen->tableView) != nullptr
                    && backgroundText(screen->tableView) == c.text;
            },
            3000))
            << backgroundText(screen->tableView).toStdString();
        EXPECT_EQ(background(screen->tableView)->shownImageName(), c.image);
    }

    // A slow reply: the spinner stops three seconds after the pull.
    server.scriptAlways(QStringLiteral("GetTourismExpertsByAreaId"),
        DevReply { .status = 200, .body = "{\"model\": []}", .delayMs = 60000 });
    RefreshControl* refresh = RefreshControl::of(screen->tableView);
    refresh->pull();
    ASSERT_TRUE(refresh->isRefreshing());
    // The test moves the clock by hand: at 2999 ms the spinner still turns, and one more
    // millisecond reaches the 3000 ms limit.
    clock.advance(2999);
    EXPECT_TRUE(refresh->isRefreshing());
    clock.advance(1);
    EXPECT_FALSE(refresh->isRefreshing());
}

TEST_F(TourismTabsTest, ProgrammeRowsAndTheirTaps)
{
    // One row per kind of link: a good address, one with a space, a script scheme, an empty one,
    // none at all, and a good one on a programme without an id. The third literal uses the
    // delimiter x because its text contains a bracket followed by a quote, which would end a plain
    // raw string early.
    const QJsonArray list {
        object(
            R"({"Id": 5, "Name": "Hegra", "Price": 480, "ProgramURL": "https://programs.example/hegra"})"),
        object(R"({"Id": 6, "Name": "Spaces", "ProgramURL": "https://programs.example/a b"})"),
        object(R"x({"Id": 7, "ProgramURL": "javascript:alert(1)"})x"),
        object(R"({"Id": 8, "ProgramURL": ""})"),
        object(R"({"Id": 9})"),
        object(R"({"ProgramURL": "https://programs.example/x"})"),
    };
    TourismProgramVC* screen = programs(list);
    ASSERT_EQ(screen->tableView->count(), 6);
    ProgramTableViewCell* first = screen->cellAt(0);
    EXPECT_EQ(first->programDescLabel->text(), ProgramTableViewCell::fixedDescription);
    // Reduces the label's rich text to what a reader sees and turns non-breaking spaces into plain
    // ones, so the price can be searched for as formatPrice writes it.
    const auto shownText = [](const QLabel* label) {
        return QTextDocumentFragment::fromHtml(label->text())
            .toPlainText()
            .replace(QChar::Nbsp, QLatin1Char(' '));
    };
    EXPECT_TRUE(shownText(first->priceLabel).contains(formatPrice(480)));
    // The second programme has no price and shows the same text as a price of 0.
    EXPECT_TRUE(shownText(screen->cellAt(1)->priceLabel).contains(formatPrice(0)));
    // The price is whole inside its row, however long.
    QCoreApplication::processEvents();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const ProgramTableViewCell* cell = screen->cellAt(row);
        const QRect price = cell->priceLabel->geometry();
        EXPECT_LE(price.right(), cell->width());
        EXPECT_LE(price.bottom(), cell->height());
        // The label must be at least as tall as its text needs at this width, otherwise a wrapped
        // price would be cut off.
        EXPECT_GE(price.height(), cell->priceLabel->heightForWidth(price.width()));
    }

    QList<QUrl> opened;
    // Collects the addresses and reports success, so no browser is opened. The handler refers to
    // the local list, so it is removed again after the loop.
    UrlOpener::setHandler([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    // What one row tap should lead to: the programme id posted, if any, whether an address is
    // opened, whether the invalid-address banner appears, and an optional scripted reply to the
    // post.
    struct Case {
        int row;
        std::optional<int> posted;
        bool opens;
        bool invalid;
        std::optional<DevReply> reply;
    };
    // The visit is posted even when the address turns out to be unusable, as rows 1 to 3 show. Row
    // 0 opens its address although the post is answered with 500. Without an address or without an
    // id, rows 4 and 5 neither post nor open anything.
    const QList<Case> cases {
        { 0, 5, true, false, DevApi::error(500, 500, "boom") },
        { 1, 6, false, true, std::nullopt },
        { 2, 7, false, true, std::nullopt },
        { 3, 8, false, true, std::nullopt },
        { 4, std::nullopt, false, false, std::nullopt },
        { 5, std::nullopt, false, false, std::nullopt },
    };
    // Running total over all the taps, because the server's request count is not reset between
    // cases. It reaches 4 after row 3 and must stay there.
    int posts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        opened.clear();
        // Clears banners from earlier cases, so that one found below belongs to this tap.
        BannerQueue::shared().clear();
        if (c.reply)
            server.scriptNext(QStringLiteral("VisitTourismProgram"), *c.reply);
        ASSERT_TRUE(UserTaps::tapRow(screen->tableView, c.row));
        if (c.posted) {
            ASSERT_TRUE(waitForRequests(QStringLiteral("VisitTourismProgram"), ++posts));
            const DevRequest post
                = server.requestsTo(QStringLiteral("/api/VisitTourismProgram")).last();
            EXPECT_EQ(QJsonDocument::fromJson(post.body).object(),
                (QJsonObject { { "TourismProgramId", *c.posted } }));
        } else {
            ASSERT_TRUE(server.waitIdle());
            EXPECT_EQ(requestCount(QStringLiteral("VisitTourismProgram")), posts);
        }
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
        if (c.invalid) {
            ASSERT_TRUE(waitForBanner());
            EXPECT_EQ(bannerBody(), L("url_is_invalid"));
        }
    }
    UrlOpener::setHandler({});

    // A stale row after a refresh emptied the list does nothing.
    screen->presenter->reset();
    screen->presenter->openProgram(0);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("VisitTourismProgram")), posts);
}

TEST_F(TourismTabsTest, EmptyProgrammesList)
{
    // An empty reply gives the programmes tab its own text, different from the one on the guides
    // tab.
    TourismProgramVC* screen = programs(QJsonArray());
    EXPECT_EQ(backgroundText(screen->tableView), L("no_tourism_programs_found"));
}
