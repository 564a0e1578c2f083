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
    auto* loader = dynamic_cast<LoaderErrorDelegate*>(delegate.object());
    if (loader)
        loader->showLoader();
    requestModel<AddressModel>(
        AddressEndPoints::addOrUpdateUserAddress(body), this,
        [this](const AnyModel& reply) {
            if (auto* l = dynamic_cast<LoaderErrorDelegate*>(delegate.object()))
                l->dismissLoader();
            if (reply.as<AddressModel>())
                if (AddAddressPresenterDelegate* v = view())
                    v->addressSaved();
        },
        [this](const CustomAPIError& error) {
            if (auto* l = dynamic_cast<LoaderErrorDelegate*>(delegate.object()))
                l->dismissLoader();
            if (AddAddressPresenterDelegate* v = view())
                v->showApiError(error);
        });
}
