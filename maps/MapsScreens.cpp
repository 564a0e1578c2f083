#include "maps/MapsScreens.h"

#include "app/Screens.h"
#include "maps/AddressesVC.h"
#include "maps/ChooseLocationPopup.h"

void MapsScreens::install()
{
    Screens::maps.addresses
        = [](const QString& title, const QColor& colour) { return new AddressesVC(title, colour); };
    Screens::maps.chooseLocationPopup = [](LocationType type, QObject* delegate) {
        auto* popup = new ChooseLocationPopup(type);
        popup->delegate = delegate;
        return popup;
    };
}
