#include "prebook/PassengerOffersVC.h"

#include "ui/Localization.h"

PassengerOffersVC::PassengerOffersVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
    // A tab root is titled before its first selection loads it.
    setTitle(L(titleKey));
}
