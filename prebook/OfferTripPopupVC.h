#pragma once

#include "app/BasePopupWithoutDismissVC.h"

#include "prebook/core/OfferTripCodableModel.h"
#include "prebook/core/OfferTripPopupVCDelegate.h"
#include <QList>

// The captain's incoming instant-offer popup.
class OfferTripPopupVC : public BasePopupWithoutDismissVC {
    Q_OBJECT
public:
    explicit OfferTripPopupVC(const QList<OfferTripCodableModel>& offers);

    const QList<OfferTripCodableModel>& offers() const { return current; }
    void update(const QList<OfferTripCodableModel>& offers);
    QPointer<QObject> delegate;
    OfferTripPopupVCDelegate* offerDelegate() const
    {
        return dynamic_cast<OfferTripPopupVCDelegate*>(delegate.data());
    }

private:
    QList<OfferTripCodableModel> current;
};
