#pragma once

#include "platform/PriceModel.h"

#include <QList>
#include <QString>

// The captain's own offer as the presenter fills it.
class DriverPrebookingOfferView {
public:
    virtual ~DriverPrebookingOfferView() = default;
    virtual void setMyOfferViewHidden(bool hidden) = 0;
    virtual void setDeleteOfferButtonHidden(bool hidden) = 0;
    virtual void setOfferStatus(const QString& status) = 0;
    virtual void setOfferPriceRows(const QList<PriceModel>& rows) = 0;
};
