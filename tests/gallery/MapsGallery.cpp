// The maps, places and location screens.
#include "tests/gallery/Gallery.h"

#include "devserver/DevServer.h"
#include "maps/AddTripMapViewController.h"
#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestEnvironment.h"

namespace {
// The outside-service stand-ins of the local server for the map screens.
void useMapServices(GalleryContext& gallery)
{
    AppConfig config = AppConfig::current();
    const QString services = gallery.server().origin() + QStringLiteral("/__services");
    config.set(AppConfig::mapboxKey, QStringLiteral("gallery-mapbox-key"));
    config.set(AppConfig::mapboxUrl, services + QStringLiteral("/mapbox"));
    config.set(AppConfig::directionsUrl, services + QStringLiteral("/directions"));
    config.set(AppConfig::geocodingUrl, services + QStringLiteral("/geocoding"));
    config.set(AppConfig::mapsKey, QStringLiteral("gallery-maps-key"));
    AppConfig::setCurrent(config);
}

// Lets the picker's camera reach its point and the address of that point arrive.
void settlePicker(QWidget* made, GalleryContext&)
{
    auto* picker = qobject_cast<AddTripMapViewController*>(made);
    auto* clock = dynamic_cast<ManualClock*>(&Clock::shared());
    if (!picker || !clock)
        return;
    clock->advance(AddTripMapViewController::cameraDelayMs);
    spin(50);
    clock->advance(AddTripMapViewController::addressDelayMs);
    waitFor([picker] { return !picker->isWaiting(); }, 3000);
}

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
