/*
 * Covers the advertisement slider from the presenter's timer and link rules to the cells on the
 * screen. The presenter takes the list and tells its delegate to reload, to scroll or to open a
 * link. A recorder stands in for the view in the first tests, and the real view controller is used
 * after that. Time moves through the fixture's clock, and drain lets queued work run before a
 * result is read. The last tests count requests and compare colours to see where a picture came
 * from.
 */
#include "app/core/ImageSliderPresenter.h"
#include "devserver/DevServer.h"
#include "net/SingletonFileManager.h"
#include "platform/HttpClient.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "tests/ui/LinkCatcher.h"
#include "tests/ui/PopupTestFixture.h"
#include "ui/AdvancedPageControlView.h"
#include "ui/ImageCache.h"
#include "ui/ImageSliderCollectionViewCell.h"
#include "ui/ImageSliderVC.h"

#include <QThreadPool>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
// Notes each call of the presenter in order. It is passed twice, once as the object and once as
// the delegate interface.
struct Recorder : QObject, ImageSliderPresenterDelegate {
    QList<int> reloads;
    QList<int> scrolls;
    QStringList links;
    void reloadSlides(int count) override { reloads.append(count); }
    void scrollToSlide(int index) override { scrolls.append(index); }
    void openLink(const QString& link) override { links.append(link); }
};

// The description is made from the title, so "Two" gives "Two text" and a test can tell which
// advertisement a slide shows. Leaving the address out means no link at all, which is a different
// case from a blank one.
AdvertisementModel ad(const QString& title, std::optional<QString> url = std::nullopt)
{
    AdvertisementModel model;
    model.title = title;
    model.description_text = title + QStringLiteral(" text");
    model.url = url;
    return model;
}

struct ImageSliderTest : PopupTestFixture { };
} // namespace

TEST_F(ImageSliderTest, TheTimerShowsSlidesOneTwoZeroEveryFiveSeconds)
{
    Recorder recorder;
    ImageSliderPresenter presenter(&recorder, &recorder);
    presenter.didLoadAdvertisements(
        { ad(QStringLiteral("a")), ad(QStringLiteral("b")), ad(QStringLiteral("c")) });
    EXPECT_EQ(recorder.reloads, QList<int>({ 3 }));
    // The timer is not checked before the queued work has run.
    drain();
    ASSERT_TRUE(presenter.isTimerRunning());
    // One millisecond short of the interval nothing may move; the next one completes it.
    clock.advance(4999);
    EXPECT_TRUE(recorder.scrolls.isEmpty());
    clock.advance(1);
    clock.advance(5000);
    clock.advance(5000);
    clock.advance(5000);
    // Four ticks with three slides: page 0 is already showing, so the first goes to 1, then 2,
    // back to 0 and on to 1.
    EXPECT_EQ(recorder.scrolls, QList<int>({ 1, 2, 0, 1 }));

    // A new list replaces the timer; one advertisement stops it at the first tick.
    recorder.scrolls.clear();
    presenter.didLoadAdvertisements({ ad(QStringLiteral("only")) });
    drain();
    // The timer still runs with one advertisement until its first tick. That tick finds nothing to
    // move to, stops the timer and asks for no scroll.
    clock.advance(5000);
    drain();
    EXPECT_TRUE(recorder.scrolls.isEmpty());
    EXPECT_FALSE(presenter.isTimerRunning());
    EXPECT_EQ(presenter.sliderCurrentPage, 0);
}

TEST_F(ImageSliderTest, OnlyANonBlankLinkIsOpened)
{
    Recorder recorder;
    ImageSliderPresenter presenter(&recorder, &recorder);
    // Assigned directly instead of through didLoadAdvertisements, since opening a link needs
    // neither a reload nor the timer.
    presenter.advertisements
        = { ad(QStringLiteral("none")), ad(QStringLiteral("blank"), QStringLiteral("  \n ")),
              ad(QStringLiteral("padded"), QStringLiteral(" https://tavro.example/offer ")),
              ad(QStringLiteral("plain"), QStringLiteral("https://tavro.example/a")) };
    // Valid positions are 0 to 3, so -1 and 4 check that a position outside the list is ignored.
    for (int i = -1; i <= 4; ++i)
        presenter.openAdvertisement(i);
    // The padded link arrives with its spaces: they are ignored when deciding whether it is blank,
    // but not removed from what is passed on.
    EXPECT_EQ(recorder.links,
        QStringList({ QStringLiteral(" https://tavro.example/offer "),
            QStringLiteral("https://tavro.example/a") }));
}

TEST_F(ImageSliderTest, SlidesShowTheStartButtonOnlyForALink)
{
    auto* slider = new ImageSliderVC;
    window.setRootViewController(slider);
    slider->presenter()->didLoadAdvertisements(
        { ad(QStringLiteral("One"), QStringLiteral("https://tavro.example/1")),
            ad(QStringLiteral("Two"), QStringLiteral("   ")), ad(QStringLiteral("Three")) });
    drain();
    ASSERT_EQ(slider->cells().size(), 3);
    // "Two" has an address of spaces only, which counts as no link, just like "Three" without one.
    const bool shown[] = { true, false, false };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slider->cells()[i]->isStartVisible(), shown[i]) << i;
    EXPECT_EQ(slider->cells()[0]->titleText()->text(), QStringLiteral("One"));
    EXPECT_EQ(slider->cells()[1]->descText()->text(), QStringLiteral("Two text"));
    EXPECT_EQ(slider->cells()[0]->startButton()->text(), QStringLiteral("Start now"));
    // A slide has the size of the visible area, so one slide fills the view at a time.
    EXPECT_EQ(slider->cells()[0]->size(), slider->imageSliderCollectionView()->viewport()->size());
    EXPECT_EQ(slider->pageControl()->numberOfPages(), 3);

    // The timer moves the slides and the page control follows.
    clock.advance(5000);
    drain();
    EXPECT_EQ(slider->currentSlide(), 1);
    // The page control holds its target as a floating-point number, hence the comparison for
    // doubles.
    EXPECT_DOUBLE_EQ(slider->pageControl()->mustGoCurrentItem, 1);
}

TEST_F(ImageSliderTest, LinksOpenOnlyWhenHttps)
{
    LinkCatcher catcher;
    ImageSliderVC slider;
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        { "https://tavro.example/offer", true },
        { "http://127.0.0.1:8787/offer", true },
        { "http://tavro.example/offer", false },
        { "javascript:alert(1)", false },
        { "file:///etc/passwd", false },
        { " https://tavro.example/offer ", false }, // not a valid link as stored
        { "tel:920000000", false },
    };
    for (const auto& c : cases) {
        // Emptied for each row, so the count belongs to that link alone.
        catcher.urls.clear();
        slider.openLink(QString::fromLatin1(c.link));
        EXPECT_EQ(catcher.urls.size(), c.opens ? 1 : 0) << c.link;
    }
}

TEST_F(ImageSliderTest, TheStartButtonOpensItsAdvertisement)
{
    LinkCatcher catcher;
    DevServer server;
    ASSERT_TRUE(server.start());
    auto* slider = new ImageSliderVC;
    window.setRootViewController(slider);
    AdvertisementModel first
        = ad(QStringLiteral("Summer"), QStringLiteral("https://tavro.example/summer"));
    first.image = server.origin() + QStringLiteral("/files/ad-1.png");
    slider->presenter()->didLoadAdvertisements({ first });
    drain();
    ASSERT_EQ(slider->cells().size(), 1);
    ImageSliderCollectionViewCell* cell = slider->cells().first();
    // The tap comes only after the picture has settled, so its arrival cannot change the slide in
    // the middle of it.
    ASSERT_TRUE(waitFor([&] { return cell->isPictureSettled(); }));
    ASSERT_TRUE(UserTaps::tap(cell->startButton()));
    EXPECT_EQ(catcher.urls, QList<QUrl>({ QUrl(QStringLiteral("https://tavro.example/summer")) }));
}

// The home reloads its slider on each of its answers: a reload with the same list keeps
// the slides and fetches no picture again, and a shorter list keeps the first slides.
TEST_F(ImageSliderTest, AReloadKeepsItsSlidesAndFetchesNoPictureAgain)
{
    DevServer server;
    ASSERT_TRUE(server.start());
    auto* slider = new ImageSliderVC;
    window.setRootViewController(slider);
    QList<AdvertisementModel> list { ad(QStringLiteral("One")), ad(QStringLiteral("Two")) };
    list[0].image = server.origin() + QStringLiteral("/files/ad-1.png");
    list[1].image = server.origin() + QStringLiteral("/files/ad-2.png");
    slider->presenter()->didLoadAdvertisements(list);
    drain();
    // The cells are kept as pointers, so the comparisons below ask for the same objects and not
    // for equal contents.
    const QList<ImageSliderCollectionViewCell*> first = slider->cells();
    ASSERT_EQ(first.size(), 2);
    ASSERT_TRUE(waitFor(
        [&] { return first.at(0)->isPictureSettled() && first.at(1)->isPictureSettled(); }));
    // The count is measured rather than assumed to be 1, since the claim is just that the reload
    // adds nothing to it.
    const qsizetype fetched = server.requestsTo(QStringLiteral("/files/ad-1.png")).size();

    slider->presenter()->didLoadAdvertisements(list);
    drain();
    EXPECT_EQ(slider->cells(), first);
    EXPECT_TRUE(first.at(0)->isPictureSettled());
    EXPECT_EQ(server.requestsTo(QStringLiteral("/files/ad-1.png")).size(), fetched);

    slider->presenter()->didLoadAdvertisements({ list.at(0) });
    drain();
    // The shorter list drops the second cell and keeps the first one as the same object.
    EXPECT_EQ(slider->cells(), QList<ImageSliderCollectionViewCell*> { first.at(0) });
    EXPECT_EQ(first.at(0)->titleText()->text(), QStringLiteral("One"));
}

// A picture kept from an earlier run shows at once, the slide counts as settled, and the
// picture fetched now replaces it.
TEST_F(ImageSliderTest, AKeptPictureShowsAtOnceAndTheFetchedOneReplacesIt)
{
    DevServer server;
    ASSERT_TRUE(server.start());
    const auto png
        = [](const QColor& colour) { return TestEnvironment::solidPng(QSize(32, 20), colour); };
    const QString folder = TestEnvironment::freshDir(QStringLiteral("slider-pictures"));
    SingletonFileManager files(folder);
    HttpClient http;
    const QString address = server.origin() + QStringLiteral("/ads/slide.png");
    {
        // Lives in its own block, so this cache and its memory are gone before the next one
        // starts. The file in the folder is all that carries over.
        ImageCache earlierRun(files, http);
        earlierRun.setDownloadFolder(folder + QStringLiteral("/kept"));
        // Scripted for one request: the first download gets red and the later one blue, so the
        // colour tells which run a picture came from.
        server.scriptNext(
            QStringLiteral("/ads/slide.png"), DevReply { .status = 200, .body = png(Qt::red) });
        bool done = false;
        earlierRun.load(QUrl(address), &http, [&](const std::optional<QImage>&) { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        // The picture has to be in the folder before this run ends, or the next one would find
        // nothing to show.
        QThreadPool::globalInstance()->waitForDone();
    }
    ImageCache cache(files, HttpClient::shared());
    cache.setDownloadFolder(folder + QStringLiteral("/kept"));
    ImageCache::setShared(&cache);
    // The delay leaves time to look at the kept picture before the new one arrives.
    server.scriptNext(QStringLiteral("/ads/slide.png"),
        DevReply { .status = 200, .body = png(Qt::blue), .delayMs = 300 });

    ImageSliderCollectionViewCell cell;
    cell.resize(300, 180);
    AdvertisementModel slide = ad(QStringLiteral("Kept"));
    slide.image = address;
    cell.configure(slide);
    // Asked right after configure, while the reply is still held back, so the kept picture alone
    // makes the slide count as settled.
    EXPECT_TRUE(cell.isPictureSettled());
    // The slide's shade lies over the picture: the colour that leads tells which it is.
    const auto shown
        = [&cell] { return cell.grab().toImage().pixelColor(cell.width() / 2, cell.height() / 2); };
    // The shade darkens the picture, so the checks use limits: above 200 for the leading colour
    // and below 100 for the other.
    const auto showsBlue = [&shown] { return shown().blue() > 200 && shown().red() < 100; };
    EXPECT_TRUE(shown().red() > 200 && shown().blue() < 100);
    ASSERT_TRUE(waitFor(showsBlue));
    // The cache is local to this test, so the shared pointer is cleared before it is destroyed.
    ImageCache::setShared(nullptr);
}
