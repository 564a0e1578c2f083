/*
 * Declares the sign-in logic behind a login screen: typed or saved credentials go in, and the
 * answer is handled as either a user or an API error. The screen is reached through a ScreenRef to
 * an interface, so no concrete screen class is named here.
 */
#pragma once

#include "app/core/ScreenRef.h"
#include "auth/LoginVCPresenterDelegate.h"
#include "auth/core/UserModel.h"
#include "net/CustomAPIError.h"

#include <QObject>
#include <optional>

class AnyModel;

// Checks the login form, asks the server for the user and signs the user in.
class LoginPresenter : public QObject {
    Q_OBJECT
public:
    // screen answers LoginVCPresenterDelegate; it is held weakly.
    explicit LoginPresenter(QObject* screen);

    void login(const QString& regionCode, const std::optional<QString>& phoneKey,
        const std::optional<QString>& phoneText, const std::optional<QString>& passwordText);
    void loginWithSavedCredentials(
        const std::optional<QString>& userName, const std::optional<QString>& password);

    void handleLoginResponse(const std::optional<UserModel>& user, const QString& nationalNumber,
        const QString& password);
    // The number and the phone key come in as arguments because the presenter keeps no form state
    // of its own.
    void handleLoginError(const CustomAPIError& error, const QString& nationalNumber,
        const std::optional<QString>& phoneKey);

private:
    void send(const QString& nationalNumber, const QString& password,
        const std::optional<QString>& phoneKey);
    void showError(const QString& message) const;

    ScreenRef<LoginVCPresenterDelegate> delegate;
};
