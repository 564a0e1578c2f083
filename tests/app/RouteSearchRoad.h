#pragma once

#include "tests/support/shell/AppDelegateFixture.h"
#include "tests/support/shell/RoadKit.h"
#include "tests/support/shell/TestSession.h"

#include "carpool/ChooseTripTypeVC.h"
#include "carpool/TripTypeView.h"
#include "carpool/requestCarpoolingOrPrebookingTripVC.h"
#include "cars/PickCarPopupVC.h"
#include "home/HomeCollectionViewCell.h"
#include "maps/AddTripMapViewController.h"
#include "maps/ChooseLocationPopup.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/TabBarController.h"
#include "prebook/PrebookingTripDateTimeVC.h"
#include "tests/app/CalendarSteps.h"
#include "tests/app/MapPickerSteps.h"
#include "tests/app/PlaceSearchAnswers.h"
#include "tests/support/PrivateKeyring.h"
#include "tests/support/UserTaps.h"
#include "trips/PassengerTripsVC.h"
#include "trips/TripDetailsVC.h"
#include "trips/core/PassengerTripsPresenter.h"
#include "ui/MessageBannerView.h"
#include "ui/TavroButton.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// A user of the route search from launch, signed in through the real keychain: the route
// screen from the home, its points from the location sheet, the date, the fare, and the
// carpool-or-prebook choice.
struct RouteSearchRoad : RoadKit<AppDelegateFixture> {
    QPointer<NavigationController> homeStack;

    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        defaults->set(QStringLiteral("sliderKey"), true); // tutorials already seen
        usePlaceSearch();
        // The server checks start times against its own clock.
        clock.setCurrentDateTime(QDateTime::currentDateTimeUtc());
        ASSERT_TRUE(useRealKeychain());
        countPushClients();
    }

    // A session of the user kept from an earlier run: his token in the real keychain.
    void signIn(int userId, UserType type) { TestSession::signIn(server, userId, type); }

    // A quit and a new start of the app: what a new process finds again (defaults,
    // keychain, the server) stays; the app-wide services start afresh.
    // whileClosed runs once the old app has gone.
    void relaunch(const std::function<void()>& whileClosed = {})
    {
        restartApp(whileClosed);
        launchHome();
    }

    void launchHome()
    {
        ASSERT_TRUE(launchOntoTabs());
        auto* tabs = qobject_cast<TabBarController*>(root());
        homeStack = qobject_cast<NavigationController*>(tabs->viewControllers().value(0));
        ASSERT_TRUE(homeStack);
    }

    // Opens the route screen from the home's service.
    requestCarpoolingOrPrebookingTripVC* openRouteScreen()
    {
        // The service's box takes the tap, not its title.
        QWidget* title = nullptr;
        EXPECT_TRUE(
            waitFor([&] { return (title = UserTaps::findByText(top(), L("book_in_advance"))); }));
        HomeCollectionViewCell* box = nullptr;
        for (QWidget* w = title; w && !box; w = w->parentWidget())
            box = qobject_cast<HomeCollectionViewCell*>(w);
        if (!box || !UserTaps::tap(box))
            return nullptr;
        if (!waitFor([&] {
                return qobject_cast<requestCarpoolingOrPrebookingTripVC*>(
                    homeStack->topViewController());
            }))
            return nullptr;
        return qobject_cast<requestCarpoolingOrPrebookingTripVC*>(homeStack->topViewController());
    }

    // Picks a saved address (by its title) in the open location sheet.
    bool chooseSavedAddress(const QString& title)
    {
        if (!waitForTop<ChooseLocationPopup>())
            return false;
        ChooseLocationPopup* sheet = shown<ChooseLocationPopup>();
        if (!waitFor([&] { return !UserTaps::rowCentre(sheet->moreTableView(), title).isNull(); }))
            return false;
        return UserTaps::tapRow(sheet->moreTableView(), title);
    }

    // Searches a place in the open location sheet and taps its first answer.
    bool searchPlace(const QString& text)
    {
        const auto stopped = [&](const char* step) {
            ADD_FAILURE() << "the place search stopped at " << step << " on "
                          << (top() ? top()->metaObject()->className() : "nothing") << banners();
            return false;
        };
        if (!waitForTop<ChooseLocationPopup>())
            return stopped("the sheet");
        if (!UserTaps::tap(shown<ChooseLocationPopup>()->locationTextField()))
            return stopped("the sheet's search field");
        if (!waitForTop<PlaceAutocompleteViewController>())
            return stopped("the place search");
        PlaceAutocompleteViewController* search = shown<PlaceAutocompleteViewController>();
        QTest::keyClicks(search->searchField(), text);
        if (!waitFor([&] { return showsAnswersTo(search, text); }))
            return stopped("the answers");
        QListWidget* list = search->resultsList();
        if (!UserTaps::tapAt(list->viewport(), list->visualItemRect(list->item(0)).center()))
            return stopped("the first answer");
        // A form that takes the place as it is closes the sheet; the route screen opens the
        // map point picker there, whose address comes once the map rests.
        const auto sheetShown = [&] {
            for (ViewController* s = top(); s; s = s->presentingViewController()) {
                if (qobject_cast<ChooseLocationPopup*>(s)
                    || qobject_cast<PlaceAutocompleteViewController*>(s))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(waitFor([&] { return shown<AddTripMapViewController>() || !sheetShown(); }));
        if (!shown<AddTripMapViewController>())
            return !sheetShown() || stopped("closing the sheet");
        AddTripMapViewController* picker = shown<AddTripMapViewController>();
        return confirmMapPoint(picker, clock) || stopped("the map point's address");
    }

    // Taps tomorrow in a calendar.
    bool chooseTomorrow(QCalendarWidget* calendar)
    {
        return tapCalendarDay(calendar, clock.currentDateTime().toLocalTime().date().addDays(1));
    }

    // From the home to the carpool-or-prebook choice for a route of two places.
    ChooseTripTypeVC* failAt(const std::string& where) const
    {
        ADD_FAILURE() << "the route search stopped at " << where << " on "
                      << (top() ? top()->metaObject()->className() : "nothing") << banners();
        return nullptr;
    }
    // The banners shown, for a failure's message.
    std::string banners() const
    {
        std::string shown;
        for (MessageBannerView* banner : delegate->window->findChildren<MessageBannerView*>()) {
            if (banner->isVisible())
                shown += " [banner: " + banner->titleLabel()->text().toStdString() + " / "
                    + banner->bodyLabel()->text().toStdString() + "]";
        }
        return shown;
    }

    ChooseTripTypeVC* searchRoute(
        const QString& pickupTitle, const QString& dropOffSearch, const QString& category)
    {
        requestCarpoolingOrPrebookingTripVC* route = openRouteScreen();
        if (!route)
            return failAt("step 1: " + std::to_string(__LINE__));
        // The pickup sheet opens by itself the first time.
        if (route->userLocation) {
            if (!UserTaps::tap(route->sourceLocationTextField))
                return failAt("step 2: " + std::to_string(__LINE__));
        }
        if (!chooseSavedAddress(pickupTitle))
            return failAt("step 3: " + std::to_string(__LINE__));
        if (!waitFor([&] { return top() == route; }))
            return failAt("step 4: " + std::to_string(__LINE__));
        if (!UserTaps::tap(route->destinationLocationTextField))
            return failAt("step 5: " + std::to_string(__LINE__));
        if (!searchPlace(dropOffSearch))
            return failAt("step 6: " + std::to_string(__LINE__));
        if (!waitFor([&] { return top() == route && route->googleLegs; }))
            return failAt("step 7: " + std::to_string(__LINE__));
        if (!tapText(L("next_button")))
            return failAt("step 8: " + std::to_string(__LINE__));
        if (!waitForTop<PrebookingTripDateTimeVC>())
            return failAt("step 9: " + std::to_string(__LINE__));
        if (!chooseTomorrow(shown<PrebookingTripDateTimeVC>()->datePickerView))
            return failAt("step 10: " + std::to_string(__LINE__));
        if (!tapText(L("confirm")))
            return failAt("step 11: " + std::to_string(__LINE__));
        if (!waitForTop<PickCarPopupVC>())
            return failAt("step 12: " + std::to_string(__LINE__));
        PickCarPopupVC* picker = shown<PickCarPopupVC>();
        if (!waitFor([&] { return picker->carTableView->count() > 0; }))
            return failAt("step 13: " + std::to_string(__LINE__));
        if (!UserTaps::tapRow(picker->carTableView, category))
            return failAt("step 14: " + std::to_string(__LINE__));
        if (!UserTaps::tap(picker->reserveButton))
            return failAt("step 15: " + std::to_string(__LINE__));
        if (!waitForTop<ChooseTripTypeVC>())
            return failAt("step 16: " + std::to_string(__LINE__));
        return shown<ChooseTripTypeVC>();
    }

    // Back to the home, one tap on the bar's back button per screen.
    bool backToHome()
    {
        while (homeStack->viewControllers().size() > 1) {
            const qsizetype depth = homeStack->viewControllers().size();
            if (!waitFor([&] { return top() == homeStack->topViewController(); })
                || !UserTaps::tap(homeStack->navigationBar()->backButton()))
                return false;
            if (!waitFor([&] { return homeStack->viewControllers().size() < depth; }))
                return false;
        }
        return true;
    }

    // Taps the row of a trip list that lists the trip, once it is there.
    bool tapTripRow(PassengerTripsVC* list, qint64 tripId)
    {
        int row = -1;
        EXPECT_TRUE(waitFor([&] {
            const PassengerTripsPresenter& rows = *list->presenter;
            for (int i = 0; i < rows.carpoolingTrips.size(); ++i) {
                if (rows.carpoolingTrips.at(i).id == tripId)
                    row = i;
            }
            for (int i = 0; i < rows.prepookingAndTourismTrips.size(); ++i) {
                if (rows.prepookingAndTourismTrips.at(i).tripId == tripId)
                    row = i;
            }
            for (int i = 0; i < rows.trips.size(); ++i) {
                if (rows.trips.at(i).tripId == tripId)
                    row = i;
            }
            return row >= 0;
        }));
        if (row < 0) {
            ADD_FAILURE() << "the list has no row of trip " << tripId;
            return false;
        }
        QTableView* table = list->tableView;
        const QModelIndex index = table->model()->index(row, 0);
        table->scrollTo(index);
        return UserTaps::tapAt(table->viewport(), table->visualRect(index).center());
    }

    // Opens the row of a carpool list that lists the trip, scrolls to the seat booking
    // with the wheel and books; true once the booking button has gone.
    bool bookSeat(PassengerTripsVC* list, qint64 tripId)
    {
        const auto stopped = [&](const char* step) {
            ADD_FAILURE() << "the seat booking stopped at " << step << " on "
                          << (top() ? top()->metaObject()->className() : "nothing") << banners();
            return false;
        };
        if (!tapTripRow(list, tripId))
            return stopped("the trip's row");
        if (!waitFor([&] { return qobject_cast<TripDetailsVC*>(top()); }))
            return stopped("the trip details");
        auto* trip = qobject_cast<TripDetailsVC*>(top());
        if (!waitFor([&] { return trip->reserveTripButton->isVisible(); }))
            return stopped("the booking button");
        if (!wheelTo(trip->scrollView, trip->reserveTripButton))
            return stopped("scrolling to the booking button");
        const int before = count("addReservation");
        if (!UserTaps::tap(trip->reserveTripButton))
            return stopped("the tap on the booking button");
        if (!waitFor([&] { return count("addReservation") == before + 1; }))
            return stopped("sending the booking");
        return waitFor([&] { return !trip->reserveTripButton->isVisible(); })
            || stopped("the booked trip");
    }

    int count(const QString& route) const
    {
        return int(server.requestsTo(QStringLiteral("/api/") + route).size());
    }
};
