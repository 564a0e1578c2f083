/*
 * Checks the result popup and the message banner, two overlays shown on the fixture's window. The
 * popup tests present a DonePopupVC for a given type, read its texts and picture, and confirm that
 * a tap is only passed on to the delegate. The banner tests drive the shared MessagePopupManager
 * through showing, tapping, automatic hiding and manual hiding. They move the fixture's clock by
 * hand instead of waiting, except for the last one, which lets a real animation run.
 */
#include "tests/support/UserTaps.h"
#include "tests/ui/PopupTestFixture.h"
#include "ui/DonePopupVC.h"
#include "ui/MessagePopupManager.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Keeps the reported types in order and with repeats, so a test can tell one call from two.
struct Listener : QObject, DonePopupVCDelegate {
    QList<DoneTypes> taps;
    void didTapDoneButton(DoneTypes type) override { taps.append(type); }
};

struct DonePopupTest : PopupTestFixture { };
} // namespace

TEST_F(DonePopupTest, EveryTypeShowsItsTextsPictureAndButton)
{
    // One row for each raw value from 0 to 7. The strings are translation keys, not the displayed
    // text, so a new type needs its own row here and entries in the translations.
    const struct {
        int raw;
        const char* title;
        const char* description;
        const char* image;
        const char* button;
    } cases[] = {
        { 0, "tour_guide_trip_created_message_title", "tour_guide_trip_created_message_desc",
            "done", "tour_guide_trip_created_button_title" },
        { 1, "send_successfully", "register_as_tour_guide_success", "done", "Back" },
        { 2, "promo_code_success_message_title", "promo_code_success_message_desc", "done",
            "Back" },
        { 3, "promo_code_error_message_title", "promo_code_error_message_desc", "error_icon",
            "promo_code_error_button_title" },
        { 4, "carpooling_trip_alert_message_title", "carpooling_trip_alert_message_desc", "done",
            "carpooling_trip_alert_button_title" },
        { 5, "prebooking_trip_created_message_title", "prebooking_trip_created_message_desc",
            "done", "prebooking_trip_created_button_title" },
        { 6, "carpooling_trip_message_title", "carpooling_trip_message_desc", "done", "Back" },
        { 7, "convert_referral_code_Success_message_title",
            "convert_referral_code_Success_message_desc", "done", "Back" },
    };
    for (const auto& c : cases) {
        const std::optional<DoneTypes> type = doneTypeFromRaw(c.raw);
        ASSERT_TRUE(type);
        auto* popup = new DonePopupVC(*type);
        screen->present(popup, false);
        const auto text = [](const char* key) { return L(QString::fromLatin1(key)); };
        EXPECT_EQ(popup->titleLabel()->text(), text(c.title)) << c.raw;
        // A lookup that just returned its key would pass the comparison above, so the title must
        // also differ from the key.
        EXPECT_NE(popup->titleLabel()->text(), QString::fromLatin1(c.title))
            << "untranslated " << c.title;
        EXPECT_EQ(popup->descLabel()->text(), text(c.description)) << c.raw;
        EXPECT_EQ(popup->backButton()->text(), text(c.button)) << c.raw;
        EXPECT_EQ(popup->imageName(), QString::fromLatin1(c.image)) << c.raw;
        EXPECT_FALSE(popup->doneImageView()->pixmap().isNull()) << c.raw;
        popup->dismiss(false);
        // Deferred deletions wait for an event loop to take them up. Sending them here clears
        // objects released with deleteLater before the next popup is presented on the same screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // These are the values just outside the valid range of 0 to 7.
    EXPECT_FALSE(doneTypeFromRaw(-1));
    EXPECT_FALSE(doneTypeFromRaw(8));
}

TEST_F(DonePopupTest, TheButtonOnlyTellsTheDelegateWithItsType)
{
    Listener listener;
    auto* popup = new DonePopupVC(DoneTypes::carpooling_trip_created_done);
    popup->delegate = &listener;
    screen->present(popup, false);
    ASSERT_TRUE(UserTaps::tap(popup->backButton()));
    // The second tap can reach the button only because the first one left the popup on screen, and
    // it is reported again.
    ASSERT_TRUE(UserTaps::tap(popup->backButton()));
    EXPECT_EQ(listener.taps,
        QList<DoneTypes>(
            { DoneTypes::carpooling_trip_created_done, DoneTypes::carpooling_trip_created_done }));
    EXPECT_EQ(screen->presentedViewController(), popup); // the delegate dismisses it
    // A press on the dimmed area does not dismiss it either.
    ASSERT_TRUE(UserTaps::tapAt(popup, QPoint(4, 4)));
    EXPECT_EQ(screen->presentedViewController(), popup);
}

TEST_F(DonePopupTest, ArabicTextsAreTranslated)
{
    // The language is switched before the popup is built, so its texts are looked up in Arabic.
    setLanguage(QStringLiteral("ar"));
    auto* popup = new DonePopupVC(DoneTypes::promo_code_error);
    screen->present(popup, false);
    EXPECT_EQ(popup->titleLabel()->text(), QString::fromUtf8("كود الخصم غير صالح"));
    EXPECT_EQ(popup->backButton()->text(), QString::fromUtf8("حاول مرة أخرى"));
}

TEST_F(DonePopupTest, BannerHidesSidewaysOnTapOnlyWithAMessage)
{
    MessagePopupManager& manager = MessagePopupManager::shared();
    bool hasMessage = false;
    auto* banner = new QLabel(QStringLiteral("Fahad: on my way"));
    // The condition captures hasMessage by reference, so changing the variable later alters what
    // the next tap does without showing the banner again.
    manager.showPopup(banner, [&] { return hasMessage; });
    ASSERT_EQ(manager.currentPopup(), banner);
    EXPECT_EQ(banner->parentWidget(), &window);
    const QPoint shown = banner->pos();

    ASSERT_TRUE(UserTaps::tap(banner));
    EXPECT_EQ(manager.currentPopup(), banner); // no message: nothing

    hasMessage = true;
    // Pressed directly: the hidden banner is read before the loop releases it.
    QTest::mouseClick(banner, Qt::LeftButton);
    EXPECT_FALSE(manager.currentPopup());
    EXPECT_FALSE(manager.dismissWorkItem().isPending());
    // A tap slides the banner out to the left by one window width, so it ends fully outside
    // whatever its starting x was. The hide also fades it to zero and leaves no automatic hide
    // pending.
    EXPECT_EQ(banner->pos(), shown - QPoint(window.width(), 0));
    EXPECT_DOUBLE_EQ(static_cast<QGraphicsOpacityEffect*>(banner->graphicsEffect())->opacity(), 0);
}

TEST_F(DonePopupTest, BannerHidesItselfAndAManualHideCancelsThat)
{
    MessagePopupManager& manager = MessagePopupManager::shared();
    auto* banner = new QLabel(QStringLiteral("one"));
    manager.showPopup(banner, [] { return true; });
    // Stopping one millisecond short and then adding it pins the exact moment of the automatic
    // hide.
    clock.advance(MessagePopupManager::autoHideMs - 1);
    EXPECT_EQ(manager.currentPopup(), banner);
    clock.advance(1);
    EXPECT_FALSE(manager.currentPopup());

    auto* second = new QLabel(QStringLiteral("two"));
    manager.showPopup(second, [] { return true; });
    const QPoint shown = second->pos();
    manager.hidePopup(true);
    // Passing true moves the banner to the right, the opposite way to the tap above. The empty
    // clock shows that the timer was really cancelled and cannot fire later on a newer banner.
    EXPECT_EQ(second->pos(), shown + QPoint(window.width(), 0));
    EXPECT_FALSE(manager.dismissWorkItem().isPending());
    EXPECT_EQ(clock.pendingCount(), 0);
    manager.hidePopup(false); // nothing on screen: nothing to do
}

TEST_F(DonePopupTest, HidingWaitsForTheSlideToEnd)
{
    // With real animations the banner remains the current popup while it slides. It is cleared at
    // the end of the slide, so the test has to wait for that instead of checking straight after
    // the call.
    Animations::setInstant(false);
    MessagePopupManager& manager = MessagePopupManager::shared();
    auto* banner = new QLabel(QStringLiteral("three"));
    manager.showPopup(banner, [] { return true; });
    manager.hidePopup(false);
    EXPECT_EQ(manager.currentPopup(), banner);
    ASSERT_TRUE(waitFor([&] { return manager.currentPopup() == nullptr; }, 3000));
}
