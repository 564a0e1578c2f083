/*
 * Puts the tab strip, the chip row and the tag chips on a real window and checks what they report,
 * select and where they draw. The screen tests build a host with showHost, attach a view to its
 * container, let turn() run the event loop, and only then tap cells or read geometry. One Recorder
 * gathers the reports of both strips in the order they come, so a test clears its list before a
 * step whose reports it wants to see alone. The container is 390 wide, and the expected cell
 * widths follow from that figure. Delayed relayout runs on the manual clock, not on real time.
 */
#include "app/core/PickerDisplayable.h"
#include "home/SectionCollectionViewCell.h"
#include "home/SectionsVC.h"
#include "home/ServiceTagCollectionViewCell.h"
#include "home/TagsView.h"
#include "home/TopSectionCollectionViewCell.h"
#include "home/TopSectionsVC.h"
#include "home/core/SectionModel.h"
#include "home/core/SectionTypeEnum.h"
#include "home/core/SectionsPresenter.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/Window.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserTaps.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ScreenBase.h"
#include "ui/ViewControllerExtensions.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// One delegate call kept as a value. The defaulted comparison lets a test compare whole lists,
// which checks the number and order of the calls as well as their content.
struct Report {
    int index;
    PageDirection direction;
    bool operator==(const Report&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Report. A failed comparison then prints "(1, forward)" instead of raw bytes.
void PrintTo(const Report& r, std::ostream* os)
{
    *os << "(" << r.index << (r.direction == PageDirection::forward ? ", forward)" : ", reverse)");
}

class Recorder : public QObject, public SectionsVCDelegate, public TopTabsVCDelegate {
public:
    QList<Report> reports;
    void didSelectSection(int index, PageDirection direction) override
    {
        reports.append({ index, direction });
    }
};

const Report forward(int i)
{
    return { i, PageDirection::forward };
}
const Report reverse(int i)
{
    return { i, PageDirection::reverse };
}

struct StripsTest : ::testing::Test {
    TestDefaults defaults;
    ManualClock clock;
    std::unique_ptr<Window> window;
    // Set anew by showHost and not cleared when the window is reset, so after a reset call
    // showHost before using host or container again.
    ScreenBase* host = nullptr;
    QWidget* container = nullptr;
    Recorder recorder;

    // Both settings are in place before a test builds its views, so frames can be read right after
    // turn() with no transition to wait for.
    void SetUp() override
    {
        clock.installAsShared();
        Animations::setInstant(true);
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, recorder before window. Dropping the window here
        // lets it go while the delegate it was given is still alive.
        window.reset();
        // The direction belongs to the whole application. Restoring it here, not at the end of the
        // Arabic tests, also covers a test that a failed ASSERT leaves early.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void showHost(int height)
    {
        window = std::make_unique<Window>();
        host = new ScreenBase;
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        container = new QWidget(host->view());
        container->setGeometry(0, 100, 390, height);
        // A Qt child created under a parent that is already visible stays hidden until it is
        // shown, and the window is on screen by now.
        container->show();
    }
    static void turn()
    {
        // Handling one event can queue another, such as a layout request after a resize, so one
        // pass may not be enough. Nothing here moves the manual clock.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    // Sections, row count and delegates are set before the strip joins the host, so its first load
    // already uses them and its first report reaches the recorder. The caller gets a borrowed
    // pointer and must not delete it.
    SectionsVC* strip(const QList<SectionTypeEnum>& tabs, double perRow)
    {
        showHost(SectionsVC::stripHeight);
        auto* s = new SectionsVC;
        s->sections = tabs;
        s->itemsPerRow = perRow;
        s->setDelegate(&recorder, &recorder);
        ViewControllerExtensions::addChild(host, s, container);
        turn();
        return s;
    }
    // The underline sits under the cell: same left edge and width, in the strip.
    static void expectUnderlineUnder(SectionsVC* s, int index)
    {
        QWidget* cell = s->cells().at(index);
        // The cell's own x is relative to its parent, while the underline is placed in the strip's
        // view. Mapping brings both into one coordinate system, so the check also holds for a
        // mirrored strip.
        const QPoint at = cell->mapTo(s->view(), QPoint(0, 0));
        EXPECT_EQ(s->lineView()->x(), at.x());
        EXPECT_EQ(s->lineView()->width(), cell->width());
    }
};

TEST_F(StripsTest, SectionTypeNamesAreItsOnlyRawValues)
{
    EXPECT_EQ(sectionTypeFromRaw(QStringLiteral("cities_tab")), SectionTypeEnum::cities_tab);
    EXPECT_EQ(rawValue(SectionTypeEnum::prebooking_offers), QStringLiteral("prebooking_offers"));
    // The match is exact: a capital letter, a missing "_tab" or a trailing space is enough to give
    // no type.
    for (const char* other : { "Cities_tab", "cities", "", "languages_tab " })
        EXPECT_FALSE(sectionTypeFromRaw(QString::fromLatin1(other))) << other;
}

TEST_F(StripsTest, TapsAndSwipesTellTheHostOnceByTheDirectionRule)
{
    SectionsVC* s = strip({ SectionTypeEnum::cities_tab, SectionTypeEnum::languages_tab }, 2);
    ASSERT_EQ(s->cells().size(), 2);
    EXPECT_NEAR(s->widthPerItem(), 185, 0.01); // (390 - 20) / 2
    EXPECT_EQ(s->cells().at(0)->sectionNameLabel()->text(), L("cities_tab"));
    // Loading reports index 0 by itself, without a tap. The direction is forward only when the new
    // index is above the old one: 0 to 1 is forward, while 1 to 0, and an index told again (0 to
    // 0, 1 to 1), are reverse.
    EXPECT_EQ(recorder.reports, QList<Report> { reverse(0) });
    EXPECT_EQ(s->selectedIndexPath, 0);
    EXPECT_TRUE(s->cells().at(0)->isSelected());
    expectUnderlineUnder(s, 0);

    recorder.reports.clear();
    ASSERT_TRUE(UserTaps::tap(s->cells().at(1)));
    EXPECT_EQ(recorder.reports, QList<Report> { forward(1) });
    EXPECT_EQ(s->presenter()->selectedSection, 1);
    expectUnderlineUnder(s, 1);
    ASSERT_TRUE(UserTaps::tap(s->cells().at(0)));
    // The list was not cleared after the first tap, so this also shows that neither tap reported
    // twice.
    EXPECT_EQ(recorder.reports, (QList<Report> { forward(1), reverse(0) }));
    expectUnderlineUnder(s, 0);

    // A later reload tells the chosen index again.
    ASSERT_TRUE(UserTaps::tap(s->cells().at(1)));
    recorder.reports.clear();
    s->reloadSections();
    turn();
    EXPECT_EQ(recorder.reports, QList<Report> { reverse(1) });
    expectUnderlineUnder(s, 1);

    // A swipe in the host: selection and underline move, nobody is told, and the
    // presenter keeps the tapped index.
    recorder.reports.clear();
    s->selectSection(0, true);
    turn();
    EXPECT_TRUE(recorder.reports.isEmpty());
    EXPECT_EQ(s->selectedIndexPath, 0);
    EXPECT_TRUE(s->cells().at(0)->isSelected());
    EXPECT_FALSE(s->cells().at(1)->isSelected());
    EXPECT_EQ(s->presenter()->selectedSection, 1);
    expectUnderlineUnder(s, 0);
}

TEST_F(StripsTest, OffScreenTabsAndEmptyStripsChangeNothing)
{
    const QList<SectionTypeEnum> six { SectionTypeEnum::current_prebooked,
        SectionTypeEnum::previous_prebooked, SectionTypeEnum::prebooking_request,
        SectionTypeEnum::prebooking_offers, SectionTypeEnum::cities_tab,
        SectionTypeEnum::languages_tab };
    SectionsVC* s = strip(six, 2); // two tabs per visible width: four off screen
    ASSERT_EQ(s->cells().size(), 6);
    EXPECT_FALSE(s->isCellOnScreen(5));
    recorder.reports.clear();
    // A tab outside the visible width is not selected, whichever flag is passed: the index stays
    // at 0, where loading put it, and no report is sent.
    s->selectSection(5, false);
    s->selectSection(5, true);
    turn();
    EXPECT_TRUE(recorder.reports.isEmpty());
    EXPECT_EQ(s->selectedIndexPath, 0);

    // The first strip belongs to the old window, so s is not used past this point; strip() builds
    // a new window and host.
    window.reset();
    recorder.reports.clear();
    SectionsVC* empty = strip({}, 4);
    // With no tab to select, the load that otherwise reports index 0 reports nothing and the
    // underline stays hidden.
    EXPECT_TRUE(empty->cells().isEmpty());
    EXPECT_FALSE(empty->lineView()->isVisible());
    EXPECT_TRUE(recorder.reports.isEmpty());
}

TEST_F(StripsTest, ArabicStripIsMirroredAndTheUnderlineFollows)
{
    // Set before the strip is built, so its first layout is already mirrored and tab 0 lands on
    // the right.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    SectionsVC* s = strip({ SectionTypeEnum::cities_tab, SectionTypeEnum::languages_tab }, 2);
    ASSERT_EQ(s->cells().size(), 2);
    EXPECT_GT(s->cells().at(0)->x(), s->cells().at(1)->x());
    expectUnderlineUnder(s, 0);
    ASSERT_TRUE(UserTaps::tap(s->cells().at(1)));
    expectUnderlineUnder(s, 1);
}

TEST_F(StripsTest, ChipsIndicatorFontsAndScrolling)
{
    showHost(TopSectionsVC::rowHeight);
    auto* chips = new TopSectionsVC;
    chips->setDelegate(&recorder, &recorder);
    chips->isScrollingEnabled = false;
    // The middle name has no translation and is shown as it stands, while the other two go through
    // L().
    chips->sections = { std::make_shared<SectionModel>(QStringLiteral("current_trips"), 1),
        std::make_shared<SectionModel>(QStringLiteral("Not a key"), 1),
        std::make_shared<SectionModel>(QStringLiteral("previous_trips"), 1) };
    // The reload comes before the row has a parent or its final size. Even so, index 0 is reported
    // just once, and the widths below are those of the 390 wide container.
    chips->reloadSectionsOnMain();
    ViewControllerExtensions::addChild(host, chips, container);
    turn();
    ASSERT_EQ(chips->cells().size(), 3);
    EXPECT_EQ(chips->cells().at(0)->sectionNameLabel()->text(), L("current_trips"));
    EXPECT_EQ(chips->cells().at(1)->sectionNameLabel()->text(), QStringLiteral("Not a key"));
    EXPECT_EQ(recorder.reports, QList<Report> { reverse(0) });
    EXPECT_NEAR(chips->widthPerItem(), 180, 0.01); // (390 - 20 - 10) / 2
    EXPECT_EQ(chips->heightPerItem(), 50);
    QWidget* first = chips->cells().at(0);
    EXPECT_EQ(chips->roundedView()->x(), first->mapTo(chips->view(), QPoint()).x());
    EXPECT_EQ(chips->roundedView()->size(), QSize(180, 50));
    // The indicator lies over the selected chip, so it has to let mouse events through or it would
    // catch the taps meant for that chip.
    EXPECT_TRUE(chips->roundedView()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Scrolling off: a tap on a chip does not move the row.
    ASSERT_TRUE(UserTaps::tap(chips->cells().at(1)));
    EXPECT_EQ(recorder.reports.last(), forward(1));
    // Three chips of 180 take 540 of the 390 available, so the row has room to scroll and the zero
    // shows that it did not.
    EXPECT_EQ(chips->sectionsCollectionView()->horizontalScrollBar()->value(), 0);
    EXPECT_FALSE(chips->cells().at(0)->isSelected());
    EXPECT_TRUE(chips->cells().at(1)->isSelected());

    TopSectionCollectionViewCell cell;
    cell.setSelected(true);
    turn();
    EXPECT_EQ(cell.sectionNameLabel()->font(), AppFont::font(AppFont::Weight::semiBold, 22));
    EXPECT_EQ(cell.sectionNameLabel()->palette().color(QPalette::WindowText), AppColors::white());
    // Deselecting has to undo both the font and the colour, or a chip the user has left would keep
    // its large white text.
    cell.setSelected(false);
    turn();
    EXPECT_EQ(cell.sectionNameLabel()->font(), AppFont::font(AppFont::Weight::medium, 20));
    EXPECT_EQ(cell.sectionNameLabel()->palette().color(QPalette::WindowText), AppColors::header());
}

TEST_F(StripsTest, ArabicChipIndicatorMeetsTheChipsRightEdge)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    showHost(TopSectionsVC::rowHeight);
    auto* chips = new TopSectionsVC;
    chips->setDelegate(&recorder, &recorder);
    chips->sections = { std::make_shared<SectionModel>(QStringLiteral("current_trips"), 1),
        std::make_shared<SectionModel>(QStringLiteral("previous_trips"), 1) };
    chips->reloadSectionsOnMain();
    ViewControllerExtensions::addChild(host, chips, container);
    turn();
    // The first pass checks the indicator as loading left it, the second after a tap has moved it
    // to the other chip.
    for (int i : { 0, 1 }) {
        SCOPED_TRACE(i);
        if (i == 1) {
            ASSERT_TRUE(UserTaps::tap(chips->cells().at(1)));
        }
        QWidget* chip = chips->cells().at(i);
        const QRect frame(chip->mapTo(chips->view(), QPoint()), chip->size());
        // QRect::right() is x + width - 1, so x 200 and width 180 give 379. Both sides use it, so
        // the edges still compare exactly.
        EXPECT_EQ(chips->roundedView()->geometry().right(), frame.right());
        EXPECT_EQ(chips->roundedView()->y(), 10);
    }
    EXPECT_GT(chips->cells().at(0)->x(), chips->cells().at(1)->x());
}

// A minimal picker item. Two tags with the same id count as the same item even when their names
// differ, which the selection checks below rely on.
struct Tag : PickerDisplayable {
    std::optional<qint64> tagId;
    QString text;
    Tag(std::optional<qint64> id, QString name)
        : tagId(id)
        , text(std::move(name))
    {
    }
    std::optional<qint64> id() const override { return tagId; }
    QString name() const override { return text; }
};

TEST_F(StripsTest, TagsChipsSelectionAndNaturalSize)
{
    // 70 is the least width: a single letter is widened to it, while a long name grows past it.
    EXPECT_EQ(TagsView::itemSize(QStringLiteral("A")), QSize(70, 32));
    EXPECT_GT(TagsView::itemSize(QStringLiteral("Riyadh and the Eastern Province")).width(), 70);

    showHost(600);
    auto* form = new QWidget(container);
    auto* column = new QVBoxLayout(form);
    auto* tags = new TagsView;
    column->addWidget(tags);
    // The stretch takes the spare height of the form. Without it the layout could hand that height
    // to the tags, and height() would no longer show their natural size.
    column->addStretch(1);
    form->setGeometry(0, 0, 390, 600);
    form->show();

    tags->reloadSelection({});
    // The new height is applied only after this delay, so the clock moves first and turn() then
    // lets the layout take it up.
    clock.advance(TagsView::relayoutDelayMs);
    turn();
    EXPECT_EQ(tags->heightForWidth(390), 0);
    EXPECT_EQ(tags->height(), 0);

    const AnyPickerItem riyadh(Tag(1, QStringLiteral("Riyadh")));
    const AnyPickerItem jeddah(Tag(2, QStringLiteral("Jeddah")));
    const AnyPickerItem sameId(Tag(2, QStringLiteral("Jeddah (old name)")));
    tags->reloadSelection({ riyadh, jeddah, AnyPickerItem(Tag(3, QStringLiteral("Abha"))) });
    EXPECT_EQ(tags->selectedSet.size(), 3);
    // A reload replaces the selection instead of adding to it, so three items become one.
    tags->reloadSelection({ jeddah });
    EXPECT_EQ(tags->selectedSet, QSet<AnyPickerItem> { jeddah });
    // The set holds one entry because both items have id 2, yet two chips appear: chips follow the
    // list that was passed, not the set.
    tags->reloadSelection({ jeddah, sameId });
    EXPECT_EQ(tags->selectedSet.size(), 1);
    ASSERT_EQ(tags->chips().size(), 2);
    EXPECT_EQ(tags->chips().at(1)->tagNameLabel()->text(), QStringLiteral("Jeddah (old name)"));

    // Many chips wrap; the host held to the natural size grows once relaid out.
    QList<AnyPickerItem> many;
    // A chip is at least 70 wide, so no more than five fit in 390 and twelve need at least three
    // rows.
    for (int i = 0; i < 12; ++i)
        many.append(AnyPickerItem(Tag(i, QStringLiteral("City number %1").arg(i))));
    tags->reloadSelection(many);
    clock.advance(TagsView::relayoutDelayMs);
    turn();
    EXPECT_GT(tags->height(), 3 * TagsView::chipHeight);
    EXPECT_EQ(tags->height(), tags->heightForWidth(390));
    const QWidget* firstChip = tags->chips().first();
    EXPECT_EQ(firstChip->x(), 0);
    EXPECT_EQ(firstChip->height(), 32);
}

} // namespace
