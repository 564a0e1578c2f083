/*
 * Prepares what the gateway's card sheet needs and shows a payment failure as an alert.
 * checkoutSettings() builds a fresh object on each call from fixed colours, the brands, the return
 * addresses and texts translated at that moment, so a change of language shows in the next
 * settings built.
 */
#include "wallet/PaymentUtils.h"

#include "ui/Alerts.h"
#include "ui/Localization.h"
#include "wallet/core/GatewayConfig.h"

CheckoutSettings PaymentUtils::checkoutSettings(const std::optional<QString>& brand)
{
    CheckoutSettings settings;
    settings.storePaymentDetails = CheckoutSettings::StorePaymentDetails::prompt;
    settings.displayTotalAmount = true;
    settings.theme.navigationBarTintColor = QStringLiteral("#FFFFFF");
    // A given brand becomes a list of one. Without it the shared list is used, which
    // PaymentTypesVC::next() overwrites with the way picked there.
    settings.paymentBrands = brand ? QStringList { *brand } : GatewayConfig::paymentBrands();
    settings.shopperResultURL = shopperResultURL;
    const QString main = QStringLiteral("#3DA0D8");
    settings.theme.navigationBarBackgroundColor = main;
    settings.theme.cancelBarButtonText = L(QStringLiteral("cancel"));
    settings.theme.navigationBarTextColor = QStringLiteral("#FFFFFF");
    settings.theme.navigationItemTextColor = QStringLiteral("#FFFFFF");
    settings.theme.confirmationButtonColor = main;
    settings.theme.accentColor = QStringLiteral("#222D61");
    settings.theme.cellHighlightedBackgroundColor = main;
    // The first two hex digits are the alpha value: 0D is 13 of 255, about 5 percent.
    settings.theme.sectionBackgroundColor = QStringLiteral("#0D3DA0D8"); // main at 5 %
    settings.threeDSConfig = ThreeDSConfig { GatewayConfig::bundleIdentifier(), requestorAppURL };
    // The option values are JavaScript source, so the brand name keeps its own single quotes
    // inside the C++ string. The onReady function hides the brand group and submits the brand's
    // form after 1500 milliseconds, without a tap by the user.
    const std::optional<BrandWidgetOptions> afterpay = BrandWidgetOptions::create(
        { { QStringLiteral("inlineFlow"), { QStringLiteral("'AFTERPAY_PACIFIC'") } } },
        { { QStringLiteral("onReady"),
            QStringLiteral("function() { $('.wpwl-group-brand').hide(); setTimeout(function() {"
                           " $('.wpwl-container-virtualAccount-AFTERPAY_PACIFIC form').submit();"
                           " }, 1500); }") } });
    // create() can come back empty. The settings then carry no entry for this brand, and the rest
    // of them stays usable.
    if (afterpay)
        settings.brandWidgetOptions.insert(QStringLiteral("AFTERPAY_PACIFIC"), *afterpay);
    else
        settings.brandWidgetOptions.remove(QStringLiteral("AFTERPAY_PACIFIC"));
    // A reference, so the assignments below go into the settings that are returned and not into a
    // copy.
    CheckoutSettings::Texts& texts = settings.texts;
    texts.title = L(QStringLiteral("card_sheet_title"));
    texts.total = L(QStringLiteral("card_sheet_total"));
    texts.cardNumber = L(QStringLiteral("card_number"));
    texts.cardHolder = L(QStringLiteral("card_holder"));
    texts.cardExpiry = L(QStringLiteral("card_expiry"));
    texts.cardCvv = L(QStringLiteral("card_cvv"));
    texts.storeCard = L(QStringLiteral("card_store_prompt"));
    texts.storedCards = L(QStringLiteral("card_saved_cards"));
    texts.newCard = L(QStringLiteral("card_new"));
    texts.pay = L(QStringLiteral("card_pay"));
    texts.invalidCard = L(QStringLiteral("card_invalid"));
    texts.confirmationTitle = L(QStringLiteral("card_confirmation_title"));
    texts.confirmationMessage = L(QStringLiteral("card_confirmation_message"));
    texts.approve = L(QStringLiteral("card_approve"));
    texts.decline = L(QStringLiteral("card_decline"));
    return settings;
}

// Does nothing without a screen to show the alert on. If there is no message, the alert still
// appears, with an empty text.
void PaymentUtils::showResult(ViewController* on, const std::optional<QString>& message)
{
    if (on)
        showAlert(on, QStringLiteral("Failure"), message.value_or(QString()));
}
