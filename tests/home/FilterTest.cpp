/*
 * Checks the trip filter from the request parameters a FilterModel yields up to the popup and the
 * screen that edit it. The screen tests put a blank host or the filter screen in the window, tap
 * through UserTaps, and read the outcome from the Recorder, the presented controller and the dev
 * server's request log. City names live in the shared AppConstants: a test that fills them keeps
 * the popup from asking the server, and one that clears them makes it ask again. When one popup
 * follows another, the earlier one is dismissed and events are drained first.
 */
#include "tests/support/UserTaps.h"
#include "tests/support/shell/AppDelegateFixture.h"

#include "home/FilterModel.h"
#include "home/FilterVC.h"
#include "home/QuestionFilterPopupVC.h"
#include "home/SortTableViewCell.h"
#include "net/CustomAPIError.h"
#include "platform/uikit/NavigationController.h"
#include "ui/ActivityLoader.h"
#include "ui/BannerQueue.h"
#include "ui/CheckBox.h"
#include "ui/DropDownView.h"
#include "ui/MessageBannerView.h"
#include "ui/ScreenBase.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The parameter fixes the element type as QVariant, so a QString, a bare literal and an empty
// QVariant can stand together in one braced list inside the table.
QVariantList texts(std::initializer_list<QVariant> values)
{
    return QVariantList(values);
}

TEST(FilterModelTest, RequestParameters)
{
    const auto riyadh = NameModel::make(QStringLiteral("Riyadh"));
    const auto jeddah = NameModel::make(QStringLiteral("Jeddah"));
    const auto unnamed = NameModel::make();
    // Given a source and a changed date flag on purpose: the expected map is still empty, so the
    // tourism kind overrides whatever the other fields hold.
    FilterModel tourism = FilterModel::defaultFilter(TripFilterType::tourism);
    tourism.source = NameModels { riyadh };
    tourism.isNewestDate = false;

    FilterModel lists;
    // The unnamed entry sits in the middle to show that it is neither dropped nor moved: it comes
    // out as an empty value between Jeddah and Riyadh.
    lists.source = NameModels { jeddah, unnamed, riyadh };
    // A list that is present but empty is sent as an empty list, whereas the default filter, which
    // has no lists, leaves both city keys out.
    lists.destination = NameModels {};
    lists.isNewestDate = false;
    lists.isCurrentRequest = false;

    // Whole maps are compared, so an extra key fails a case just as a missing one does. Keys must
    // match as spelled, "DistinationCity" included. No key stands for isCurrentRequest.
    const struct {
        const char* name;
        FilterModel filter;
        QVariantMap parameters;
    } cases[] = {
        { "tourism", tourism, {} },
        { "no lists", FilterModel::defaultFilter(), { { "FromNewestDate", true }, { "Page", 0 } } },
        { "lists", lists,
            { { "FromNewestDate", false }, { "Page", 0 },
                { "SourceCity", texts({ QStringLiteral("Jeddah"), QVariant(), "Riyadh" }) },
                { "DistinationCity", QVariantList {} } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.filter.requestParameters(), c.parameters);
    }
}

// One object serves as delegate for both the popup and the filter screen. It is also a QObject
// because setDelegate() is handed the recorder twice, as the delegate and as an object.
class Recorder : public QObject, public QuestionFilterPopupDelegate, public FilterVCDelegate {
public:
    // Holds the same item objects the popup reported, not copies, which lets a test check identity
    // as well as names.
    QList<QPair<NameModels, DropDownType>> selections;
    QList<FilterModel> filters;
    void didApplySelection(const NameModels& items, DropDownType type) override
    {
        selections.append({ items, type });
    }
    void didApplyFilter(const FilterModel& filter) override { filters.append(filter); }
};

struct FilterScreensTest : AppDelegateFixture {
    ScreenBase* host = nullptr;
    Recorder recorder;

    void SetUp() override
    {
        // Must run first: the delegate whose window receives the host comes from the base fixture.
        AppDelegateFixture::SetUp();
        host = new ScreenBase;
        delegate->ensureWindow()->setRootViewController(host);
        delegate->ensureWindow()->makeKeyAndVisible();
    }
    // Type, items and delegate are all in place before the popup is presented. The final drain
    // lets queued work run, so a caller can read the rows at once, unless the cities still have to
    // come from the server.
    QuestionFilterPopupVC* openPopup(DropDownType type, const NameModels& items = {})
    {
        auto* popup = new QuestionFilterPopupVC;
        popup->downType = type;
        popup->filters = items;
        popup->reloadTableOnMain();
        popup->setDelegate(&recorder, &recorder);
        host->present(popup, false);
        drainEvents();
        return popup;
    }
    // Returns void because a gtest ASSERT needs it. A failed tap ends only this helper, and the
    // test goes on. visualItemRect() is in viewport coordinates, so the tap goes to the viewport,
    // and the row must be scrolled into view.
    static void clickRow(QuestionFilterPopupVC* popup, int row)
    {
        QListWidget* list = popup->sortTableView();
        const QRect rect = list->visualItemRect(list->item(row));
        ASSERT_TRUE(UserTaps::tapAt(list->viewport(), rect.center()));
    }
    // Reads the flags from the caller's own objects, so it also proves that the popup marks those
    // objects and not copies.
    static QList<bool> checks(const NameModels& items)
    {
        QList<bool> out;
        for (const auto& item : items)
            out.append(item->isChecked);
        return out;
    }
    // Counts every city request since the test began. The expected numbers are therefore running
    // totals, not counts per popup.
    int cityRequests() const
    {
        return int(server.requestsTo(QStringLiteral("/api/getCityNames")).size());
    }
};

TEST_F(FilterScreensTest, SortTakesOneChoiceAndCitiesSeveral)
{
    // Kept by the test for its whole length, because the reopened popup must find the earlier
    // choice on these very objects.
    const NameModels options { NameModel::make(QStringLiteral("Newest")),
        NameModel::make(QStringLiteral("nearest")) };
    QuestionFilterPopupVC* popup = openPopup(DropDownType::sortBy, options);
    EXPECT_EQ(popup->headerLabel()->text(), L("sort by"));
    EXPECT_EQ(popup->applyButton()->text(), L("apply_button"));
    ASSERT_EQ(popup->sortTableView()->count(), 2);
    EXPECT_EQ(popup->row(0)->sortNameLabel()->text(), QStringLiteral("Newest"));

    // Apply with nothing chosen: nothing happens.
    ASSERT_TRUE(UserTaps::tap(popup->applyButton()));
    EXPECT_TRUE(recorder.selections.isEmpty());
    EXPECT_EQ(host->presentedViewController(), popup);

    clickRow(popup, 0);
    EXPECT_EQ(checks(options), (QList<bool> { true, false }));
    EXPECT_TRUE(popup->row(0)->radioButton()->isChecked);
    // Choosing the second row has to clear the first, so the flags go from true, false to false,
    // true.
    clickRow(popup, 1);
    EXPECT_EQ(checks(options), (QList<bool> { false, true }));
    EXPECT_FALSE(popup->row(0)->radioButton()->isChecked);
    ASSERT_TRUE(UserTaps::tap(popup->applyButton()));
    ASSERT_EQ(recorder.selections.size(), 1);
    EXPECT_EQ(recorder.selections.first().first, NameModels { options.at(1) }); // the same object
    EXPECT_EQ(recorder.selections.first().second, DropDownType::sortBy);
    popup->dismiss(false);
    drainEvents();

    // Reopened over the same objects: the earlier choice shows.
    popup = openPopup(DropDownType::sortBy, options);
    EXPECT_TRUE(popup->sortTableView()->item(1)->isSelected());
    EXPECT_TRUE(popup->row(1)->radioButton()->isChecked);
    popup->dismiss(false);
    drainEvents();

    // Cities: several at once, reported in the list's order; a reopened popup is fresh.
    AppConstants::shared().cityNames = QStringList { "Riyadh", "Jeddah", "Abha" };
    // The names set above stand in for an earlier fetch, so the rows are there without waiting;
    // the request count at the end confirms that the server was not asked.
    popup = openPopup(DropDownType::source);
    ASSERT_EQ(popup->sortTableView()->count(), 3);
    // Tapped from the bottom up on purpose. Reporting in tap order would give Abha first, while
    // the expected order is Riyadh, then Abha.
    clickRow(popup, 2);
    clickRow(popup, 0);
    ASSERT_TRUE(UserTaps::tap(popup->applyButton()));
    // The first entry is still the sort choice from above, which is why the city choice is read
    // with last().
    ASSERT_EQ(recorder.selections.size(), 2);
    const NameModels chosen = recorder.selections.last().first;
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen.at(0)->name, QStringLiteral("Riyadh"));
    EXPECT_EQ(chosen.at(1)->name, QStringLiteral("Abha"));
    popup->dismiss(false);
    drainEvents();
    popup = openPopup(DropDownType::destination);
    EXPECT_EQ(popup->headerLabel()->text(), L("destination"));
    EXPECT_TRUE(popup->sortTableView()->selectedItems().isEmpty());
    EXPECT_EQ(cityRequests(), 0);
}

TEST_F(FilterScreensTest, DimmedAreaClosesTheCardDoesNot)
{
    QuestionFilterPopupVC* popup
        = openPopup(DropDownType::sortBy, { NameModel::make(QStringLiteral("Newest")) });
    // 102 of 255 is an opacity of 0.4.
    EXPECT_EQ(popup->view()->palette().color(QPalette::Window).alpha(), 102);
    // Two taps inside the card, one on a label and one on the card itself, since a tap may reach
    // the dimmed view by either way. Neither may close the popup.
    ASSERT_TRUE(UserTaps::tap(popup->headerLabel()));
    ASSERT_TRUE(
        UserTaps::tapAt(popup->view(), popup->headerLabel()->parentWidget()->geometry().center()));
    EXPECT_EQ(host->presentedViewController(), popup);
    // A point near the corner, outside the card. Closing may take a moment, hence the wait, and it
    // must not count as applying.
    ASSERT_TRUE(UserTaps::tapAt(popup->view(), QPoint(5, 5)));
    EXPECT_TRUE(waitFor([&] { return host->presentedViewController() == nullptr; }));
    EXPECT_TRUE(recorder.selections.isEmpty());
}

TEST_F(FilterScreensTest, CityNamesAreFetchedOnceAndCached)
{
    QuestionFilterPopupVC* popup = openPopup(DropDownType::source);
    ASSERT_TRUE(waitFor([&] { return popup->sortTableView()->count() > 0; }));
    ASSERT_EQ(cityRequests(), 1);
    const DevRequest request = server.requestsTo(QStringLiteral("/api/getCityNames")).first();
    EXPECT_EQ(request.method, QByteArray("GET"));
    // The city list is requested without the session's token.
    EXPECT_TRUE(request.header("Authorization").isEmpty());
    EXPECT_EQ(popup->row(0)->sortNameLabel()->text(), QStringLiteral("Riyadh"));
    ASSERT_TRUE(AppConstants::shared().cityNames);
    EXPECT_EQ(AppConstants::shared().cityNames->first(), QStringLiteral("Riyadh"));
    EXPECT_FALSE(ActivityLoader::shared().isRunning());
    popup->dismiss(false);
    drainEvents();
    popup = openPopup(DropDownType::destination);
    // Read without a wait, unlike the first popup: cached names fill the table by the time
    // openPopup() returns.
    EXPECT_EQ(popup->sortTableView()->count(), AppConstants::shared().cityNames->size());
    EXPECT_EQ(cityRequests(), 1);
    popup->dismiss(false);
    drainEvents();

    // A failure: the error's message, and the list stays empty.
    AppConstants::shared().cityNames.reset();
    server.scriptNext(QStringLiteral("getCityNames"), DevServer::errorReply(500, 3));
    popup = openPopup(DropDownType::source);
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(BannerQueue::shared().current()->body(),
        CustomAPIError(CustomAPIError::somethingWentWrong).message());
    EXPECT_EQ(popup->sortTableView()->count(), 0);
    EXPECT_FALSE(ActivityLoader::shared().isRunning());
    popup->dismiss(false);
    drainEvents();

    // A reply after the popup closed only stops the loader.
    server.scriptNext(QStringLiteral("getCityNames"),
        DevReply { .status = 200, .body = R"({"model": ["Taif"]})", .delayMs = 100 });
    popup = openPopup(DropDownType::source);
    EXPECT_TRUE(ActivityLoader::shared().isRunning());
    popup->dismiss(false);
    drainEvents();
    // Deletions asked for with deleteLater() may wait for the event loop. Delivering them here
    // makes sure the popup is gone before the reply lands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(waitFor([] { return !ActivityLoader::shared().isRunning(); }));
    // The late reply fills the cache as well: the names outlive the popup that asked for them.
    EXPECT_EQ(AppConstants::shared().cityNames, QStringList { "Taif" });
}

TEST_F(FilterScreensTest, ListHeightFollowsItsContentUpToTheCap)
{
    NameModels many;
    for (int i = 0; i < 40; ++i)
        many.append(NameModel::make(QStringLiteral("Option %1").arg(i)));
    QuestionFilterPopupVC* popup = openPopup(DropDownType::sortBy, many);
    // 0.65 of 844 is 548.6, cut to 548. Forty rows need more than that, so the rest must be
    // reachable by scrolling, which the next line checks.
    EXPECT_EQ(popup->sortTableViewHeightConstraint(), int(0.65 * 844));
    EXPECT_GT(popup->sortTableView()->verticalScrollBar()->maximum(), 0);
    const int before = popup->sortTableViewHeightConstraint();
    // A height of 1 is ignored and the old value stays, while 120 is below the cap and taken as it
    // is.
    popup->updateTableHeight(1);
    EXPECT_EQ(popup->sortTableViewHeightConstraint(), before);
    popup->updateTableHeight(120);
    EXPECT_EQ(popup->sortTableViewHeightConstraint(), 120);
}

TEST_F(FilterScreensTest, FilterScreenFieldsResetAndApply)
{
    AppConstants::shared().cityNames = QStringList { "Riyadh", "Jeddah" };
    // Reset before the view ever loaded still reports the default.
    auto* early = new FilterVC;
    early->setDelegate(&recorder, &recorder);
    early->didTabOnResetIcon();
    ASSERT_EQ(recorder.filters.size(), 1);
    EXPECT_EQ(recorder.filters.first().requestParameters(),
        FilterModel::defaultFilter().requestParameters());
    // The reset must not load the view as a side effect. The screen was never given to a
    // navigation controller, so the test deletes it itself.
    EXPECT_FALSE(early->isViewLoaded());
    delete early;

    auto* screen = new FilterVC;
    FilterModel shown = FilterModel::defaultFilter();
    // Both flags differ from the default, so the test can tell whether Apply carries them over or
    // starts from a fresh filter.
    shown.isNewestDate = false;
    shown.isCurrentRequest = false;
    shown.source = NameModels { NameModel::make(QStringLiteral("Abha")) };
    screen->filter = shown;
    screen->setDelegate(&recorder, &recorder);
    auto* nav = new NavigationController;
    nav->setViewControllers({ screen }, false);
    delegate->ensureWindow()->setRootViewController(nav);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(screen->title(), L("Filter"));
    EXPECT_EQ(screen->applyButton()->text(), L("Apply_Filters_button"));
    EXPECT_EQ(screen->sortByView()->dropDownTextField->text(), L("nearest"));
    EXPECT_EQ(screen->sourceView()->dropDownTextField->text(), QStringLiteral("Abha"));
    EXPECT_EQ(screen->cityNames.size(), 2);

    // A destination choice fills its field and nothing else.
    screen->openQuestionPopup(DropDownType::destination);
    drainEvents();
    QuestionFilterPopupVC* popup = screen->shownPopup();
    ASSERT_TRUE(popup);
    clickRow(popup, 1);
    ASSERT_TRUE(UserTaps::tap(popup->applyButton()));
    // Here the filter screen, as the popup's delegate, closes it after Apply. With the Recorder as
    // delegate the tests have to dismiss it themselves.
    EXPECT_TRUE(waitFor([&] { return screen->presentedViewController() == nullptr; }));
    EXPECT_EQ(screen->destinationView()->dropDownTextField->text(), QStringLiteral("Jeddah"));
    EXPECT_EQ(screen->sortByView()->dropDownTextField->text(), L("nearest"));
    EXPECT_EQ(screen->sourceView()->dropDownTextField->text(), QStringLiteral("Abha"));
    // Until Apply the choice lives in the field alone: the screen's filter has no destination yet,
    // and the one recorded filter is still that of the early reset.
    EXPECT_FALSE(screen->filter->destination);
    EXPECT_EQ(recorder.filters.size(), 1);

    // Apply: the filter the fields hold, with the shown filter's kind and flag.
    ASSERT_TRUE(UserTaps::tap(screen->applyButton()));
    ASSERT_EQ(recorder.filters.size(), 2);
    const FilterModel applied = recorder.filters.last();
    EXPECT_FALSE(applied.isNewestDate);
    EXPECT_FALSE(applied.isCurrentRequest);
    EXPECT_EQ(applied.requestParameters(),
        (QVariantMap { { "FromNewestDate", false }, { "Page", 0 },
            { "SourceCity", QVariantList { "Abha" } },
            { "DistinationCity", QVariantList { "Jeddah" } } }));

    // Reset: the default, shown and sent.
    screen->didTabOnResetIcon();
    ASSERT_EQ(recorder.filters.size(), 3);
    // A newest-date filter is worded "Newest" in the sort field and the opposite "nearest", so the
    // text must change along with the flag.
    EXPECT_TRUE(recorder.filters.last().isNewestDate);
    EXPECT_FALSE(recorder.filters.last().source);
    EXPECT_EQ(screen->sortByView()->dropDownTextField->text(), L("Newest"));
    EXPECT_EQ(screen->sourceView()->dropDownTextField->text(), QString());
}

TEST_F(FilterScreensTest, FilterScreenCityFailureShowsTheMessage)
{
    server.scriptNext(QStringLiteral("getCityNames"), DevServer::errorReply(500, 3));
    auto* screen = new FilterVC;
    auto* nav = new NavigationController;
    nav->setViewControllers({ screen }, false);
    delegate->ensureWindow()->setRootViewController(nav);
    ASSERT_TRUE(waitFor([] { return BannerQueue::shared().current() != nullptr; }));
    EXPECT_EQ(BannerQueue::shared().current()->body(),
        CustomAPIError(CustomAPIError::somethingWentWrong).message());
    EXPECT_TRUE(screen->cityNames.isEmpty());
    // A failed load leaves the cache unset rather than empty. Unset is the state in which a popup
    // asks the server again.
    EXPECT_FALSE(AppConstants::shared().cityNames);
}

} // namespace
