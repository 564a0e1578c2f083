/*
 * Tests the menu on tab 4: its rows, where each tap leads, its footer link and the language
 * switch. A handler installed in SetUp catches URLs and records them, so taps on the call row or
 * the footer can be checked without leaving the program. Tests that need Arabic set it before
 * opening the menu. Switching language destroys the whole screen tree and builds a new one, so
 * pointers taken before a switch must not be used after it.
 */
#include "tests/profile/ProfileTestSupport.h"

#include "app/core/UrlOpener.h"
#include "platform/uikit/NavigationBar.h"
#include "profile/LanguagePopupVC.h"
#include "profile/LanguageTableViewCell.h"
#include "profile/MenuTableView.h"
#include "profile/MoreItemTableViewCell.h"
#include "profile/MoreVC.h"
#include "tests/support/UserTaps.h"
#include "ui/AppColors.h"
#include "ui/CricleCheckBox.h"
#include "ui/Localization.h"
#include "ui/TapAction.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The recorded URLs belong to the fixture, while the handler that fills them is set through a
// static function and so has to be taken down again.
struct MoreMenuTest : ProfileTest {
    QList<QUrl> opened;
    void SetUp() override
    {
        ProfileTest::SetUp();
        // Returning true reports the URL as opened, although it was only recorded.
        UrlOpener::setHandler([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The handler holds this fixture's address. Left in place, it would write into a destroyed
        // object once a later test opened a URL.
        UrlOpener::setHandler({});
        UrlOpener::setCellularCheck({});
        ProfileTest::TearDown();
    }
    // The session is stored before the tab opens, so the menu is built for the right kind of user.
    MoreVC* openMore(UserType type)
    {
        storeSession(type == UserType::captain ? 2 : 1, type);
        openTab(4);
        return tabRoot<MoreVC>(4);
    }
    // Rows come from two cell classes with different title labels. A cell of neither class gives
    // an empty string, which then fails the comparison with the expected title.
    static QString rowTitle(MoreVC* more, int row)
    {
        QWidget* cell = more->tableView->itemWidget(more->tableView->item(row));
        if (auto* item = qobject_cast<MoreItemTableViewCell*>(cell))
            return item->nameLabel->text();
        if (auto* language = qobject_cast<LanguageTableViewCell*>(cell))
            return language->languageTitleLabel->text();
        return {};
    }
    static LanguageTableViewCell* languageCell(MoreVC* more)
    {
        // Row 5 is the language row, matching language_settings at index 5 of the expected order.
        return qobject_cast<LanguageTableViewCell*>(
            more->tableView->itemWidget(more->tableView->item(5)));
    }
    void changeConfig(const QString& site)
    {
        // Works on a copy and sets it back whole, so the other configuration values stay as they
        // were.
        AppConfig config = AppConfig::current();
        config.set(AppConfig::makerSiteUrl, site);
        AppConfig::setCurrent(config);
    }
};
} // namespace

TEST_F(MoreMenuTest, ListsEightRowsInOrderForCaptainsAndPassengers)
{
    const QStringList keys { "contact_us", "terms_and_conditions", "obligations", "about_app",
        "earn_from_app", "language_settings", "faq", "emergency" };
    // Both user types share one list of keys, so a row added for only one of them would fail here.
    for (UserType type : { UserType::passenger, UserType::captain }) {
        MoreVC* more = openMore(type);
        ASSERT_TRUE(more);
        ASSERT_EQ(more->tableView->count(), 8);
        for (int i = 0; i < keys.size(); ++i)
            EXPECT_EQ(rowTitle(more, i), L(keys[i])) << i;
        auto* emergency = qobject_cast<MoreItemTableViewCell*>(
            more->tableView->itemWidget(more->tableView->item(7)));
        EXPECT_EQ(emergency->iconName, QStringLiteral("emergency-call"));
        // isHidden() reads the widget's own flag. isVisible() would also be false whenever a
        // parent is not shown, and would prove less.
        EXPECT_TRUE(emergency->switchButton->isHidden());
        EXPECT_EQ(languageCell(more)->languageButton->text(), QStringLiteral("English"));
        // The table is as tall as its rows.
        EXPECT_EQ(more->tableView->height(), 8 * MenuTableView::rowHeight);
    }
}

TEST_F(MoreMenuTest, LanguageButtonNamesArabicInArabic)
{
    setLanguage(true);
    MoreVC* more = openMore(UserType::passenger);
    EXPECT_EQ(languageCell(more)->languageButton->text(), QString::fromUtf8("اللغة العربية"));
    // With this attribute mouse events pass through the button, so a press on it counts as a tap
    // on the row underneath.
    EXPECT_TRUE(
        languageCell(more)->languageButton->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(MoreMenuTest, OnlyTheBiometricRowShowsItsSwitch)
{
    for (MoreItemType item : MoreItemTypes::allCases()) {
        MoreItemTableViewCell cell;
        cell.configure(item);
        // The cell is never shown, so isVisible() would be false for every item. The hidden flag
        // still tells the biometric item apart.
        EXPECT_EQ(!cell.switchButton->isHidden(), item == MoreItemType::biometric);
    }
}

TEST_F(MoreMenuTest, RowsRouteOrCallOrOpenTheLanguagePopup)
{
    MoreVC* more = openMore(UserType::passenger);
    NavigationController* nav = more->navigationController();

    // The cellular check is answered here, so the result does not depend on whether the machine
    // running the test can place calls.
    UrlOpener::setCellularCheck([] { return true; });
    ASSERT_TRUE(UserTaps::tapRow(more->tableView, 7));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("tel:911"));

    ASSERT_TRUE(UserTaps::tapRow(more->tableView, 4));
    ASSERT_EQ(nav->viewControllers().size(), 2);
    // The referral screen (a stand-in in this program) with its title key.
    EXPECT_EQ(nav->topViewController()->title(), QStringLiteral("earn_from_app"));
    // Goes back to the menu, because the next row tap needs it on top.
    nav->popViewController(false);
    settle();

    ASSERT_TRUE(UserTaps::tapRow(more->tableView, 5));
    auto* popup = qobject_cast<LanguagePopupVC*>(more->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(
        popup->modalPresentationStyle(), ViewController::ModalPresentationStyle::OverFullScreen);
    EXPECT_EQ(popup->modalTransitionStyle(), ViewController::ModalTransitionStyle::CoverVertical);
}

TEST_F(MoreMenuTest, ReturningToTheTabAddsNoSecondObserver)
{
    MoreVC* more = openMore(UserType::passenger);
    EXPECT_TRUE(more->isObserving);
    EXPECT_EQ(more->tableView->contentSizeObservers(), 1);
    // Leaving the tab must drop the observer, and coming back must add exactly one.
    tabs()->setSelectedIndex(0);
    settle();
    EXPECT_FALSE(more->isObserving);
    EXPECT_EQ(more->tableView->contentSizeObservers(), 0);
    tabs()->setSelectedIndex(4);
    settle();
    // Selecting the tab that is already selected is the case that could register twice; the count
    // must stay at 1.
    tabs()->setSelectedIndex(4);
    EXPECT_EQ(more->tableView->contentSizeObservers(), 1);
}

TEST_F(MoreMenuTest, FooterNamesTheMakerAndOpensOnlyWebAddresses)
{
    MoreVC* more = openMore(UserType::passenger);
    EXPECT_EQ(more->developedByLabel->text().contains(AppColors::main().name()), true);
    EXPECT_TRUE(TapAction::hasTapAction(more->developedByLabel));

    struct Case {
        const char* site;
        bool opens;
    };
    // Only the https address may open. Script, file and phone schemes and an empty setting must
    // all be ignored, even though the handler would accept any URL.
    const Case cases[] = { { "https://brelvik.example/", true }, { "javascript:alert(1)", false },
        { "file:///etc/passwd", false }, { "tel:911", false }, { "", false } };
    for (const Case& c : cases) {
        opened.clear();
        // The setting changes while the menu is already on screen, so the address has to be read
        // at the tap and not when the label was built.
        changeConfig(QString::fromLatin1(c.site));
        ASSERT_TRUE(UserTaps::tap(more->developedByLabel));
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.site;
        // EXPECT does not stop the test, so the list is checked again before its first entry is
        // read.
        if (c.opens && !opened.isEmpty()) {
            EXPECT_EQ(opened[0], QUrl(QString::fromLatin1(c.site)));
        }
    }
}

TEST_F(MoreMenuTest, TappingTheCurrentLanguageChangesNothing)
{
    MoreVC* more = openMore(UserType::passenger);
    ASSERT_TRUE(UserTaps::tapRow(more->tableView, 5));
    auto* popup = qobject_cast<LanguagePopupVC*>(more->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->englishCircleCheckBox->on());
    EXPECT_FALSE(popup->arabicCircleCheckBox->on());
    // The root's address is kept for comparison: a rebuild would replace it, and choosing the
    // language already in use must not cause one.
    ViewController* before = root();
    popup->englishCircleCheckBox->handleTapCheckBox();
    settle();
    EXPECT_EQ(root(), before);
    EXPECT_EQ(more->presentedViewController(), popup);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(MoreMenuTest, SwitchingLanguageRebuildsTheSameModeInTheNewDirection)
{
    for (UserType type : { UserType::captain, UserType::passenger }) {
        // Both rounds start in Arabic, so picking English is a real change each time.
        setLanguage(true);
        MoreVC* more = openMore(type);
        ASSERT_TRUE(UserTaps::tapRow(more->tableView, 5));
        // A QPointer turns null when its object is destroyed, which lets the test prove that the
        // old popup and root are gone.
        QPointer<LanguagePopupVC> popup
            = qobject_cast<LanguagePopupVC*>(more->presentedViewController());
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->arabicCircleCheckBox->on());
        QPointer<ViewController> oldRoot = root();

        // The language's name is part of its box.
        ASSERT_TRUE(UserTaps::tap(popup->englishLanguageLabel));
        // Objects passed to deleteLater() wait for a deferred-delete event. Sending those events
        // now makes the null checks below reliable.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        // The chosen language moves to the front and the other stays behind it: en, ar here, and
        // ar, en after switching back.
        EXPECT_EQ(defaults->stringList(L102Language::defaultsKey),
            QStringList({ QStringLiteral("en"), QStringLiteral("ar") }));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        EXPECT_TRUE(oldRoot.isNull());
        EXPECT_TRUE(popup.isNull());
        // The rebuild must keep the user type, so a captain does not land in the passenger mode.
        EXPECT_EQ(AppUser::shared().userType(), type);
        ASSERT_TRUE(tabs());
        EXPECT_EQ(tabs()->layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(tabNavigation(4)->navigationBar()->layoutDirection(), Qt::LeftToRight);
        // The tabs are new after the rebuild, so the menu is selected and fetched again. The
        // pointer in more belongs to the destroyed tree.
        tabs()->setSelectedIndex(4);
        settle();
        MoreVC* fresh = tabRoot<MoreVC>(4);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(languageCell(fresh)->languageButton->text(), QStringLiteral("English"));

        // And back to Arabic.
        ASSERT_TRUE(UserTaps::tapRow(fresh->tableView, 5));
        auto* again = qobject_cast<LanguagePopupVC*>(fresh->presentedViewController());
        ASSERT_TRUE(again);
        // This switch rebuilds everything once more, so fresh and again are not touched after it;
        // the checks below ask for the current tabs instead.
        again->arabicCircleCheckBox->handleTapCheckBox();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(tabs()->layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(defaults->stringList(L102Language::defaultsKey),
            QStringList({ QStringLiteral("ar"), QStringLiteral("en") }));
    }
}
