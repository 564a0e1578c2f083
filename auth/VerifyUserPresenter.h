#pragma once

#include "app/core/ScreenRef.h"
#include "auth/VerifyUserView.h"
#include "auth/core/VerificationMethodType.h"
#include "auth/core/VerifyUserItemType.h"

#include <QList>
#include <QObject>

class UserRoutes;

// The verification list's requests: code requests for the e-mail and the phone, the
// code checks, and the identity row's routing.
class VerifyUserPresenter : public QObject {
    Q_OBJECT
public:
    explicit VerifyUserPresenter(QObject* screen);

    const QList<VerifyUserItemType> items = VerifyUserItem::allCases();

    void didSelectItem(int index);
    // Nothing without a current user with a phone number.
    void sendPhoneCode(VerificationMethodType method);
    void sendVerification(const UserRoutes& route);

private:
    void failed(const QString& message);
    ScreenRef<VerifyUserView> delegate;
};
