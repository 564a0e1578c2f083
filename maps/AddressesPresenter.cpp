#include "maps/AddressesPresenter.h"

#include "app/core/LoaderErrorDelegate.h"
#include "maps/LocationTableViewCell.h"
#include "net/AddressEndPoints.h"
#include "net/ReplyHandling.h"
#include "platform/Dispatch.h"

#include <QLabel>

AddressesPresenter::AddressesPresenter(QObject* view, QObject* parent)
    : QObject(parent)
    , delegate(view)
{
}

AddressesPresenterDelegate* AddressesPresenter::view() const
{
    return delegate.get();
}

void AddressesPresenter::showLoader() const
{
    delegate.feedback().showLoader();
}

void AddressesPresenter::dismissLoader() const
{
    delegate.feedback().dismissLoader();
}

void AddressesPresenter::setAddresses(const QList<AddressModel>& addresses)
{
    list = addresses;
    Q_EMIT addressesChanged();
}

void AddressesPresenter::requestOnBackgroundQueue(int page)
{
    QPointer<AddressesPresenter> self(this);
    Dispatch::main(
        [self, page] {
            if (self)
                self->requestAddresses(page);
        },
        this);
}

void AddressesPresenter::requestAddresses(int page)
{
    showLoader();
    requestModel<QList<AddressModel>>(
        AddressEndPoints::getUserAddresses(), this,
        [this, page](const AnyModel& reply) {
            dismissLoader();
            const std::optional<QList<AddressModel>> loaded = reply.as<QList<AddressModel>>();
            if (!loaded)
                return;
            if (page == 0)
                list = *loaded;
            else
                list.append(*loaded);
            Q_EMIT addressesChanged();
            this->page = page + 1;
            if (AddressesPresenterDelegate* v = view())
                v->didLoadAddresses(int(list.size()));
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            if (AddressesPresenterDelegate* v = view())
                v->showApiError(error);
        });
}

void AddressesPresenter::deleteAddress(qint64 addressId, int index)
{
    Q_UNUSED(index);
    showLoader();
    requestModel<AddressModel>(
        AddressEndPoints::deleteUserAddress(addressId), this,
        [this, addressId](const AnyModel& reply) {
            dismissLoader();
            if (!reply.as<AddressModel>())
                return;
            // The list may have changed while the request ran: the row to remove is
            // the one with the id that was sent, wherever it is now.
            for (int i = 0; i < list.size(); ++i) {
                if (list[i].id == addressId) {
                    list.removeAt(i);
                    Q_EMIT addressesChanged();
                    if (AddressesPresenterDelegate* v = view())
                        v->didDeleteAddress(i);
                    return;
                }
            }
        },
        [this](const CustomAPIError& error) {
            dismissLoader();
            if (AddressesPresenterDelegate* v = view())
                v->showApiError(error);
        });
}

void AddressesPresenter::configureCell(LocationTableViewCell* cell, int index) const
{
    if (!cell || index < 0 || index >= list.size())
        return;
    const AddressModel& address = list[index];
    cell->addressTitleLabel()->setText(address.title.value_or(QString()));
    cell->addressCaptionLabel()->setText(
        address.address ? *address.address : address.description.value_or(QString()));
}
