/*
 * Drives the verification of e-mail, phone and identity from the list. For the first two, a tap
 * requests a code, a successful reply makes the screen ask for it, and the entered code comes back
 * through sendVerification(), which stores the returned user and refreshes the rows. Identity
 * needs no code and leads to a toast or the upload screen. The reply callbacks look the screen up
 * again, since it may have gone while the request ran.
 */
#include "auth/VerifyUserPresenter.h"

#include "auth/core/AppUser.h"
#include "auth/core/VerificationResponseModel.h"
#include "net/AuthenticationRoutes.h"
#include "net/ReplyHandling.h"
#include "net/UserRoutes.h"
#include "platform/Dispatch.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

VerifyUserPresenter::VerifyUserPresenter(QObject* screen)
    : QObject(screen)
    , delegate(screen)
{
}

void VerifyUserPresenter::failed(const QString& message)
{
    // The shared error path of the three requests: the loader goes first, so the message does not
    // appear with it still up.
    delegate.feedback().dismissLoader();
    delegate.feedback().showErrorWithMessage(message);
}

void VerifyUserPresenter::didSelectItem(int index)
{
    // The index is a position in items, and at() requires a valid one, so anything outside is
    // dropped here.
    if (index < 0 || index >= items.size())
        return;
    switch (items.at(index)) {
    case VerifyUserItemType::email:
        delegate.feedback().showLoader();
        requestModel<bool>(
            UserRoutes::RequestEmailVerification(), this,
            [this](const AnyModel&) {
                if (VerifyUserView* screen = delegate.get()) {
                    delegate.feedback().dismissLoader();
                    // The popup opens only after the server accepted the request, so no code is
                    // asked for when sending failed.
                    screen->presentCodePopup(VerifyUserItemType::email);
                }
            },
            [this](const CustomAPIError& error) { failed(error.message()); });
        break;
    case VerifyUserItemType::phone:
        // A tap on the row starts with SMS; another method reaches sendPhoneCode() through the
        // screen's method selection.
        sendPhoneCode(VerificationMethodType::sms);
        break;
    case VerifyUserItemType::identity:
        // True once identity photos are on record, so the user is told about the review instead of
        // being sent to upload again.
        if (AppUser::shared().identityStatus()) {
            // The lambda captures nothing, so it can run later without depending on this
            // presenter.
            Dispatch::main([] {
                showToast(ToastTheme::info, QString(),
                    L(QStringLiteral("upload_identity_in_review_desc")), ToastPosition::top);
            });
        } else if (VerifyUserView* screen = delegate.get()) {
            screen->openUploadIdentity();
        }
        break;
    }
}

void VerifyUserPresenter::sendPhoneCode(VerificationMethodType method)
{
    // A reference to the held record, not a copy. It is read only while the route is built, never
    // in the callbacks.
    const std::optional<UserModel>& user = AppUser::shared().userData();
    if (!user || !user->phoneNumber)
        return;
    delegate.feedback().showLoader();
    // The reply's code is only accepted, never kept or shown.
    requestModel<VerificationResponseModel>(
        AuthenticationRoutes::ResendPhoneVerification(
            { { QStringLiteral("phone"), *user->phoneNumber } },
            method == VerificationMethodType::whatsApp),
        this,
        [this](const AnyModel&) {
            if (VerifyUserView* screen = delegate.get()) {
                delegate.feedback().dismissLoader();
                screen->presentCodePopup(VerifyUserItemType::phone);
            }
        },
        [this](const CustomAPIError& error) { failed(error.message()); });
}

void VerifyUserPresenter::sendVerification(const UserRoutes& route)
{
    delegate.feedback().showLoader();
    requestModel<UserModel>(
        route, this,
        [this](const AnyModel& model) {
            // Fetched once for the whole callback. Without a screen the user is still stored; only
            // the loader and the rows are skipped.
            VerifyUserView* screen = delegate.get();
            if (screen)
                delegate.feedback().dismissLoader();
            const std::optional<UserModel> user = model.as<UserModel>();
            if (!user)
                return;
            // Must precede reloadRows(), because the rows are filled from the current user and
            // would otherwise show the old state.
            AppUser::shared().setUserData(user);
            // The rows show the new state at once, not on the next visit.
            if (screen)
                screen->reloadRows();
        },
        [this](const CustomAPIError& error) { failed(error.message()); });
}
