#pragma once

#include "app/core/BaseNameModel.h"
#include "app/core/ScreenRef.h"

#include <QList>
#include <QObject>

class WithdrawTypesVC;

// The withdrawal methods of the metadata, taken once at creation.
class WithdrawTypesPresenter : public QObject {
    Q_OBJECT
public:
    // The list screen, held weakly.
    explicit WithdrawTypesPresenter(QObject* screen, QObject* parent = nullptr);

    QList<BaseNameModel> paymentTypes;
    // Id 1 is the bank transfer; any other id, or none, the phone-wallet payout.
    void openWithdrawType(int row);

private:
    ScreenRef<WithdrawTypesVC> delegate;
};
