#pragma once

#include "app/core/ScreenRef.h"
#include "auth/core/ChangePasswordPresenterDelegate.h"

#include <QObject>

// Checks the three password fields and sends the change.
class ChangePasswordPresenter : public QObject {
    Q_OBJECT
public:
    explicit ChangePasswordPresenter(QObject* screen);

    void changePassword(
        const QString& newPassword, const QString& confirmPassword, const QString& oldPassword);

private:
    ScreenRef<ChangePasswordPresenterDelegate> delegate;
};
