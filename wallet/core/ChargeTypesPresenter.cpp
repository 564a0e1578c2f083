/*
 * Lists the ways to top up and maps a chosen row to the charge type the screen should open. The
 * two local rows are added after the server's, and selection tells the rows apart by their
 * content, not their position.
 */
#include "wallet/core/ChargeTypesPresenter.h"

#include "app/core/AppConstants.h"
#include "app/core/Localization.h"
#include "wallet/core/ChargeTypesPresenterDelegate.h"

namespace {

// Leaves paymentIdentifier unset, which keeps these rows out of the gateway branch in
// selectPaymentType.
PaymentWay localRow(qint64 id, const QString& nameKey)
{
    PaymentWay way;
    way.id = id;
    way.name = L(nameKey);
    way.image = QStringLiteral("Copoun");
    return way;
}

} // namespace

ChargeTypesPresenter::ChargeTypesPresenter(QObject* view, QObject* parent)
    : QObject(parent)
    , delegate(view)
{
    const auto& meta = AppConstants::shared().appMetaData;
    if (meta && meta->paymentWays)
        paymentTypes = *meta->paymentWays;
    // Added even without metadata, so the list has at least these two rows.
    paymentTypes.append(localRow(copounId, QStringLiteral("charge_copoun")));
    paymentTypes.append(localRow(chargingCardId, QStringLiteral("charge_card")));
}

void ChargeTypesPresenter::selectPaymentType(int row)
{
    auto* view = delegate.get();
    if (!view || row < 0 || row >= paymentTypes.size())
        return;
    const PaymentWay& way = paymentTypes.at(row);
    // The identifier is tested before the id, so a server way that has one and happens to use id
    // 200 still opens the gateway.
    if (way.paymentIdentifier)
        view->openCharge(ChargeTypeEnum::credit(way));
    else if (way.id == copounId)
        view->openCharge(ChargeTypeEnum::copoun());
    else
        view->openCharge(ChargeTypeEnum::chargingCard());
}
