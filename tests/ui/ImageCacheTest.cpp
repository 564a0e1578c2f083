/*
 * Runs the image cache against a local scripted server and a fresh folder, judging it by what an
 * ImageView shows, which files appear and how many requests arrive. The fixture installs its cache
 * as the shared one, which the views then use. A second ImageCache over the same folder plays a
 * restarted program, because its memory starts empty. Files are written on the global thread pool,
 * so tests drain that pool before they look at the disk. The tests without the fixture check
 * upload sizes, tinting and rotated text on images in memory.
 */
#include "ui/ImageCache.h"
#include "devserver/DevServer.h"
#include "net/SingletonFileManager.h"
#include "platform/HttpClient.h"
#include "platform/uikit/ImageAssets.h"
#include "tests/support/TestEnvironment.h"
#include "ui/AppColors.h"
#include "ui/ImageExtensions.h"
#include "ui/ImageView.h"
#include "ui/ViewStyle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

QByteArray png(const QSize& size, const QColor& colour)
{
    return TestEnvironment::solidPng(size, colour);
}

// The order of the members matters: the file manager is built from the folder, and the cache from
// the manager and the client. Destruction runs backwards, so the cache goes before the objects it
// was built from.
struct ImageCacheTest : ::testing::Test {
    DevServer server;
    HttpClient http;
    QString folder = TestEnvironment::freshDir(QStringLiteral("image-cache"));
    SingletonFileManager files { folder };
    ImageCache cache { files, http };

    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, while TearDown still runs.
        ASSERT_TRUE(server.start());
        ImageCache::setShared(&cache);
    }
    void TearDown() override
    {
        // Pool jobs can still be writing into the folder when a test body ends. They finish first,
        // then the events they queued for this thread are delivered, and after that the fixture's
        // members are destroyed.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // The cache is a member of the fixture and dies with it, so the global pointer must not
        // outlive this test.
        ImageCache::setShared(nullptr);
    }
    // Every request to the path gets the same reply, so an unwanted second download would succeed
    // and show up in requestsTo rather than as an error. A delay above 0 holds the reply back,
    // which lets a test choose the order in which answers arrive.
    void serve(const QString& path, const QByteArray& body, int delayMs = 0)
    {
        server.scriptAlways(path,
            DevReply { .status = 200,
                .body = body,
                .headers = { { "Content-Type", "image/png" } },
                .delayMs = delayMs });
    }
    QString url(const QString& path) const { return server.origin() + path; }
    qsizetype requestsTo(const QString& path) const { return server.requestsTo(path).size(); }
    QStringList cachedFiles() const
    {
        // A folder that does not exist yet gives an empty list, so this also works before the
        // first save.
        return QDir(folder + QStringLiteral("/profileDirectory")).entryList(QDir::Files);
    }
    bool waitForFiles(int count)
    {
        // A save may be queued only once a reply has been handled, so draining the pool a single
        // time could come too early. Each poll drains it again and then counts. The count must
        // match exactly, so a surplus file fails as well.
        return waitFor([&] {
            QThreadPool::globalInstance()->waitForDone();
            return cachedFiles().size() == count;
        });
    }
};

} // namespace

TEST_F(ImageCacheTest, DownloadShowsTheFullImageThenMemoryAndFileServeWithoutRequests)
{
    // The size tells the two copies apart: 1280x960 is the download, and halving it to the 640
    // width limit gives the 640x480 that is saved to the file.
    serve(QStringLiteral("/img/a/photo.png"), png(QSize(1280, 960), Qt::red));
    ImageView view;
    view.setImage(url(QStringLiteral("/img/a/photo.png")), QStringLiteral("no-such-asset"));
    // A missing placeholder leaves the brand colour behind the download.
    EXPECT_EQ(ViewStyle::of(&view)->backgroundColor(), AppColors::main());
    ASSERT_TRUE(waitFor([&] { return !view.image().isNull(); }));
    EXPECT_EQ(view.image().size(), QSize(1280, 960)); // the full download is shown
    // Once the picture is there the brand colour must go, or it would show through transparent
    // parts.
    EXPECT_EQ(ViewStyle::of(&view)->backgroundColor(), std::nullopt);
    EXPECT_TRUE(cache.cachedImage(url(QStringLiteral("/img/a/photo.png"))).has_value());
    // The picture is shown before its file is written, so the next step has to wait for the file.
    ASSERT_TRUE(waitForFiles(1));

    // The file copy is the scaled one, shown at once.
    ImageView second;
    second.setImage(url(QStringLiteral("/img/a/photo.png")), QStringLiteral("car"));
    // No wait comes before this check, so setImage must have set the picture itself. The memory
    // copy is 1280x960, so 640x480 proves that the file was preferred.
    EXPECT_EQ(second.image().size(), QSize(640, 480));

    // Without the file the memory copy is scaled on the global queue and saved again.
    QFile::remove(folder + QStringLiteral("/profileDirectory/") + cachedFiles().first());
    ImageView third;
    third.setImage(url(QStringLiteral("/img/a/photo.png")), QStringLiteral("car"));
    // Scaling happens off this thread, so the size is polled here instead of being read at once as
    // for the second view.
    ASSERT_TRUE(waitFor([&] { return third.image().size() == QSize(640, 480); }));
    EXPECT_TRUE(waitForFiles(1));
    // Three views have shown the address by now, through download, file and memory, and together
    // they cost one request.
    EXPECT_EQ(requestsTo(QStringLiteral("/img/a/photo.png")), 1);

    // A restart (an empty memory) reads the file without a request.
    ImageCache restarted(files, http);
    // Views created from here on use the empty cache, so the file is the one local source left.
    ImageCache::setShared(&restarted);
    ImageView fourth;
    fourth.setImage(url(QStringLiteral("/img/a/photo.png")), QStringLiteral("car"));
    EXPECT_EQ(fourth.image().size(), QSize(640, 480));
    EXPECT_EQ(requestsTo(QStringLiteral("/img/a/photo.png")), 1);
}

// Both addresses end in photo.png. A cache keyed by the last part of the path would show one
// picture for both.
TEST_F(ImageCacheTest, AddressesWithTheSameFileNameAreKeptApart)
{
    serve(QStringLiteral("/img/a/photo.png"), png(QSize(10, 10), Qt::red));
    serve(QStringLiteral("/img/b/photo.png"), png(QSize(10, 10), Qt::blue));
    ImageView red, blue;
    red.setImage(url(QStringLiteral("/img/a/photo.png")), QStringLiteral("car"));
    blue.setImage(url(QStringLiteral("/img/b/photo.png")), QStringLiteral("car"));
    ASSERT_TRUE(waitFor([&] { return red.image().size() == QSize(10, 10); }));
    ASSERT_TRUE(waitFor([&] { return blue.image().size() == QSize(10, 10); }));
    // Both files must exist before the restart, or the new cache would have to download and the
    // test would not exercise the file names.
    ASSERT_TRUE(waitForFiles(2));

    // The first cache still holds both pictures in memory under their addresses. Starting with an
    // empty one makes the colours below depend on the files.
    ImageCache restarted(files, http);
    ImageCache::setShared(&restarted);
    ImageView again;
    again.setImage(url(QStringLiteral("/img/a/photo.png")), QStringLiteral("car"));
    // The files are JPEG: colours within a step or two.
    EXPECT_GT(again.image().pixelColor(5, 5).red(), 240);
    EXPECT_LT(again.image().pixelColor(5, 5).blue(), 15);
    // The same view is given the other address, so the colours must swap: blue above 240 and red
    // below 15.
    again.setImage(url(QStringLiteral("/img/b/photo.png")), QStringLiteral("car"));
    EXPECT_GT(again.image().pixelColor(5, 5).blue(), 240);
    EXPECT_LT(again.image().pixelColor(5, 5).red(), 15);
}

TEST_F(ImageCacheTest, FileNamesAreHashesOfTheWholeAddress)
{
    const QString a = ImageCache::fileName(QUrl(QStringLiteral("http://h/a/photo.PNG")));
    const QString b = ImageCache::fileName(QUrl(QStringLiteral("http://h/b/photo.png")));
    // The last parts differ only in the case of the extension, so it is the directory that has to
    // change the hash.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(QStringLiteral(".png")));
    // 64 hexadecimal digits and the 4 characters of ".png" make 68, whatever the length of the
    // address.
    EXPECT_EQ(a.size(), 64 + 4);
    // These are awkward addresses: encoded slashes, a parent segment, an empty last part, a dot in
    // a directory rather than in the file name, and an encoded zero byte. None may put a separator
    // or a parent step into the name.
    for (const char* hostile : { "http://h/..%2F..%2Fetc%2Fpasswd", "http://h/x/..", "http://h/",
             "http://h/a.b/c", "http://h/p.png%00.sh" }) {
        const QString name = ImageCache::fileName(QUrl(QString::fromLatin1(hostile)));
        EXPECT_TRUE(SingletonFileManager::isBareFileName(name)) << hostile;
        // The expression matches one character at a time, so 64 matches in the first 64 characters
        // mean that each is a lower-case hexadecimal digit. What follows them is left open, as the
        // suffix depends on the address.
        EXPECT_EQ(name.left(64).count(QRegularExpression(QStringLiteral("[0-9a-f]"))), 64);
    }
}

TEST_F(ImageCacheTest, AFailedDownloadChangesNothing)
{
    // There are two kinds of failure: an error status, and a successful status whose body does not
    // decode as an image.
    server.scriptAlways(QStringLiteral("/img/missing.png"), DevReply { .status = 404 });
    server.scriptAlways(
        QStringLiteral("/img/broken.png"), DevReply { .status = 200, .body = "no image" });
    ImageView view;
    for (const QString& path :
        { QStringLiteral("/img/missing.png"), QStringLiteral("/img/broken.png") }) {
        view.setImage(url(path), QStringLiteral("car"));
        // Taken right after setImage, while the answer is outstanding, so it is the picture that
        // the failure must leave in place.
        const QImage placeholder = view.image();
        ASSERT_FALSE(placeholder.isNull());
        // The request has to be seen first: an idle server could also mean that nothing was asked
        // for yet.
        ASSERT_TRUE(waitFor([&] { return requestsTo(path) == 1; }));
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(view.image(), placeholder) << path.toStdString();
        EXPECT_FALSE(cache.cachedImage(url(path)).has_value());
    }
    // A file wrongly written for a failed download would come from the pool, so the pool is
    // drained before the folder is checked.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(cachedFiles().isEmpty());
}

TEST_F(ImageCacheTest, AReusedViewShowsOnlyItsLastAddress)
{
    // The address asked for first answers about 300 ms later than the second, so its picture
    // arrives when the view has already moved on.
    serve(QStringLiteral("/img/slow.png"), png(QSize(8, 8), Qt::red), 300);
    serve(QStringLiteral("/img/fast.png"), png(QSize(8, 8), Qt::blue));
    ImageView view;
    view.setImage(url(QStringLiteral("/img/slow.png")), QStringLiteral("car"));
    view.setImage(url(QStringLiteral("/img/fast.png")), QStringLiteral("car"));
    // Once the slow picture is in the cache its download has really ended. Checking the view
    // earlier would pass even if the late picture still overwrote the blue one.
    ASSERT_TRUE(waitFor(
        [&] { return cache.cachedImage(url(QStringLiteral("/img/slow.png"))).has_value(); }));
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(view.image().pixelColor(4, 4), QColor(Qt::blue));

    // Not a URL (a user without a photo): nothing is asked for and the placeholder
    // replaces the last address's image.
    const qsizetype before = server.requests().size();
    for (const QString& none : { QStringLiteral("not a url"), QString() }) {
        // The view gets a real picture first, so the comparison below shows a replacement and not
        // a view that was empty anyway. This address is cached, so it adds no request to the
        // count.
        view.setImage(url(QStringLiteral("/img/fast.png")), QStringLiteral("car"));
        view.setImage(none, QStringLiteral("car"));
        EXPECT_EQ(view.image(), ImageAssets::image(QStringLiteral("car")));
    }
    EXPECT_EQ(server.requests().size(), before);
}

TEST(ImageExtensionsTest, UploadSizeKeepsWithin640By1136)
{
    // The smaller of the two ratios decides, and it is applied to both sides. 4000x100 gives
    // 640/4000 = 0.16, hence 640x16, and 500x2272 gives 1136/2272 = 0.5, hence 250x1136. 600x800
    // is within both limits and is not enlarged.
    const struct {
        QSize in, out;
    } cases[] = {
        { { 1280, 960 }, { 640, 480 } },
        { { 500, 2272 }, { 250, 1136 } },
        { { 640, 1136 }, { 640, 1136 } },
        { { 600, 800 }, { 600, 800 } },
        { { 1280, 2272 }, { 640, 1136 } },
        { { 4000, 100 }, { 640, 16 } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageExtensions::uploadSize(c.in), c.out) << c.in.width() << "x" << c.in.height();
        QImage image(c.in, QImage::Format_RGB32);
        image.fill(Qt::green);
        const std::optional<QImage> resized = ImageExtensions::resizedForUpload(image);
        ASSERT_TRUE(resized);
        EXPECT_EQ(resized->size(), c.out);
    }
    // A null image has no size to scale, so the result is an empty optional rather than a null
    // image.
    EXPECT_FALSE(ImageExtensions::resizedForUpload(QImage()));
}

TEST(ImageExtensionsTest, TintKeepsTheShapeAndRotatedTextDrawsOverTheBase)
{
    QImage icon(4, 4, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // One half-transparent black pixel on a clear ground: the tint must replace its colour and
    // leave the alpha of both kinds of pixel alone.
    icon.setPixelColor(1, 1, QColor(0, 0, 0, 128));
    const QImage tinted = ImageExtensions::tinted(icon, Qt::red);
    EXPECT_EQ(tinted.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(tinted.pixelColor(1, 1).red(), 255);
    // A step of 1 is allowed for rounding in the blend.
    EXPECT_NEAR(tinted.pixelColor(1, 1).alpha(), 128, 1);

    QImage base(60, 60, QImage::Format_ARGB32);
    base.fill(Qt::white);
    // The canvas starts transparent and the base is white, so a white corner afterwards proves
    // that the base was painted too, not just the text.
    QImage canvas(60, 60, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QFont font;
    font.setPixelSize(14);
    ImageExtensions::drawRotatedText(
        painter, base, font, Qt::black, QStringLiteral("XXXX"), QPointF(30, 30), 45);
    // Painting has to end before the canvas is read.
    painter.end();
    EXPECT_EQ(canvas.pixelColor(2, 2), QColor(Qt::white));
    // The text runs at 45 degrees through (30, 30), so its strokes cross the diagonal pixels.
    // Which of them turn dark depends on the font, so one dark pixel between 20 and 39 is enough.
    bool dark = false;
    for (int i = 20; i < 40 && !dark; ++i)
        dark = canvas.pixelColor(i, i).lightness() < 128;
    EXPECT_TRUE(dark); // text along the diagonal
}

// Downloads kept in their folder serve a later run at once, while the picture is fetched
// again and replaces them; failures keep nothing and week-old downloads are removed.
TEST_F(ImageCacheTest, KeptDownloadsServeTheNextRunAndAreFetchedAgain)
{
    const QString kept = folder + QStringLiteral("/downloads");
    cache.setDownloadFolder(kept);
    serve(QStringLiteral("/ads/one.png"), png(QSize(40, 20), Qt::red));
    server.scriptAlways(QStringLiteral("/ads/missing.png"), DevReply { .status = 404 });
    std::optional<QImage> got;
    // The callback gets the picture, or an empty optional when the download failed. The two loads
    // may finish in either order, so the test waits for both.
    cache.load(QUrl(url(QStringLiteral("/ads/one.png"))), &http,
        [&](const std::optional<QImage>& image) { got = image; });
    bool failed = false;
    cache.load(QUrl(url(QStringLiteral("/ads/missing.png"))), &http,
        [&](const std::optional<QImage>& image) { failed = !image; });
    ASSERT_TRUE(waitFor([&] { return got && failed; }));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(QDir(kept).entryList(QDir::Files).size(), 1);

    ImageCache nextRun(files, http);
    nextRun.setDownloadFolder(kept);
    const std::optional<QImage> shown = nextRun.cachedImage(url(QStringLiteral("/ads/one.png")));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), QSize(40, 20));
    // The colour is exactly red here, while the JPEG files of the views are only close to it.
    EXPECT_EQ(shown->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_FALSE(nextRun.cachedImage(url(QStringLiteral("/ads/missing.png"))));
    // Read from the folder once: the next look is answered from memory.
    ASSERT_TRUE(QFile::remove(kept + u'/' + QDir(kept).entryList(QDir::Files).first()));
    EXPECT_TRUE(nextRun.cachedImage(url(QStringLiteral("/ads/one.png"))));

    // The server's newer picture replaces the kept one.
    serve(QStringLiteral("/ads/one.png"), png(QSize(40, 20), Qt::blue));
    got.reset();
    // The picture is already in memory, yet load still asks the server. That is what lets a
    // changed picture get through.
    nextRun.load(QUrl(url(QStringLiteral("/ads/one.png"))), &http,
        [&](const std::optional<QImage>& image) { got = image; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    // The new picture must be on disk before a third cache reads the folder.
    QThreadPool::globalInstance()->waitForDone();
    ImageCache third(files, http);
    third.setDownloadFolder(kept);
    EXPECT_EQ(
        third.cachedImage(url(QStringLiteral("/ads/one.png")))->pixelColor(0, 0), QColor(Qt::blue));
    // One request for each load of this address. The calls to cachedImage added none.
    EXPECT_EQ(requestsTo(QStringLiteral("/ads/one.png")), 2);

    // A download not fetched for more than a week goes when the folder is next used.
    const QString path = kept + u'/' + QDir(kept).entryList(QDir::Files).first();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Eight days is just past the limit of a week. Qt sets file times on an open file, hence the
    // open above.
    file.setFileTime(
        QDateTime::currentDateTimeUtc().addDays(-8), QFileDevice::FileModificationTime);
    file.close();
    ImageCache later(files, http);
    // Setting the folder is what starts the removal. It may run on the pool, so the pool is
    // drained before the file is looked for.
    later.setDownloadFolder(kept);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(QFile::exists(path));
}

// A fetched picture that is the one kept from an earlier run is the kept image itself,
// not decoded again, and the kept file counts as fetched again (it is not removed as
// stale later).
TEST_F(ImageCacheTest, AFetchedPictureSameAsTheKeptOneIsNotDecodedAgain)
{
    const QString kept = folder + QStringLiteral("/downloads");
    const QString address = url(QStringLiteral("/ads/same.png"));
    serve(QStringLiteral("/ads/same.png"), png(QSize(30, 10), Qt::green));
    cache.setDownloadFolder(kept);
    bool done = false;
    cache.load(QUrl(address), &http, [&](const std::optional<QImage>&) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    QThreadPool::globalInstance()->waitForDone();
    const QString path = kept + u'/' + QDir(kept).entryList(QDir::Files).value(0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Six days is old but still within the week, so the next cache keeps the file and has
    // something to compare the fetched picture with.
    ASSERT_TRUE(file.setFileTime(
        QDateTime::currentDateTimeUtc().addDays(-6), QFileDevice::FileModificationTime));
    file.close();

    ImageCache nextRun(files, http);
    nextRun.setDownloadFolder(kept);
    const std::optional<QImage> shown = nextRun.cachedImage(address);
    ASSERT_TRUE(shown);
    std::optional<QImage> fetched;
    nextRun.load(
        QUrl(address), &http, [&](const std::optional<QImage>& image) { fetched = image; });
    ASSERT_TRUE(waitFor([&] { return fetched.has_value(); }));
    ASSERT_FALSE(fetched->isNull());
    // Copies of a QImage share their cache key, while a second decoding would get a new one even
    // for equal pixels. Equal keys therefore mean that the kept image was handed out again.
    EXPECT_EQ(fetched->cacheKey(), shown->cacheKey());
    QThreadPool::globalInstance()->waitForDone();
    // The time was six days back, so a time within the last day shows that the fetch renewed it.
    EXPECT_GT(QFileInfo(path).lastModified(), QDateTime::currentDateTimeUtc().addDays(-1));
    EXPECT_EQ(requestsTo(QStringLiteral("/ads/same.png")), 2);
}
