#pragma once

#include <QString>
#include <QStringList>

// App-wide values of the gateway checkout, each worked out once on first use.
class GatewayConfig {
public:
    // The configuration's bundle identifier, else "com.kestrun.Tavro".
    static QString bundleIdentifier();
    // The brands a checkout offers: the payment identifiers of the metadata's ways in
    // server order, else the five fallback brands. A payment-way change replaces it.
    static QStringList& paymentBrands();
    // Forgets both, so that the next use works them out again (a new session).
    static void reset();
};
