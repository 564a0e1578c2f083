#pragma once

#include <QList>
#include <QString>

// How a trip is paid. Code that sends the choice to the server converts it itself.
enum class TripPaymentTypes { cash, wallet };

namespace TripPaymentTypesInfo {
inline QList<TripPaymentTypes> allCases()
{
    return { TripPaymentTypes::cash, TripPaymentTypes::wallet };
}
// The localization key of the case's title.
inline QString titleKey(TripPaymentTypes type)
{
    return type == TripPaymentTypes::cash ? QStringLiteral("trip_cash_payment")
                                          : QStringLiteral("trip_wallet_title");
}
inline QString imageName(TripPaymentTypes type)
{
    return type == TripPaymentTypes::cash ? QStringLiteral("cash")
                                          : QStringLiteral("wallet_payment");
}
} // namespace TripPaymentTypesInfo
