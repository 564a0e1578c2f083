#include "maps/MapsScreens.h"

#include "app/Screens.h"
#include "maps/AddTripMapViewController.h"
#include "maps/AddressesVC.h"
#include "maps/ChooseLocationPopup.h"
#include "maps/core/GPXParserDelegate.h"
#include "platform/DeviceLocationBackend.h"

void MapsScreens::install()
{
    // The desktop's location replay reads its GPX tracks with the app's own reader.
    DeviceLocationBackend::setTrackReader(
        [](const QByteArray& gpx) { return GPXParserDelegate::parse(gpx); });
    Screens::maps.addresses
        = [](const QString& title, const QColor& colour) { return new AddressesVC(title, colour); };
    Screens::maps.chooseLocationPopup = [](LocationType type, QObject* delegate) {
        auto* popup = new ChooseLocationPopup(type);
        popup->delegate = delegate;
        return popup;
    };
    Screens::maps.mapLocationPicker = [](const std::optional<Location>& placeMark,
                                          LocationType type, bool detecting, QObject* delegate) {
        auto* picker = new AddTripMapViewController(QColor(QStringLiteral("#3DA0D8")));
        picker->delegate = delegate;
        picker->placeMark = placeMark;
        picker->locationType = type;
        picker->isDetectingCurrentLocation = detecting;
        return picker;
    };
}
