#pragma once

#include "app/core/PaymentWay.h"
#include "app/core/ScreenRef.h"

#include <QList>
#include <QObject>
#include <QPointer>

class ChargeTypesPresenterDelegate;

// The top-up methods: the metadata's payment ways in server order (disabled ones
// too), then the coupon (id 200) and the charging card (id 100); built once.
class ChargeTypesPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 copounId = 200;
    static constexpr qint64 chargingCardId = 100;

    // view is held weakly: a ChargeTypesPresenterDelegate.
    explicit ChargeTypesPresenter(QObject* view, QObject* parent = nullptr);

    QList<PaymentWay> paymentTypes;
    // A way with an identifier tops up through the gateway; otherwise id 200 is the
    // coupon and anything else the charging card.
    void selectPaymentType(int row);

private:
    ScreenRef<ChargeTypesPresenterDelegate> delegate;
};
