#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The 3-D Secure settings of a checkout.
struct ThreeDSConfig {
    QString appBundleIdentifier;
    QString requestorAppURL;
};

// Options of one brand's web widget: its configuration and script functions.
struct BrandWidgetOptions {
    QHash<QString, QStringList> configuration;
    QHash<QString, QString> functions;
    // Nothing for an empty configuration.
    static std::optional<BrandWidgetOptions> create(
        const QHash<QString, QStringList>& configuration, const QHash<QString, QString>& functions);
};

// How the gateway's card sheet is set up for one checkout.
struct CheckoutSettings {
    enum class StorePaymentDetails { never = 0, always = 1, prompt = 2 };

    StorePaymentDetails storePaymentDetails = StorePaymentDetails::never;
    bool displayTotalAmount = false;
    QStringList paymentBrands;
    QString shopperResultURL;
    std::optional<ThreeDSConfig> threeDSConfig;
    QHash<QString, BrandWidgetOptions> brandWidgetOptions;
    // The amount the sheet shows, in SAR.
    std::optional<double> totalAmount;

    // Colours as "#RRGGBB" or "#AARRGGBB".
    struct Theme {
        QString navigationBarBackgroundColor;
        QString navigationBarTintColor;
        QString navigationBarTextColor;
        QString navigationItemTextColor;
        QString cancelBarButtonText;
        QString confirmationButtonColor;
        QString accentColor;
        QString cellHighlightedBackgroundColor;
        QString sectionBackgroundColor;
    } theme;

    // The sheet's own words, in the app's language.
    struct Texts {
        QString title = QStringLiteral("Payment");
        // The total as the app writes amounts; empty: "50.00 SAR".
        QString totalAmount;
        QString total = QStringLiteral("Total");
        QString cardNumber = QStringLiteral("Card number");
        QString cardHolder = QStringLiteral("Card holder");
        QString cardExpiry = QStringLiteral("Expiry (MM/YY)");
        QString cardCvv = QStringLiteral("CVV");
        QString storeCard = QStringLiteral("Keep this card for next time");
        QString storedCards = QStringLiteral("Saved cards");
        QString newCard = QStringLiteral("Another card");
        QString pay = QStringLiteral("Pay");
        QString invalidCard = QStringLiteral("Check the card details.");
        QString confirmationTitle = QStringLiteral("Confirm the payment");
        QString confirmationMessage
            = QStringLiteral("Your card issuer asks you to confirm this payment.");
        QString approve = QStringLiteral("Approve");
        QString decline = QStringLiteral("Decline");
    } texts;
};
