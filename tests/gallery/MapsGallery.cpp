// The maps, places and location screens.
#include "tests/gallery/Gallery.h"

#include "app/Coordinator.h"
#include "app/Helper.h"
#include "devserver/DevServer.h"
#include "maps/AddAddressVC.h"
#include "maps/AddTripMapViewController.h"
#include "maps/AddressesPresenter.h"
#include "maps/AddressesVC.h"
#include "maps/ChooseLocationPopup.h"
#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/MapsSdkKeys.h"
#include "platform/mapview/PlaceAutocompleteViewController.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/LocalMapServices.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// The outside-service stand-ins of the local server for the map screens.
void useMapServices(GalleryContext& gallery)
{
    // Comes before the configuration is read, so any setting changed by this call is part of the
    // copy below and is not lost when that copy is stored.
    useLocalMapServices(gallery.server().origin());
    // This is a local copy: setting the geocoding address on it has no effect on the app until
    // setCurrent puts it back.
    AppConfig config = AppConfig::current();
    config.set(AppConfig::geocodingUrl,
        gallery.server().origin() + QStringLiteral("/__services/geocoding"));
    AppConfig::setCurrent(config);
}

// Lets the picker's camera reach its point and the address of that point arrive.
void settlePicker(QWidget* made, GalleryContext&)
{
    // Both casts must succeed. With a clock other than the manual one there is no time to move
    // forward by hand, so the step ends without checking anything.
    auto* picker = qobject_cast<AddTripMapViewController*>(made);
    auto* clock = dynamic_cast<ManualClock*>(&Clock::shared());
    if (!picker || !clock)
        return;
    // Time moves in two steps with the events drained between them, so that work set off by the
    // camera delay is done before the address delay begins to pass. The last wait covers the reply
    // itself, which moving the clock does not bring. The EXPECT checks record a failure but let
    // the step go on.
    clock->advance(AddTripMapViewController::cameraDelayMs);
    EXPECT_TRUE(drainEvents());
    clock->advance(AddTripMapViewController::addressDelayMs);
    EXPECT_TRUE(waitFor([picker] { return !picker->isWaiting(); }, 3000));
}

// Points the services at the local server before the screen exists, then sets the kind of location
// and the starting point before returning it. Both picker entries use the same point, so they
// differ just in the location type.
AddTripMapViewController* picker(GalleryContext& gallery, LocationType type)
{
    useMapServices(gallery);
    auto* screen = new AddTripMapViewController(QColor(QStringLiteral("#3DA0D8")));
    screen->locationType = type;
    screen->placeMark = Location(24.6950, 46.6850);
    return screen;
}
} // namespace

TAVRO_GALLERY({ "AddTripMapViewController_pickup",
    [](GalleryContext& gallery) { return picker(gallery, LocationType::pickup); }, settlePicker });
TAVRO_GALLERY({ "AddTripMapViewController_dropOff",
    [](GalleryContext& gallery) { return picker(gallery, LocationType::dropOff); }, settlePicker });

namespace {
// A trip form under the popup, as the app opens it.
class GalleryForm : public ViewController { };

// Adds the places address to what useMapServices has set. The configuration is read again here,
// after that call, so storing it keeps the geocoding address as well.
void usePlaces(GalleryContext& gallery)
{
    useMapServices(gallery);
    AppConfig config = AppConfig::current();
    config.set(
        AppConfig::placesUrl, gallery.server().origin() + QStringLiteral("/__services/places"));
    AppConfig::setCurrent(config);
    MapsSdkKeys::providePlacesKey(QStringLiteral("gallery-places-key"));
}

// Presents the popup and waits until its presenter stands at page 1. While nothing is presented,
// or something of another type, the cast gives null and the wait goes on. The form is used without
// a null check, so the entry's maker must return a ViewController, as GalleryForm is.
void openPopup(QWidget* made, GalleryContext&, LocationType type)
{
    auto* form = qobject_cast<ViewController*>(made);
    Coordinator::showChooseLocationPopup(type, form);
    EXPECT_TRUE(waitFor([form] {
        auto* popup = qobject_cast<ChooseLocationPopup*>(form->presentedViewController());
        return popup && popup->presenter()->page == 1;
    }));
}
} // namespace

TAVRO_GALLERY({ "ChooseLocationPopup_pickup",
    [](GalleryContext& gallery) {
        // User 1 is the one with saved addresses; the noAddresses entry signs in user 2 instead.
        gallery.signIn(1, false);
        usePlaces(gallery);
        return new GalleryForm;
    },
    [](QWidget* made, GalleryContext& gallery) {
        openPopup(made, gallery, LocationType::pickup);
    } });
TAVRO_GALLERY({ "ChooseLocationPopup_noAddresses",
    [](GalleryContext& gallery) {
        // User 2 is signed in as a passenger here, though the captain entries of the prebooking
        // gallery use the same id with true as the second argument.
        gallery.signIn(2, false);
        usePlaces(gallery);
        return new GalleryForm;
    },
    [](QWidget* made, GalleryContext& gallery) {
        openPopup(made, gallery, LocationType::dropOff);
    } });
TAVRO_GALLERY({ "PlaceAutocompleteViewController",
    [](GalleryContext& gallery) {
        // No sign-in is made for this entry; the places services are enough for the search.
        usePlaces(gallery);
        return new GalleryForm;
    },
    [](QWidget* made, GalleryContext&) {
        auto* form = qobject_cast<ViewController*>(made);
        Helper::presentPlaceAutocomplete(form);
        // The controller is picked up from the form after presenting, because the helper's call is
        // not used for a result here.
        auto* search
            = qobject_cast<PlaceAutocompleteViewController*>(form->presentedViewController());
        if (!search)
            return;
        // Typing goes through the real search field, so the predictions come by the screen's own
        // path. The text follows the language, two letters in either case, to suit the names being
        // searched.
        search->searchField()->setText(
            L102Language::isArabic() ? QStringLiteral("ال") : QStringLiteral("Al"));
        // The entry is ready once at least one prediction has arrived.
        EXPECT_TRUE(waitFor([search] { return !search->predictions().isEmpty(); }));
    } });

TAVRO_GALLERY({ "AddressesVC", [](GalleryContext& gallery) {
                   // The same screen and title as the empty entry below; the signed-in user alone
                   // decides which list appears.
                   gallery.signIn(1, false);
                   return new AddressesVC(QStringLiteral("saved_places"), AppColors::main());
               } });
TAVRO_GALLERY({ "AddressesVC_empty", [](GalleryContext& gallery) {
                   gallery.signIn(2, false);
                   return new AddressesVC(QStringLiteral("saved_places"), AppColors::main());
               } });
TAVRO_GALLERY({ "AddAddressVC_edit", [](GalleryContext& gallery) {
                   useMapServices(gallery);
                   // Passing a filled address opens the form for editing, while the entry below
                   // passes none and gets a new one. The coordinates are the same point that the
                   // picker entries start from.
                   AddressModel home;
                   home.id = 301;
                   home.title = QStringLiteral("Home");
                   home.address = QStringLiteral("Building 12, Olaya Street");
                   home.latitude = 24.695;
                   home.longitude = 46.685;
                   return new AddAddressVC(home);
               } });
TAVRO_GALLERY({ "AddAddressVC_new", [](GalleryContext& gallery) {
                   useMapServices(gallery);
                   return new AddAddressVC;
               } });
