/*
 * Drives the tour guide's profile screen, its two pages (areas with programmes, then languages)
 * and the programme editor against a local test server. The fixture signs in user 70 and pushes
 * the profile; tests then reach the pages through the pager and open the editor from an area card.
 * A saved programme is followed from the editor into the request body, the card, the stored user
 * and the server's account. Tests share the current user, the banner queue and the server's
 * request counts, so they clear banners and wait for the server before checking that nothing was
 * sent.
 */
#include "tests/support/UserTaps.h"
#include "tests/tourism/TourismTestSupport.h"

#include "home/SectionCollectionViewCell.h"
#include "home/SectionsVC.h"
#include "tourism/EditTourGuideProgramVC.h"
#include "tourism/TourGuideCityCollectionViewCell.h"
#include "tourism/TourGuideItemsVC.h"
#include "tourism/TourGuideProfileVC.h"
#include "tourism/core/TourGuideItemsPresenter.h"
#include "ui/ImageView.h"
#include "ui/MainRateView.h"
#include "ui/PagerVC.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Khalid, the seeded guide (user 70): areas Riyadh and AlUla, four languages.
struct TourGuideProfileTest : TourismTest {
    // The base set-up runs first and the sign-in follows. The header is filled from the stored
    // user, so user 70 must be signed in before open() builds the screen.
    void SetUp() override
    {
        TourismTest::SetUp();
        signIn(70, UserType::passenger);
    }
    TourGuideProfileVC* open()
    {
        return push(qobject_cast<TourGuideProfileVC*>(Screens::tourism.tourGuideProfile()));
    }
    // Finds a page through the pager's child list. QList::value gives null for an index out of
    // range and qobject_cast passes null on, so a wrong index yields a null page and not an
    // out-of-range read.
    static TourGuideItemsVC* page(TourGuideProfileVC* profile, int index)
    {
        return qobject_cast<TourGuideItemsVC*>(
            profile->pagerViewController->subViewControllers().value(index));
    }
};

} // namespace

TEST_F(TourGuideProfileTest, HeaderFromTheStoredUser)
{
    // The rate is written with one decimal, so 75 reads "75.0 " followed by the localized unit.
    EXPECT_TRUE(TourGuideProfileVC::hourCostHtml(75).contains(QStringLiteral("75.0 ")));
    EXPECT_TRUE(TourGuideProfileVC::hourCostHtml(75).contains(L("SR/hr")));
    TourGuideProfileVC* profile = open();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->title(), L("tour_guide_profile"));
    EXPECT_TRUE(profile->hourCostLabel->text().contains(QStringLiteral("120.0")));
    EXPECT_EQ(profile->expericenceLabel->text(), Lplural(QStringLiteral("%d Year"), 11));
    EXPECT_DOUBLE_EQ(profile->rateView->rating(), 4.8);
    // Checked before settle(): the hourly cost, the years and the rating must already come from
    // the stored user, with no profile request behind them.
    EXPECT_EQ(requestCount(QStringLiteral("Users/GetUserProfile")), 0);
    settle();
    EXPECT_EQ(page(profile, 0)->cells().size(), 2);
    // The second page is not on screen yet, so its view is loaded by hand before its cells are
    // counted. The guide has two areas on page 0 and four languages on page 1.
    page(profile, 1)->loadViewIfNeeded();
    settle();
    EXPECT_EQ(page(profile, 1)->cells().size(), 4);

    // Without a user every value takes its default and both pages are empty.
    AppUser::shared().setUserData(std::nullopt);
    // A second profile is pushed after the user is cleared, because the check is about what a
    // newly built screen shows with no user.
    TourGuideProfileVC* empty = open();
    page(empty, 1)->loadViewIfNeeded();
    settle();
    EXPECT_TRUE(empty->hourCostLabel->text().contains(QStringLiteral("0.0 ")));
    EXPECT_EQ(empty->expericenceLabel->text(), Lplural(QStringLiteral("%d Year"), 0));
    EXPECT_EQ(empty->rateView->rating(), 0);
    EXPECT_TRUE(empty->guideAboutLabel->text().isEmpty());
    EXPECT_EQ(empty->guideImageView->requestedAddress(), QString());
    EXPECT_TRUE(page(empty, 0)->cells().isEmpty());
    EXPECT_TRUE(page(empty, 1)->cells().isEmpty());
}

TEST_F(TourGuideProfileTest, TabsAndPagesStayInStep)
{
    TourGuideProfileVC* profile = open();
    settle();
    PagerVC* pager = profile->pagerViewController;
    // The finger goes from 350 to 20, a leftward drag of 330 that brings in the next page. Both
    // the profile's currentIndex and the section strip must then say 1.
    pager->beginSwipe(350);
    pager->moveSwipe(20);
    pager->endSwipe(20);
    settle();
    EXPECT_EQ(profile->currentIndex, 1);
    EXPECT_EQ(profile->sectionsListVC->selectedIndexPath, 1);
    // The opposite direction: choosing a section moves the pager. The pager must hold just page 0
    // straight after the call, since nothing settles in between.
    profile->didSelectSection(0, PageDirection::reverse);
    EXPECT_EQ(pager->viewControllers(), QList<ViewController*> { page(profile, 0) });
    EXPECT_EQ(profile->currentIndex, 0);
}

TEST_F(TourGuideProfileTest, CardAndChipSizes)
{
    TourGuideItemsVC areas(false);
    areas.resize(375, 600);
    areas.loadViewIfNeeded();
    // The loaded view is resized as well as the controller, so the item size is worked out for a
    // width of 375. The card comes out 30 narrower, at 345, with a height of 100.
    areas.view()->resize(375, 600);
    EXPECT_EQ(areas.itemSize(0), QSize(345, 100));

    setLanguage(true);
    EXPECT_EQ(TourGuideItemsVC::chipSize(QStringLiteral("EN")), QSize(130, 45));
    setLanguage(false);
    const QString longName = QStringLiteral("Portuguese and Brazilian dialects");
    QLabel measure(longName);
    // The expected width is measured with a real label in the application font. A label in another
    // font would give a different size hint, and the comparison would fail for the wrong reason.
    measure.setFont(QApplication::font());
    // A long name grows the chip to the text's width plus 80, while the height stays 45 as it does
    // for "EN".
    EXPECT_EQ(TourGuideItemsVC::chipSize(longName), QSize(measure.sizeHint().width() + 80, 45));

    TourGuideItemsVC languages(true);
    languages.loadViewIfNeeded();
    settle();
    ASSERT_FALSE(languages.cells().isEmpty());
    // With this attribute Qt delivers no mouse events to the chip, so it cannot be pressed itself
    // and events go to what lies behind it.
    EXPECT_TRUE(languages.cells().first()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(TourGuideProfileTest, EditorSavesTheProgramme)
{
    TourGuideProfileVC* profile = open();
    settle();
    TourGuideItemsVC* areas = page(profile, 0);
    // Index 1 is the guide's second area. The same index is used further down for the updated
    // card, the stored user and the server's record.
    auto* card = qobject_cast<TourGuideCityCollectionViewCell*>(areas->cells().at(1));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cityName->text(), QStringLiteral("AlUla"));
    ASSERT_TRUE(UserTaps::tap(card->editButton));
    settle();
    auto* editor = qobject_cast<EditTourGuideProgramVC*>(areas->presentedViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(
        editor->textView->toPlainText(), QStringLiteral("A day with Khalid Al-Otaibi in AlUla."));
    EXPECT_EQ(editor->doneButton->text(), L("save_button"));

    // A blank programme is not sent, and the user is told why; the editor stays.
    editor->textView->setPlainText(QStringLiteral("  \n "));
    // An earlier banner would satisfy waitForBanner() at once, so the queue is emptied before the
    // step whose banner is awaited.
    BannerQueue::shared().clear();
    ASSERT_TRUE(UserTaps::tap(editor->doneButton));
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(bannerBody(), L("guide_program_empty"));
    // A count of zero means something only after the server has gone idle; a request still on its
    // way would otherwise be missed.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(requestCount(QStringLiteral("UpdateTourismExpertAreaPrograms")), 0);
    EXPECT_EQ(areas->presentedViewController(), editor);
    BannerQueue::shared().clear();

    // A refusal keeps the editor open with its text.
    editor->textView->setPlainText(QStringLiteral(" Hegra at dawn \n"));
    // The refusal is scripted for one request only. The first save() meets it, and the second gets
    // the server's ordinary answer.
    server.scriptNext(QStringLiteral("UpdateTourismExpertAreaPrograms"),
        DevApi::error(400, 48, QStringLiteral("Area programme not found")));
    BannerQueue::shared().clear();
    editor->save();
    ASSERT_TRUE(waitForBanner());
    EXPECT_EQ(areas->presentedViewController(), editor);

    editor->save();
    // Two requests in total: the refused save and this one. The blank text added none.
    ASSERT_TRUE(waitForRequests(QStringLiteral("UpdateTourismExpertAreaPrograms"), 2));
    const QJsonObject body = QJsonDocument::fromJson(
        server.requestsTo("/api/UpdateTourismExpertAreaPrograms").last().body)
                                 .object();
    // The text is sent as typed, with its leading space and trailing line break. Whitespace makes
    // a programme count as blank, but it is not trimmed from one that has other characters.
    EXPECT_EQ(body, (QJsonObject { { "Id", 402 }, { "TourismProgram", " Hegra at dawn \n" } }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !areas->presentedViewController(); }, 3000));
    settle();
    // The cell is looked up again, so the check does not rely on the earlier card pointer still
    // being the one in the list.
    auto* updated = qobject_cast<TourGuideCityCollectionViewCell*>(areas->cells().at(1));
    EXPECT_EQ(updated->programDescLabel->text(), QStringLiteral(" Hegra at dawn \n"));
    // The stored user has it after a restart, and so has the server.
    const std::optional<UserModel> stored = AppUser::shared().loadUser();
    EXPECT_EQ(stored->tourismExpertProfile->tourismExpertAreasData->at(1)->tourismProgram,
        QStringLiteral(" Hegra at dawn \n"));
    // Reads the server's own copy of the account, which shows that the request changed the record
    // and not just the local user.
    EXPECT_EQ(server.state()
                  .accounts.userJson(70)
                  .value("TourismExpertProfile")
                  .toObject()
                  .value("TourismExpertAreasData")
                  .toArray()
                  .at(1)
                  .toObject()
                  .value("TourismProgram"),
        QStringLiteral(" Hegra at dawn \n"));
}

// Like the app's popups, the editor closes without saving on a touch of the dimmed
// backdrop outside its card, and on Escape from the field being typed in.
TEST_F(TourGuideProfileTest, EditorClosesWithoutSavingOnATouchOutsideOrEscape)
{
    TourGuideProfileVC* profile = open();
    settle();
    TourGuideItemsVC* areas = page(profile, 0);
    const QString before = QStringLiteral("A day with Khalid Al-Otaibi in AlUla.");
    // A finger at a point placed from the card's rectangle (in its coordinates).
    const auto tapBy = [](QWidget* card, QPoint (*at)(const QRect&)) {
        // The point is worked out in the card's coordinates and mapped to its window. The tap goes
        // to the window, so a point outside the card's rectangle lands on whatever is there.
        return UserTaps::tapAt(card->window(), card->mapTo(card->window(), at(card->rect())));
    };
    struct Way {
        const char* name;
        bool closes;
        // Returns whether the gesture could be made at all, so a tap or key that never arrived
        // fails the test and is not taken for an editor that stayed open.
        std::function<bool(QWidget* card)> act;
    };
    const Way ways[] = {
        { "a touch above the card", true,
            [&](QWidget* card) {
                return tapBy(card, [](const QRect& r) { return QPoint(r.center().x(), -30); });
            } },
        { "a touch below the card", true,
            [&](QWidget* card) {
                return tapBy(card, [](const QRect& r) { return QPoint(10, r.bottom() + 30); });
            } },
        { "Escape from the field", true,
            [](QWidget*) {
                // Escape goes to whichever widget has the focus, as a real key press would. With
                // nothing focused the result is false and the round fails.
                QWidget* focused = QApplication::focusWidget();
                if (focused)
                    QTest::keyClick(focused, Qt::Key_Escape);
                return focused != nullptr;
            } },
        { "a touch on the card's own margin", false,
            [&](QWidget* card) {
                // Six pixels below the card's top edge is still inside the card, so this touch
                // must not close the editor. Keep this entry last: it leaves the editor open, and
                // a further round would start by tapping an edit button beneath it.
                return tapBy(card, [](const QRect& r) { return QPoint(r.center().x(), 6); });
            } },
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto* card = qobject_cast<TourGuideCityCollectionViewCell*>(areas->cells().at(1));
        ASSERT_TRUE(card);
        ASSERT_TRUE(UserTaps::tap(card->editButton));
        EditTourGuideProgramVC* editor = nullptr;
        // Waits for the editor to be visible as well as presented, because the taps that follow
        // need it on screen.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                editor = qobject_cast<EditTourGuideProgramVC*>(areas->presentedViewController());
                return editor && editor->isVisible();
            },
            3000));
        // The finger in the field, a few letters typed, then away without saving.
        ASSERT_TRUE(UserTaps::tap(editor->textView));
        ASSERT_EQ(QApplication::focusWidget(), editor->textView.data());
        QTest::keyClicks(editor->textView, QStringLiteral(" Not this"));
        ASSERT_TRUE(way.act(editor->findChild<QWidget*>(QStringLiteral("editorCard"))));
        if (!way.closes) {
            ASSERT_TRUE(server.waitIdle());
            EXPECT_EQ(areas->presentedViewController(), editor);
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !areas->presentedViewController(); }, 3000));
        // Checked once the editor has gone and the server is idle, so a save sent while closing
        // would be counted.
        ASSERT_TRUE(server.waitIdle());
        EXPECT_EQ(requestCount(QStringLiteral("UpdateTourismExpertAreaPrograms")), 0);
        EXPECT_EQ(card->programDescLabel->text(), before);
        // The user in memory must be unchanged too: typing may not write through to the shared
        // entry before a save.
        EXPECT_EQ(AppUser::shared()
                      .userData()
                      ->tourismExpertProfile->tourismExpertAreasData->at(1)
                      ->tourismProgram,
            before);
    }
}

TEST_F(TourGuideProfileTest, OtherUsersEntriesAreRefusedAndALateCloseDoesNothing)
{
    // Sara may not change Khalid's entry.
    signIn(1, UserType::passenger);
    // Built by hand with id 401, the guide's first area, while user 1 is signed in. The request
    // therefore names an entry that belongs to another account.
    auto entry = std::make_shared<TourismExpertAreasData>();
    entry->id = 401;
    entry->tourismProgram = QStringLiteral("x");
    auto* editor = push(new EditTourGuideProgramVC(entry));
    editor->textView->setPlainText(QStringLiteral("Mine now"));
    BannerQueue::shared().clear();
    editor->save();
    ASSERT_TRUE(waitForBanner());
    // The banner alone does not prove a refusal, so the guide's first entry is read back from the
    // server.
    EXPECT_NE(server.state()
                  .accounts.userJson(70)
                  .value("TourismExpertProfile")
                  .toObject()
                  .value("TourismExpertAreasData")
                  .toArray()
                  .at(0)
                  .toObject()
                  .value("TourismProgram"),
        QStringLiteral("Mine now"));

    // Declared outside the block so that the callback outlives the page and the editor it was
    // taken from.
    std::function<void()> closing;
    {
        auto* areas = push(new TourGuideItemsVC(false));
        areas->presentProgramEditor(entry);
        settle();
        auto* shown = qobject_cast<EditTourGuideProgramVC*>(areas->presentedViewController());
        ASSERT_TRUE(shown);
        // Copied while the editor is still presented; after the dismissal the pointer may no
        // longer be used.
        closing = shown->handlingClosure;
        areas->dismiss(false);
        settle();
        // The popped page is handed back and deleted here, so it is really destroyed before
        // closing() runs.
        delete nav->popViewController(false);
    }
    closing(); // the page is gone: nothing happens
    // The check is simply that the call above returned without touching the destroyed page.
    SUCCEED();
}
