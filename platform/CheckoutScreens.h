#pragma once

#include <QString>
#include <functional>

class CheckoutProvider;
class QObject;

// The screens of a card checkout, drawn by the UI kit: the card sheet (which reports
// through CheckoutProvider::pay and CheckoutProvider::cancel) and the card issuer's
// confirmation.
class CheckoutScreens {
public:
    virtual ~CheckoutScreens() = default;
    virtual void showCardSheet(CheckoutProvider* provider) = 0;
    // While a payment is being sent the sheet takes no second one.
    virtual void setSubmitting(bool submitting) = 0;
    virtual void showChallenge(QObject* host, std::function<void(bool approve)> answer) = 0;
    // Closes every screen of the checkout; done runs afterwards, also when none was shown.
    virtual void dismissAll(bool animated, std::function<void()> done) = 0;
    // Hands the service's return link to the app, as the phone opens a link.
    virtual void openLink(const QString& link) = 0;
};
