/*
 * Opens PdfVC on addresses that a local DevServer serves, breaks or never sees, and checks the
 * resulting state, the banner text and whether a request was made. Loading is asynchronous, so the
 * tests wait until the controller is loaded or failed before checking the details. An empty
 * address is a third case that ends in neither state.
 */
#include "ui/PdfVC.h"
#include "devserver/DevServer.h"
#include "platform/PluginLoader.h"
#include "tests/ui/PopupTestFixture.h"
#include "ui/MessageBannerView.h"
#include "ui/PdfViews.h"

namespace {
struct PdfVCTest : PopupTestFixture {
    DevServer server;
    void SetUp() override
    {
        PopupTestFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its server.
        ASSERT_TRUE(server.start());
    }
    PdfVC* open(const QUrl& url)
    {
        auto* pdf = new PdfVC(url, QStringLiteral("obligations"));
        window.setRootViewController(pdf);
        return pdf;
    }
    // Returns an empty string when no banner is up, which lets the tests poll it until a text
    // appears.
    static QString bannerBody()
    {
        MessageBannerView* banner = BannerQueue::shared().current();
        return banner ? banner->body() : QString();
    }
};
} // namespace

TEST_F(PdfVCTest, ShowsThePdfTheLocalServerServes)
{
    PdfVC* pdf = open(QUrl(server.origin() + QStringLiteral("/files/obligations.pdf")));
    EXPECT_EQ(pdf->title(), QStringLiteral("Obligations"));
    // Waiting for either outcome ends the wait as soon as loading fails; the next line then
    // insists on success.
    ASSERT_TRUE(waitFor([&] { return pdf->isLoaded() || pdf->failed(); }));
    ASSERT_TRUE(pdf->isLoaded());
    EXPECT_EQ(pdf->pageCount(), 2);
    EXPECT_EQ(pdf->pdfView()->property("zoomMode").toString(), QStringLiteral("FitToWidth"));
    EXPECT_EQ(pdf->pdfView()->property("pageMode").toString(), QStringLiteral("MultiPage"));
    EXPECT_EQ(pdf->pdfView()->geometry(), pdf->rect());
    EXPECT_FALSE(BannerQueue::shared().current());
    // Resizing keeps the document filling the screen.
    window.resize(500, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(pdf->pdfView()->geometry(), pdf->rect());
}

TEST_F(PdfVCTest, AnyFailureShowsUnableToLoadPdf)
{
    // fetched tells whether the address may lead to a request at all; the unsupported ones must
    // fail before any network access.
    const struct {
        QString url;
        bool fetched;
    } cases[] = {
        { server.origin() + QStringLiteral("/files/page.pdf"), true },
        { server.origin() + QStringLiteral("/files/broken.pdf"), true },
        { server.origin() + QStringLiteral("/files/missing.pdf"), true },
        { QStringLiteral("file:///etc/passwd"), false },
        { QStringLiteral("ftp://127.0.0.1/doc.pdf"), false },
        { QStringLiteral("http://tavro.example/doc.pdf"),
            false }, // plain http off the loopback host
        { QStringLiteral("https://"), false },
    };
    for (const auto& c : cases) {
        server.reset();
        // The status is 200 but the body is HTML, so a successful reply alone must not count as a
        // loaded document.
        server.scriptAlways(QStringLiteral("/files/page.pdf"),
            DevReply { .status = 200,
                .body = "<html>maintenance</html>",
                .headers = { { "Content-Type", "text/html" } } });
        server.scriptAlways(
            QStringLiteral("/files/broken.pdf"), DevReply { .status = 500, .body = "{}" });
        // Each case expects the same text, so a banner left from the previous one would satisfy
        // the wait below.
        BannerQueue::shared().clear();
        PdfVC* pdf = open(QUrl(c.url));
        ASSERT_TRUE(waitFor([&] { return pdf->failed() || pdf->isLoaded(); }))
            << c.url.toStdString();
        EXPECT_TRUE(pdf->failed()) << c.url.toStdString();
        EXPECT_TRUE(waitFor([] { return !bannerBody().isEmpty(); })) << c.url.toStdString();
        EXPECT_EQ(bannerBody(), QStringLiteral("Unable to load PDF.")) << c.url.toStdString();
        EXPECT_EQ(pdf->pageCount(), 0);
        // The reset at the top of the loop matters here: requests from an earlier case would make
        // an unfetched address look fetched.
        EXPECT_EQ(server.requests().isEmpty(), !c.fetched) << c.url.toStdString();
    }
}

TEST_F(PdfVCTest, NoAddressShowsAnEmptyPageWithoutBanner)
{
    PdfVC* pdf = open(QUrl());
    // Gives a late failure or banner the chance to show up before the checks that there is none.
    drainEvents();
    EXPECT_FALSE(pdf->failed());
    EXPECT_FALSE(pdf->isLoaded());
    EXPECT_FALSE(BannerQueue::shared().current());
    EXPECT_TRUE(pdf->pdfView());
}

TEST_F(PdfVCTest, ArabicFailureTextIsTranslated)
{
    setLanguage(QStringLiteral("ar"));
    // The scheme is refused, which brings up the failure text without needing the server.
    PdfVC* pdf = open(QUrl(QStringLiteral("javascript:alert(1)")));
    ASSERT_TRUE(waitFor([&] { return pdf->failed(); }));
    ASSERT_TRUE(waitFor([] { return !bannerBody().isEmpty(); }));
    EXPECT_EQ(bannerBody(), QString::fromUtf8("تعذر تحميل ملف PDF."));
}

TEST_F(PdfVCTest, WithoutThePdfPluginAnyAddressFailsWithoutFetching)
{
    PluginLoader::replace(PdfViews::pluginName, nullptr);
    PdfVC* pdf = open(QUrl(server.origin() + QStringLiteral("/files/obligations.pdf")));
    ASSERT_TRUE(waitFor([&] { return pdf->failed() || pdf->isLoaded(); }));
    // Put back once the outcome is known, so that later tests find the plugin again.
    PluginLoader::reset(PdfViews::pluginName);
    EXPECT_TRUE(pdf->failed());
    // Without the plugin there is no view at all, unlike the empty address, which still has one.
    EXPECT_FALSE(pdf->pdfView());
    EXPECT_EQ(pdf->pageCount(), 0);
    EXPECT_TRUE(waitFor([] { return !bannerBody().isEmpty(); }));
    EXPECT_EQ(bannerBody(), QStringLiteral("Unable to load PDF."));
    EXPECT_TRUE(server.requests().isEmpty());
}
