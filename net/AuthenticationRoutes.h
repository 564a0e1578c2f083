/*
 * Pairs each authentication case with its parameters through static factories, since the
 * constructor is private.
 */
#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// Sign-in, registration, phone verification and password reset. These
// routes never carry the bearer header.
class AuthenticationRoutes final : public RouteCase {
public:
    // An enumerator's position selects a row in the table of the .cpp, so a new case goes in at
    // the same place in both.
    enum class Case {
        verifyOtpAndResetPassword,
        forgetPassword,
        // The underscore is needed because register is a C++ keyword; the table row's text is
        // plain "register".
        register_,
        verify,
        ResendPhoneVerification,
        Login
    };

    static AuthenticationRoutes verifyOtpAndResetPassword(const Parameters& params);
    static AuthenticationRoutes forgetPassword(const QString& phoneNumber);
    static AuthenticationRoutes register_(const Parameters& params);
    static AuthenticationRoutes verify(const QString& phoneNumber, const QString& code);
    static AuthenticationRoutes ResendPhoneVerification(const Parameters& params, bool isWhatsApp);
    static AuthenticationRoutes Login(const QString& phoneNumber, const QString& password);

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    AuthenticationRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
