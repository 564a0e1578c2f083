/*
 * Drives the captain's trips tab, requests tab and request type popup against the dev server,
 * checking both what the screens show and what they ask for. The fixture signs user 2 in as a
 * captain, and the two tab tests put their screen at the root of a navigation controller. Loading
 * is asynchronous, so these tests first wait for the recorded number of requests and then read the
 * last body or query. The counts add up through a test, as nothing clears the server's record
 * between steps.
 */
#include "tests/support/QtPrinters.h"
#include "tests/support/shell/AppDelegateFixture.h"

#include "app/core/AppNotificationNames.h"
#include "platform/NotificationCenter.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "rides/DriverRequestsVC.h"
#include "rides/DriverTripsVC.h"
#include "rides/RequestTypePopupVC.h"
#include "trips/PassengerTripsVC.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/DropDownView.h"
#include "ui/Localization.h"
#include "ui/OptionCellView.h"
#include "ui/PagerVC.h"
#include "ui/RoundedSegmentedControl.h"
#include "ui/TitleHeaderView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct CaptainRequestsTest : AppDelegateFixture {
    // The requests tab loads two lists, one from each path, so a full reload raises both counts by
    // one.
    static inline const QString prebooking = QStringLiteral("/api/GetPrebookingTripsForDriver");
    static inline const QString tourism = QStringLiteral("/api/getTourismReservationForDriver");

    void SetUp() override
    {
        // The base set-up comes first, as the lines below already use its server and delegate.
        AppDelegateFixture::SetUp();
        storeSession(2, UserType::captain);
        // The record is taken from the server's own accounts, so app and server agree on who user
        // 2 is.
        AppUser::shared().setUserData(UserModel::fromJson(server.state().accounts.userJson(2)));
        delegate->ensureWindow()->makeKeyAndVisible();
    }
    template <typename Screen> Screen* show(Screen* screen)
    {
        delegate->ensureWindow()->setRootViewController(new NavigationController(screen));
        // Loads the view at once, so a test can read the strip and the pages as soon as this
        // returns.
        screen->loadViewIfNeeded();
        return screen;
    }
    QJsonObject lastBody(const QString& path) const
    {
        const QList<DevRequest> sent = server.requestsTo(path);
        // With nothing sent yet this gives an empty object, on which a check for an absent key
        // passes too. Wait for the request count before relying on the result.
        return sent.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(sent.last().body).object();
    }
    QStringList stripTitles(SectionPagerVC* screen) const
    {
        QStringList titles;
        for (QPushButton* button : screen->segmentedControl->buttons())
            titles.append(button->text());
        return titles;
    }
};

TEST_F(CaptainRequestsTest, TripsTabListsCurrentAndPreviousAndReloadsOnNotice)
{
    auto* tab = show(new DriverTripsVC(L("trips_tab"), Qt::white));
    EXPECT_EQ(stripTitles(tab), (QStringList { L("current_trips"), L("previous_trips") }));
    // Both lists are asked for on opening, before the second page is ever chosen.
    ASSERT_TRUE(waitFor([&] {
        return server.requestsTo("/api/getDriverCurrentTrip").size() == 1
            && server.requestsTo("/api/getDriverPreviousTrip").size() == 1;
    }));
    EXPECT_TRUE(server.requestsTo("/api/getDriverCurrentTrip").first().query.contains("Page=0"));
    ASSERT_EQ(tab->pages().size(), 2);
    EXPECT_TRUE(tab->pages().at(0)->presenter->isCurrent);
    EXPECT_FALSE(tab->pages().at(1)->presenter->isCurrent);

    NotificationCenter::shared().post(AppNotificationNames::refreshTripsForDriverNotification);
    // The counts go from 1 to 2 on both paths: one notice reloads the page in view and the other
    // one.
    ASSERT_TRUE(waitFor([&] {
        return server.requestsTo("/api/getDriverCurrentTrip").size() == 2
            && server.requestsTo("/api/getDriverPreviousTrip").size() == 2;
    }));
    // A reload starts again from page 0 instead of asking for the page after the last one.
    EXPECT_TRUE(server.requestsTo("/api/getDriverPreviousTrip").last().query.contains("Page=0"));

    // The strip and the pager move together.
    tab->segmentDidChange(1);
    // value(0) gives null on an empty list, so a pager without a page fails the check instead of
    // stopping the run.
    EXPECT_EQ(tab->pagerViewController->viewControllers().value(0), tab->pages().at(1));
    tab->pageDidChange(0);
    EXPECT_EQ(tab->segmentedControl->selectedSegmentIndex(), 0);
}

TEST_F(CaptainRequestsTest, ConfirmedFiltersReachTheLists)
{
    auto* tab = show(new DriverRequestsVC(L("requests_tab"), Qt::white));
    ASSERT_TRUE(waitFor([&] {
        return server.requestsTo(prebooking).size() == 1 && server.requestsTo(tourism).size() == 1;
    }));
    // The whole body is compared, so a city key sent without a chosen city would fail here.
    EXPECT_EQ(lastBody(prebooking), (QJsonObject { { "FromNewestDate", true }, { "Page", 0 } }));
    EXPECT_EQ(stripTitles(tab), (QStringList { L("driver_prebooking"), L("tourism-title") }));

    // Previous orders: title, strip and both lists follow; both filters hold the flag.
    tab->filtter();
    // The cast gives null when nothing, or some other screen, is presented, and the assert below
    // then ends the test.
    auto* popup = qobject_cast<RequestTypePopupVC*>(tab->presentedViewController());
    ASSERT_TRUE(popup);
    popup->loadViewIfNeeded();
    EXPECT_EQ(popup->headerView->sectionNameLabel->text(), L("request_type"));
    EXPECT_TRUE(popup->rows.at(0)->isSelected());
    // Row 0 was selected on opening. Choosing row 1 marks the previous orders, and the tap on the
    // button then hands the choice to the tab.
    popup->selectRow(1);
    popup->applyButtonTapped();
    ASSERT_TRUE(waitFor([&] {
        return server.requestsTo(prebooking).size() == 2 && server.requestsTo(tourism).size() == 2;
    }));
    EXPECT_EQ(tab->title(), L("previous_orders"));
    EXPECT_FALSE(tab->isCurrentRequests);
    EXPECT_FALSE(tab->filters.at(0).isCurrentRequest);
    EXPECT_FALSE(tab->filters.at(1).isCurrentRequest);
    for (PassengerTripsVC* page : tab->pages())
        EXPECT_FALSE(page->presenter->isCurrent);
    // The tourism list carries its flag in the query, whereas the prebooking list is checked
    // through its JSON body.
    EXPECT_TRUE(server.requestsTo(tourism).last().query.contains("false"));

    // New cities with the same flag reload the lists with them; reset drops them.
    FilterModel cities = tab->filters.at(0);
    cities.source = NameModels { NameModel::make(QStringLiteral("Riyadh")) };
    cities.destination = NameModels { NameModel::make(QStringLiteral("Jeddah")) };
    tab->didApplyFilter(cities);
    // This is the third prebooking request: one on opening, one for the previous orders and one
    // for the cities.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo(prebooking).size() == 3; }));
    EXPECT_EQ(lastBody(prebooking).value("SourceCity"), QJsonArray { "Riyadh" });
    // The key has to be spelled exactly as the request sends it.
    EXPECT_EQ(lastBody(prebooking).value("DistinationCity"), QJsonArray { "Jeddah" });
    EXPECT_EQ(tab->title(), L("previous_orders"));

    tab->filtter();
    popup = qobject_cast<RequestTypePopupVC*>(tab->presentedViewController());
    ASSERT_TRUE(popup);
    popup->loadViewIfNeeded();
    // A newly opened popup starts from the filter stored in the tab, so the applied city is shown
    // again.
    EXPECT_EQ(popup->sourceView->dropDownTextField->text(), "Riyadh");
    // The reset reloads by itself; no tap on the apply button follows it.
    popup->resetFilter();
    ASSERT_TRUE(waitFor([&] { return server.requestsTo(prebooking).size() == 4; }));
    // After a reset the city keys are left out altogether, not sent as empty arrays.
    EXPECT_FALSE(lastBody(prebooking).contains("SourceCity"));
    EXPECT_FALSE(lastBody(prebooking).contains("DistinationCity"));
}

TEST_F(CaptainRequestsTest, TheTourismPopupShowsOnlyTheTwoRows)
{
    RequestTypePopupVC popup(FilterModel::defaultFilter(TripFilterType::tourism));
    popup.loadViewIfNeeded();
    EXPECT_TRUE(popup.sourceView->isHidden());
    EXPECT_TRUE(popup.destinationView->isHidden());
    ASSERT_EQ(popup.rows.size(), 2);
    EXPECT_EQ(popup.rows.at(0)->nameLabel->text(), L("current_orders"));
    EXPECT_EQ(popup.rows.at(1)->nameLabel->text(), L("previous_orders"));
    EXPECT_EQ(popup.applyButton->text(), L("Confirm"));

    // Choosing a row puts the drop-downs back to the stored cities.
    FilterModel stored = FilterModel::defaultFilter();
    stored.source = NameModels { NameModel::make(QStringLiteral("Dammam")) };
    RequestTypePopupVC prebook(stored);
    prebook.loadViewIfNeeded();
    // Calls the drop-down's answer directly, so no list has to be opened. The field shows Abha
    // while Dammam is still the stored city.
    prebook.didApplySelection(
        NameModels { NameModel::make(QStringLiteral("Abha")) }, DropDownType::source);
    EXPECT_EQ(prebook.sourceView->dropDownTextField->text(), "Abha");
    prebook.selectRow(1);
    EXPECT_EQ(prebook.sourceView->dropDownTextField->text(), "Dammam");
    // The popup's own filter takes the flag on selection, before anything is applied.
    EXPECT_FALSE(prebook.filter.isCurrentRequest);
}

} // namespace
