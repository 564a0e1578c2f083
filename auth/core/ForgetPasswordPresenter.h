#pragma once

#include "app/core/ScreenRef.h"
#include "auth/core/ForgetPasswordPresenterDelegate.h"

#include <QObject>
#include <optional>

// Asks the server to send a password-reset code to a phone.
class ForgetPasswordPresenter : public QObject {
    Q_OBJECT
public:
    explicit ForgetPasswordPresenter(QObject* screen);

    void sendResetCode(const QString& regionCode, const std::optional<QString>& phoneText);

private:
    ScreenRef<ForgetPasswordPresenterDelegate> delegate;
};
