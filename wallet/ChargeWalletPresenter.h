#pragma once

#include "app/core/PaymentWay.h"
#include "app/core/ScreenRef.h"
#include "wallet/core/ChargeTypeEnum.h"

#include <QObject>
#include <optional>

class ChargeWalletPresenterDelegate;
class WalletRoutes;

// One top-up: a gateway amount checked and handed to the checkout, or a coupon code
// or charging-card number sent to the server as typed.
class ChargeWalletPresenter : public QObject {
    Q_OBJECT
public:
    explicit ChargeWalletPresenter(const ChargeTypeEnum& type, QObject* parent = nullptr);

    const ChargeTypeEnum type;
    // The screen, held weakly.
    void setDelegate(QObject* screen);

    void startCharge(const std::optional<QString>& text, const PaymentWay& paymentWay);
    void chargeByCoupon(const std::optional<QString>& text);
    void chargeByCard(const std::optional<QString>& text);

    // The whole text as a number in the C locale ("." for decimals, no spaces or
    // separators); nothing when it is not one.
    static std::optional<double> parseAmount(const QString& text);

private:
    // A coupon or card charge: the loader, then the reason of the transaction or the error.
    void sendCharge(const WalletRoutes& route);
    ChargeWalletPresenterDelegate* view() const;
    bool checkRequired(const std::optional<QString>& text);

    ScreenRef<ChargeWalletPresenterDelegate> delegate;
};
