#pragma once

#include "app/core/BaseNameModel.h"

#include <QList>
#include <QObject>
#include <QPointer>

// The withdrawal methods of the metadata, taken once at creation.
class WithdrawTypesPresenter : public QObject {
    Q_OBJECT
public:
    // delegate is held weakly: the list screen (a WithdrawTypesVC).
    explicit WithdrawTypesPresenter(QObject* delegate, QObject* parent = nullptr);

    QList<BaseNameModel> paymentTypes;
    // Id 1 is the bank transfer; any other id, or none, the phone-wallet payout.
    void openWithdrawType(int row);

private:
    QPointer<QObject> delegate;
};
