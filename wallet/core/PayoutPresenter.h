#pragma once

#include "app/core/ScreenRef.h"
#include <QObject>
#include <QPointer>
#include <optional>

class PayoutPresenterDelegate;

// The phone-wallet payout: the balance, the checks, the payout request.
class PayoutPresenter : public QObject {
    Q_OBJECT
public:
    // delegate is held weakly: the payout screen, a PayoutPresenterDelegate.
    explicit PayoutPresenter(QObject* delegate, QObject* parent = nullptr);

    double balance = 0;

    void getBalance();
    void validateAndSend(const QString& regionCode, const QString& phone, const QString& amount);
    void requestPayout(qint64 amount, const QString& phoneNumber);

    // The number in E.164 form when it is a valid number of the region.
    static std::optional<QString> e164(const QString& regionCode, const QString& phone);
    // A whole number (optional sign, digits only) of at least 1.
    static std::optional<qint64> wholeAmount(const QString& text);

private:
    PayoutPresenterDelegate* screen() const;
    ScreenRef<PayoutPresenterDelegate> delegate;
};
