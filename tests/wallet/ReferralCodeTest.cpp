// The referral screen: points, conversion against the local server, and sharing.
#include "tests/support/UserTaps.h"
#include "tests/wallet/WalletTestSupport.h"

#include "app/core/AppConstants.h"
#include "app/core/UrlOpener.h"
#include "auth/core/AppUser.h"
#include "net/CustomAPIError.h"
#include "platform/uikit/ActivityViewController.h"
#include "platform/uikit/AlertController.h"
#include "platform/uikit/Pasteboard.h"
#include "ui/BannerQueue.h"
#include "ui/CustomButton.h"
#include "ui/DonePopupVC.h"
#include "ui/Localization.h"
#include "ui/MessageBannerView.h"
#include "wallet/ReferralCodeVC.h"
#include "wallet/ShareHelper.h"
#include "wallet/WalletText.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Checks the referral screen: what the points are worth, their conversion into wallet money, and
// copying or sharing the invitation. SetUp loads the app metadata before a screen is opened,
// because the conversion rules shown at once, 500 points for 5 SAR, come from there. The points
// themselves arrive with the profile request that opening the screen sends, and setPoints() then
// overwrites the stored user to reach a given case. User, metadata, banner queue and link opener
// are shared objects, so the order of setting, showing and clearing them counts.
struct ReferralCodeTest : WalletFixture {
    void SetUp() override
    {
        WalletFixture::SetUp();
        BannerQueue::shared().clear();
        const DevReply meta = server.fixtureReply(QStringLiteral("MetaData/GetAll"));
        AppConstants::shared().appMetaData = MetaDataModel::fromJson(
            QJsonDocument::fromJson(meta.body).object().value(QStringLiteral("model")));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // rules.
        ASSERT_TRUE(AppConstants::shared().appMetaData);
    }
    void TearDown() override
    {
        BannerQueue::shared().clear();
        WalletFixture::TearDown();
    }
    ReferralCodeVC* open()
    {
        // Returns without waiting for the profile; a test that needs the points waits for them
        // itself.
        auto* screen = new ReferralCodeVC(QStringLiteral("earn_from_app"), Qt::white);
        nav->pushViewController(screen, false);
        return screen;
    }
    static QString sar(double amount)
    {
        return WalletText::amount(QStringLiteral("%0.2f_SAR"), amount);
    }
    // The number goes in along with the key, so 1, 99 and 250 points can each take the plural form
    // that fits.
    static QString format(const QString& key, qint64 n) { return Lplural(key, n); }
    static QString bannerBody()
    {
        MessageBannerView* banner = BannerQueue::shared().current();
        return banner ? banner->body() : QString();
    }
    static void setPoints(qint64 points, std::optional<QString> code = QStringLiteral("TAVRO1"))
    {
        // Works on a copy of the stored user, so the fields not named here keep their values. A
        // user must already be stored, since an empty optional is dereferenced otherwise. Passing
        // std::nullopt as the code removes it.
        UserModel user = *AppUser::shared().userData();
        user.referralPoints = points;
        user.userReferralCode = code;
        AppUser::shared().setUserData(user);
    }
};

} // namespace

TEST_F(ReferralCodeTest, PointsReadTheirValueAndTheButtonFollowsTheRules)
{
    ReferralCodeVC* screen = open();
    ASSERT_TRUE(waitFor([&] { return !queries("Users/GetUserProfile").isEmpty(); }));
    // The request being recorded does not mean its reply has been handled, so the stored user is
    // waited for as well; setPoints() needs it.
    ASSERT_TRUE(waitFor([&] { return AppUser::shared().userData().has_value(); }));
    ReferralSettingModel rules;
    rules.exchangePoint = 100;
    rules.exchangeRate = 5;
    rules.numberOfFriends = 3;
    // Replaces the 500-point rule from the metadata with a unit of 100 points worth 5 SAR. Whole
    // units count: 250 points hold two, which gives 10 SAR, and 99 hold none, which gives 0.
    screen->settings = rules;
    const struct {
        qint64 points;
        double value;
        QString button;
    } rows[] = {
        { 250, 10, format(QStringLiteral("my_points_%d"), 250) },
        { 99, 0, format(QStringLiteral("my_points_%d"), 99) },
        { 1, 0, format(QStringLiteral("my_points_%d"), 1) },
        { 0, 0, L(QStringLiteral("collect_points")) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.points);
        setPoints(row.points);
        // showPoints() reads the stored user, so it has to run after setPoints(). With 0 points
        // the button drops the count and reads as a plain call to collect.
        screen->showPoints();
        EXPECT_EQ(screen->myPointsLabel->text(), sar(row.value));
        EXPECT_EQ(screen->collectPointsButton->text(), row.button);
    }

    // Below one unit: the banner names the unit and nothing is sent.
    setPoints(99);
    ASSERT_TRUE(UserTaps::tap(screen->collectPointsButton));
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(bannerBody(), format(QStringLiteral("your_points_is_less_than_%d"), 100));
    EXPECT_TRUE(queries("WithdrawReferralPoints").isEmpty());

    // No unit size: the value reads 0 and nothing divides by zero.
    EXPECT_EQ(ReferralCodeVC::pointsValue(250, 0, 5), 0);
    // 1250 / 500 is two whole units, so the value is 2 * 5 = 10 and the other 250 points add
    // nothing.
    EXPECT_EQ(ReferralCodeVC::pointsValue(1250, 500, 5), 10);
    screen->settings.reset();
    screen->showPoints();
    EXPECT_EQ(screen->myPointsLabel->text(), sar(0));
}

TEST_F(ReferralCodeTest, ConvertingAgainstTheServerRefreshesThePointsAndCreditsTheWallet)
{
    ReferralCodeVC* screen = open();
    QString info = L(QStringLiteral("points_info_%d_%d"));
    // indexOf finds the first "%d" still left, so 500 fills the first place and 5 the second. A
    // label with the two numbers swapped would not match.
    info.replace(info.indexOf(QStringLiteral("%d")), 2, QStringLiteral("500"));
    info.replace(info.indexOf(QStringLiteral("%d")), 2, QStringLiteral("5"));
    EXPECT_EQ(screen->pointsCollectionInfoLabel->text(), info);
    // The label reads 10 once the profile with 1250 points is in, which also settles the count of
    // profile requests checked next.
    ASSERT_TRUE(waitFor([&] { return screen->myPointsLabel->text() == sar(10); }));
    EXPECT_EQ(queries("Users/GetUserProfile").size(), 1);

    ASSERT_TRUE(UserTaps::tap(screen->collectPointsButton));
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<DonePopupVC*>(screen->presentedViewController()); }));
    EXPECT_EQ(queries("WithdrawReferralPoints").size(), 1);
    // Two units of 500 were converted, so 250 points remain. They are less than a unit and the
    // label reads 0, though the user still has points. The wallet goes from 120.50 to 130.50.
    ASSERT_TRUE(waitFor([&] { return screen->myPointsLabel->text() == sar(0); }));
    EXPECT_EQ(AppUser::shared().userData()->referralPoints, 250);
    EXPECT_EQ(server.state().wallet.balance(1), 130.5);
    // Calls the popup's answer directly. The popup has to be gone before the next tap, which is
    // meant for the screen beneath it.
    screen->didTapDoneButton(DoneTypes::convert_referral_code_Success);
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));

    // 250 left: the banner asks for 500 and nothing is sent.
    ASSERT_TRUE(UserTaps::tap(screen->collectPointsButton));
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(bannerBody(), format(QStringLiteral("your_points_is_less_than_%d"), 500));
    EXPECT_EQ(queries("WithdrawReferralPoints").size(), 1);

    // A refusal and a failed refresh show their messages in an alert; the points stay.
    setPoints(900);
    server.scriptNext(QStringLiteral("WithdrawReferralPoints"),
        DevServer::errorReply(400, 103, QStringLiteral("Invalid_Withdraw_Referral_Points")));
    BannerQueue::shared().clear(); // the banner goes before the next tap
    ASSERT_TRUE(UserTaps::tap(screen->collectPointsButton));
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<AlertController*>(screen->presentedViewController()); }));
    auto* alert = qobject_cast<AlertController*>(screen->presentedViewController());
    EXPECT_EQ(alert->message(), CustomAPIError::fromRawValue(103)->message());
    // The alert is closed and its dismissal awaited, so that the next cast finds a new alert and
    // not this one.
    alert->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
    server.scriptNext(QStringLiteral("Users/GetUserProfile"), DevServer::errorReply(500, 999));
    screen->getUserProfile();
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<AlertController*>(screen->presentedViewController()); }));
    EXPECT_EQ(AppUser::shared().userData()->referralPoints, 900);

    // A 200 envelope without a model is a failure too: the stored user is not replaced
    // by an empty record.
    qobject_cast<AlertController*>(screen->presentedViewController())->triggerAction(0);
    ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
    server.scriptNext(QStringLiteral("Users/GetUserProfile"),
        DevReply { .status = 200, .body = R"({"metas":{"result":1}})" });
    screen->getUserProfile();
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<AlertController*>(screen->presentedViewController()); }));
    // Checked with ASSERT because the lines below dereference the optional.
    ASSERT_TRUE(AppUser::shared().userData());
    EXPECT_EQ(AppUser::shared().userData()->referralPoints, 900);
    EXPECT_EQ(AppUser::shared().userData()->userReferralCode, QStringLiteral("TAVRO1"));
}

TEST_F(ReferralCodeTest, CopyAndShareCarryTheSentenceWithTheCodeAndTheLink)
{
    ReferralCodeVC* screen = open();
    // Waiting for the value makes sure the profile is in, and with it the code that the sentence
    // carries.
    ASSERT_TRUE(waitFor([&] { return screen->myPointsLabel->text() == sar(10); }));
    const QString sentence = screen->shareSentence();
    EXPECT_TRUE(sentence.contains(QStringLiteral("TAVRO1")));
    EXPECT_TRUE(sentence.contains(QStringLiteral("https://tavro.example/app")));
    ASSERT_TRUE(UserTaps::tap(screen->copyAppLinkLabel));
    EXPECT_EQ(Pasteboard::general().string(), sentence);
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(bannerBody(), L(QStringLiteral("message_copied")));

    // Without a code the sentence keeps its form: the first placeholder is filled with an empty
    // string and the link stays.
    setPoints(0, std::nullopt);
    EXPECT_EQ(screen->shareSentence(),
        WalletText::filled(QStringLiteral("share_app_sentence_%@_app_link_%@"),
            { QString(), QStringLiteral("https://tavro.example/app") }));

    // The "more" button presents the share sheet with the sentence as its only item.
    BannerQueue::shared().clear(); // the banner goes before the next tap
    ASSERT_TRUE(UserTaps::tap(screen->shareButtons.at(4)));
    // The sheet is read with no wait, so it has to be presented within the tap itself.
    auto* sheet = qobject_cast<ActivityViewController*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->activityItems(), QStringList { screen->shareSentence() });
}

TEST_F(ReferralCodeTest, ShareLinksFallBackToTheWebAndCarryOnlyTheEncodedText)
{
    QList<QUrl> opened;
    // The handler records a link instead of opening it, and returns true to report it as opened.
    // It refers to the local list, which is why it is removed at the end of the test.
    UrlOpener::setHandler([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    auto* from = new ViewController;
    nav->pushViewController(from, false);
    // The text holds the characters that would break a query: "&" would end the parameter, "#"
    // would start the fragment, and "+" may be read as a space. They become %26, %23 and %2B, and
    // the spaces %20.
    const QString text = QStringLiteral("Code A&B=1+2 #x");
    const QString encoded = QStringLiteral("Code%20A%26B%3D1%2B2%20%23x");
    EXPECT_EQ(ShareHelper::encoded(text), encoded);

    const struct {
        bool appInstalled;
        SharePlatform platform;
        QString text;
        QString expected; // empty: nothing opened
    } rows[] = {
        { false, SharePlatform::twitter, text, "https://twitter.com/intent/tweet?text=" + encoded },
        { false, SharePlatform::telegram, text, "https://t.me/share/url?url=" + encoded },
        { false, SharePlatform::whatsapp, text, {} }, // WhatsApp has no web page
        // Where the desktop has the app, its own link opens.
        { true, SharePlatform::twitter, text, "twitter://post?message=" + encoded },
        { true, SharePlatform::telegram, text, "tg://msg?text=" + encoded },
        { true, SharePlatform::whatsapp, text, "whatsapp://send?text=" + encoded },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected.toStdString());
        const bool installed = row.appInstalled;
        // The answer is captured by value, so the stored check does not depend on a variable of
        // this loop pass.
        UrlOpener::setSchemeCheck([installed](const QString&) { return installed; });
        opened.clear();
        ShareHelper::share(row.text, row.platform, from);
        if (row.expected.isEmpty()) {
            EXPECT_TRUE(opened.isEmpty());
        } else {
            // Comparing the whole list also proves that one link was opened and no second one.
            // StrictMode keeps QUrl from repairing the expected text, so a wrong encoding cannot
            // be hidden.
            ASSERT_EQ(opened, QList<QUrl> { QUrl(row.expected, QUrl::StrictMode) });
        }
        // Holds for the row that opens nothing too: WhatsApp without its app ends with neither a
        // link nor a share sheet.
        EXPECT_FALSE(from->presentedViewController());
    }
    UrlOpener::setSchemeCheck({});
    // Facebook with a text that is no web link, and tags 0, 5 and 6: the share sheet.
    for (int tag : { 1, 0, 5, 6 }) {
        SCOPED_TRACE(tag);
        opened.clear();
        ShareHelper::share(text, sharePlatformForTag(tag), from);
        EXPECT_TRUE(opened.isEmpty());
        auto* sheet = qobject_cast<ActivityViewController*>(from->presentedViewController());
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(UserTaps::tap(sheet->closeButton));
        // The sheet must be gone before the next tag, or the next cast would find this one and
        // pass without a new sheet.
        ASSERT_TRUE(waitFor([&] { return !from->presentedViewController(); }));
    }
    UrlOpener::setHandler({});
}
