#pragma once

#include "app/core/AnyPickerItem.h"
#include "app/core/ScreenRef.h"
#include "wallet/core/BankModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class WithdrawMoneyPresenterDelegate;

// The bank withdrawal: the bank list with its default, the saved IBAN, the checks and
// the request.
class WithdrawMoneyPresenter : public QObject {
    Q_OBJECT
public:
    // delegate is held weakly: the screen, a WithdrawMoneyPresenterDelegate.
    explicit WithdrawMoneyPresenter(QObject* delegate, QObject* parent = nullptr);

    QList<BankModel> banks;
    std::optional<AnyPickerItem> bank() const { return chosen; }
    // Shows the item's name (empty for none) in the bank field.
    void setBank(const std::optional<AnyPickerItem>& item);
    std::optional<QString> ibanNumber;

    void loadData();
    void getBanks();
    void selectDefaultBank();
    // The amount and the IBAN as typed; the first failing check is shown in an alert.
    void withdraw(const QString& amount, const QString& iban);
    // The alert text of the first failing check; nothing when all pass.
    std::optional<QString> check(const QString& amount, const QString& iban) const;

private:
    WithdrawMoneyPresenterDelegate* screen() const;
    void sendWithdrawalRequest(const QJsonObject& parameters, qint64 bankId);
    ScreenRef<WithdrawMoneyPresenterDelegate> delegate;
    std::optional<AnyPickerItem> chosen;
};
