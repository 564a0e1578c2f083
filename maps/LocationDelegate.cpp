#include "maps/LocationDelegate.h"

#include "app/Helper.h"
#include "platform/LocationManager.h"
#include "ui/Alerts.h"
#include "ui/Localization.h"

namespace {
void showWarning(ViewController* screen, const QString& messageKey)
{
    if (!screen)
        return;
    showAlert(screen, L(QStringLiteral("Warning")), L(messageKey), [](bool ok) {
        if (ok)
            Helper::openAppSettings();
    });
}
} // namespace

void LocationDelegate::locationManagerDidUpdateLocations(
    LocationManager*, const QList<Location>& locations)
{
    if (!locations.isEmpty() && locationCallback)
        locationCallback(locations.last());
}

void LocationDelegate::locationManagerDidFailWithError(LocationManager*, const QString& error)
{
    if (locationError)
        locationError(error);
}

void LocationDelegate::locationManagerDidChangeAuthorization(LocationManager* manager)
{
    if (authorizationChangeCallBack && manager)
        authorizationChangeCallBack(manager->authorizationStatus());
}

void LocationDelegate::showLocationServiceRequiredAlert(ViewController* screen)
{
    showWarning(screen, QStringLiteral("You must enable location service for this app."));
}

void LocationDelegate::showLocationTurnedOffAlert(ViewController* screen)
{
    showWarning(screen, QStringLiteral("Location is turned off."));
}
