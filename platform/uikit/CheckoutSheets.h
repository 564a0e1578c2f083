#pragma once

#include "platform/CheckoutScreens.h"
#include "platform/CheckoutSettings.h"
#include "platform/uikit/CardSheetVC.h"
#include "platform/uikit/CheckoutConfirmationVC.h"

#include <QPointer>

// The checkout's screens on this UI kit: the card sheet over the top-most screen of
// the key window, the confirmation pushed on the navigation controller given or
// presented over the top-most screen.
class CheckoutSheets : public CheckoutScreens {
public:
    void showCardSheet(CheckoutProvider* provider) override;
    void setSubmitting(bool submitting) override;
    void showChallenge(QObject* host, std::function<void(bool approve)> answer) override;
    void dismissAll(bool animated, std::function<void()> done) override;
    void openLink(const QString& link) override;

    CardSheetVC* sheet() const { return cardSheet; }
    CheckoutConfirmationVC* confirmation() const { return confirmationScreen; }

private:
    CheckoutSettings settings;
    QPointer<CardSheetVC> cardSheet;
    QPointer<CheckoutConfirmationVC> confirmationScreen;
    QPointer<QObject> confirmationHost;
};
