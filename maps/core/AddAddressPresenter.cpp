#include "maps/core/AddAddressPresenter.h"

#include "app/core/LoaderErrorDelegate.h"
#include "net/AddressEndPoints.h"
#include "net/ReplyHandling.h"
#include "platform/Dispatch.h"

AddAddressPresenter::AddAddressPresenter(
    QObject* view, const std::optional<AddressModel>& address, QObject* parent)
    : QObject(parent)
    , delegate(view)
    , address(address.value_or(AddressModel()))
{
}

AddAddressPresenterDelegate* AddAddressPresenter::view() const
{
    return delegate.get();
}

void AddAddressPresenter::saveOnBackgroundQueue(const Parameters& body)
{
    QPointer<AddAddressPresenter> self(this);
    Dispatch::main(
        [self, body] {
            if (self)
                self->saveAddress(body);
        },
        this);
}

void AddAddressPresenter::saveAddress(const Parameters& body)
{
    delegate.feedback().showLoader();
    requestModel<AddressModel>(
        AddressEndPoints::addOrUpdateUserAddress(body), this,
        [this](const AnyModel& reply) {
            delegate.feedback().dismissLoader();
            if (reply.as<AddressModel>())
                if (AddAddressPresenterDelegate* v = view())
                    v->addressSaved();
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            if (AddAddressPresenterDelegate* v = view())
                v->showApiError(error);
        });
}
