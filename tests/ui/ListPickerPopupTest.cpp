/*
 * Drives the picker popup through taps on its widgets and checks what it shows, what it reports
 * and when it closes. The fixture puts a root screen in a real window, open() presents a
 * configured popup over it, and tapRow() and checked() act on and read the rows. The callback
 * stores its list in reported, so a test can tell apart no report, an empty report and a filled
 * one. Two smaller tests cover item equality and the picker type table.
 */
#include "ui/ListPickerPopup.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "tests/support/TestDefaults.h"
#include "tests/support/UserTaps.h"
#include "ui/CricleCheckBox.h"
#include "ui/CustomButton.h"
#include "ui/Localization.h"
#include "ui/PickerCell.h"

#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// A minimal model behind the picker items. The id is optional so that both ways of comparing
// items, by id and by name, can be exercised.
struct City : PickerDisplayable {
    std::optional<qint64> cityId;
    QString cityName;
    City(std::optional<qint64> id, QString name)
        : cityId(id)
        , cityName(std::move(name))
    {
    }
    std::optional<qint64> id() const override { return cityId; }
    QString name() const override { return cityName; }
};

AnyPickerItem item(std::optional<qint64> id, const QString& name)
{
    return AnyPickerItem(City(id, name));
}

// Sorted, so the expectations hold whatever order the popup reports its choice in. Expected lists
// must therefore be written in sorted order.
QStringList names(const QList<AnyPickerItem>& items)
{
    QStringList list;
    for (const AnyPickerItem& i : items)
        list << i.name();
    list.sort();
    return list;
}

struct ListPickerPopupTest : ::testing::Test {
    TestDefaults defaults;
    std::unique_ptr<Window> window;
    ViewController* screen = new ViewController;
    // Becomes null by itself if the popup is destroyed, so the fixture holds no dangling pointer
    // after a close.
    QPointer<ListPickerPopup> popup;
    // Unset means the callback has not run; an empty list means it ran with nothing chosen.
    std::optional<QList<AnyPickerItem>> reported;
    // Copied into the config by open(), so a test that wants other rows must change this first.
    QList<AnyPickerItem> rows = { item(1, QStringLiteral("Riyadh")),
        item(2, QStringLiteral("Jeddah")), item(3, QStringLiteral("Dammam")) };

    void SetUp() override
    {
        // Lets the tests check presentedViewController() right after a present or a tap, with no
        // wait for a transition. The switch is static and outlives the fixture, so TearDown turns
        // it back off.
        Animations::setInstant(true);
        defaults->set(L102Language::defaultsKey, QJsonArray { QStringLiteral("en") });
        window = std::make_unique<Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        window.reset();
        Animations::setInstant(false);
    }
    void open(PickerSelectionMode mode, QList<AnyPickerItem> chosen = {},
        PickerType type = PickerType::city)
    {
        popup = new ListPickerPopup;
        popup->config = PickerConfig { rows, chosen, mode, type };
        popup->onApplySelection = [this](const QList<AnyPickerItem>& items) { reported = items; };
        popup->setModalTransitionStyle(ViewController::ModalTransitionStyle::CoverVertical);
        popup->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
        screen->present(popup, true);
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
        ASSERT_EQ(screen->presentedViewController(), popup.data());
    }
    void tapRow(int row)
    {
        // The tap lands on the row's widget, as a finger would.
        PickerCell* cell = popup->cellAt(row);
        ASSERT_TRUE(UserTaps::tap(cell->itemNameLabel));
    }
    // Reads one state per entry of rows, in row order, so the popup must have been opened with the
    // current rows.
    std::vector<bool> checked() const
    {
        std::vector<bool> states;
        for (int i = 0; i < rows.size(); ++i)
            states.push_back(popup->cellAt(i)->checkBoxView->on());
        return states;
    }
};

} // namespace

TEST(AnyPickerItemTest, IdentityByIdentifierElseByName)
{
    // With an id on both sides the name is ignored: 7/"a" equals 7/"b" but not 8/"a". The name
    // decides when neither side has an id, and an item with an id differs from one without even
    // under the same name.
    EXPECT_EQ(item(7, QStringLiteral("a")), item(7, QStringLiteral("b")));
    EXPECT_NE(item(7, QStringLiteral("a")), item(8, QStringLiteral("a")));
    EXPECT_EQ(item(std::nullopt, QStringLiteral("a")), item(std::nullopt, QStringLiteral("a")));
    EXPECT_NE(item(std::nullopt, QStringLiteral("a")), item(std::nullopt, QStringLiteral("b")));
    EXPECT_NE(item(7, QStringLiteral("a")), item(std::nullopt, QStringLiteral("a")));
    // The caller gets its own model back.
    const AnyPickerItem riyadh = item(1, QStringLiteral("Riyadh"));
    auto city = std::dynamic_pointer_cast<const City>(riyadh.base);
    ASSERT_TRUE(city);
    EXPECT_EQ(city->cityName, QStringLiteral("Riyadh"));
}

TEST_F(ListPickerPopupTest, SingleChoiceReplacesAndCannotBeCleared)
{
    // Single mode does not trim the preselection: both given rows start checked. The first tap
    // then replaces the whole set, so {true, true, false} becomes {false, false, true}.
    open(PickerSelectionMode::single, { rows[0], rows[1] });
    EXPECT_EQ(popup->headerLabel->text(), L(QStringLiteral("select_city_placeholder")));
    EXPECT_EQ(popup->applyButton->text(), L(QStringLiteral("ok")));
    EXPECT_EQ(checked(), (std::vector<bool> { true, true, false }));
    EXPECT_EQ(popup->cellAt(0)->checkBoxView->boxType(), KVXCheckBox::BoxType::circle);
    tapRow(2);
    EXPECT_EQ(checked(), (std::vector<bool> { false, false, true }));
    // Tapping the chosen row again keeps it, so a single choice cannot be emptied by taps.
    tapRow(2);
    EXPECT_EQ(checked(), (std::vector<bool> { false, false, true }));
    EXPECT_FALSE(reported.has_value()); // taps report nothing
    ASSERT_TRUE(UserTaps::tap(popup->applyButton));
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(names(*reported), QStringList { QStringLiteral("Dammam") });
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ListPickerPopupTest, ApplyBeforeAnyTapReportsThePreselectedItemsEvenOffTheList)
{
    // Id 99 has no row in the list, yet it must survive to the report. Building the result from
    // the checked rows would lose Abha.
    open(PickerSelectionMode::single, { rows[0], item(99, QStringLiteral("Abha")) });
    ASSERT_TRUE(UserTaps::tap(popup->applyButton));
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(names(*reported), (QStringList { QStringLiteral("Abha"), QStringLiteral("Riyadh") }));
}

TEST_F(ListPickerPopupTest, MultipleChoiceTogglesRowsInSquareBoxes)
{
    open(PickerSelectionMode::multiple, {}, PickerType::language);
    EXPECT_EQ(popup->cellAt(0)->checkBoxView->boxType(), KVXCheckBox::BoxType::square);
    EXPECT_EQ(popup->headerLabel->text(), L(QStringLiteral("guide_languages_hint")));
    tapRow(0);
    tapRow(2);
    // Row 1 is tapped twice, on and off again, which leaves rows 0 and 2.
    tapRow(1);
    tapRow(1);
    EXPECT_EQ(checked(), (std::vector<bool> { true, false, true }));
    ASSERT_TRUE(UserTaps::tap(popup->applyButton));
    EXPECT_EQ(
        names(*reported), (QStringList { QStringLiteral("Dammam"), QStringLiteral("Riyadh") }));
}

TEST_F(ListPickerPopupTest, ApplyWithNothingChosenReportsAnEmptyList)
{
    // Must come before open(), which hands the rows to the popup.
    rows.clear();
    open(PickerSelectionMode::multiple);
    EXPECT_EQ(popup->sortTableView->count(), 0);
    ASSERT_TRUE(UserTaps::tap(popup->applyButton));
    ASSERT_TRUE(reported.has_value());
    EXPECT_TRUE(reported->isEmpty());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ListPickerPopupTest, BackdropTouchClosesWithoutAReportAndCardTouchesDoNothing)
{
    open(PickerSelectionMode::single);
    const QRect card = popup->card()->geometry();
    // A point 4 px below the card's top edge, so the bare card takes the touch and the popup must
    // stay open.
    ASSERT_TRUE(UserTaps::tapAt(popup->card(), QPoint(card.width() / 2, 4)));
    EXPECT_EQ(screen->presentedViewController(), popup.data());
    ASSERT_TRUE(UserTaps::tap(popup->headerLabel));
    EXPECT_EQ(screen->presentedViewController(), popup.data());
    // The same column but 10 px above the card, which puts the touch on the backdrop.
    ASSERT_TRUE(UserTaps::tapAt(popup, QPoint(card.center().x(), card.top() - 10)));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_FALSE(reported.has_value());
}

TEST(PickerTypeTest, TitlesAndRawValues)
{
    EXPECT_EQ(PickerTypes::title(PickerType::letters), PickerTypes::title(PickerType::numbers));
    EXPECT_EQ(PickerTypes::title(PickerType::area), QStringLiteral("guide_cities_hint"));
    EXPECT_EQ(PickerTypes::fromRawValue(10), PickerType::productionYear);
    // Raw values with no matching type, above the range or negative, give an empty optional rather
    // than a default type.
    EXPECT_FALSE(PickerTypes::fromRawValue(13).has_value());
    EXPECT_FALSE(PickerTypes::fromRawValue(-1).has_value());
}
