#pragma once

#include "app/core/ScreenRef.h"
#include "auth/core/ResetPasswordPresenterDelegate.h"
#include "auth/core/VerifyOtpAndPasswordModel.h"

#include <QObject>
#include <optional>

// Checks the new password twice and sends it with the phone and the code.
class ResetPasswordPresenter : public QObject {
    Q_OBJECT
public:
    ResetPasswordPresenter(QObject* screen, VerifyOtpAndPasswordModel model);

    void resetPassword(
        const std::optional<QString>& newPassword, const std::optional<QString>& confirmPassword);
    const VerifyOtpAndPasswordModel& model() const { return record; }

private:
    ScreenRef<ResetPasswordPresenterDelegate> delegate;
    VerifyOtpAndPasswordModel record;
};
