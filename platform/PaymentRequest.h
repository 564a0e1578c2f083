#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One line of a pay-sheet request; the last line is the total.
struct PaymentSummaryItem {
    QString label;
    double amount = 0;
};

// What the pay sheet is asked to charge, and by whom.
struct PaymentRequest {
    enum class MerchantCapability { threeDSecure, emv };

    QString merchantIdentifier;
    QStringList supportedNetworks;
    MerchantCapability merchantCapabilities = MerchantCapability::threeDSecure;
    QString countryCode;
    QString currencyCode;
    QList<PaymentSummaryItem> paymentSummaryItems;
};

// The pay sheet's authorized payment: an opaque token for the payment service.
struct PaymentToken {
    QByteArray paymentData;
};

enum class PaymentAuthorizationStatus { success, failure };
