/*
 * Turns sign-in, registration and verification requests into route objects. A static factory packs
 * its arguments into Parameters and calls the private constructor, which picks the table row by
 * the enumerator's position. The base class receives that row and the parameters, while headers()
 * names the headers separately.
 */
#include "net/AuthenticationRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "verifyOtpAndResetPassword", nullptr, POST },
    { "forgetPassword", nullptr, GET },
    { "register", "Users/Register", POST },
    { "verify", "Users/Verify", GET },
    { "ResendPhoneVerification", nullptr, GET },
    { "Login", "Users/Login", GET },
};
} // namespace

// The row is picked with the parameter, because the base class is built before the member of the
// same name is set. Case::verify is 3, so it takes the fourth row, "Users/Verify" with GET.
AuthenticationRoutes::AuthenticationRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList AuthenticationRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build({ contentType, requestKey });
}

AuthenticationRoutes AuthenticationRoutes::verifyOtpAndResetPassword(const Parameters& params)
{
    // The parameters are passed on unchanged, so the caller supplies every key.
    return AuthenticationRoutes(Case::verifyOtpAndResetPassword, params);
}

AuthenticationRoutes AuthenticationRoutes::forgetPassword(const QString& phoneNumber)
{
    return AuthenticationRoutes(
        Case::forgetPassword, Parameters { { QStringLiteral("PhoneNumber"), phoneNumber } });
}

AuthenticationRoutes AuthenticationRoutes::register_(const Parameters& params)
{
    return AuthenticationRoutes(Case::register_, params);
}

AuthenticationRoutes AuthenticationRoutes::verify(const QString& phoneNumber, const QString& code)
{
    return AuthenticationRoutes(Case::verify,
        Parameters {
            { QStringLiteral("PhoneNumber"), phoneNumber }, { QStringLiteral("Vcode"), code } });
}

AuthenticationRoutes AuthenticationRoutes::ResendPhoneVerification(
    const Parameters& params, bool isWhatsApp)
{
    Parameters p = params;
    // Works on a copy, where insert replaces a SendVcodeByWhatsapp the caller may have set, so
    // isWhatsApp decides.
    p.insert(QStringLiteral("SendVcodeByWhatsapp"), isWhatsApp);
    return AuthenticationRoutes(Case::ResendPhoneVerification, p);
}

AuthenticationRoutes AuthenticationRoutes::Login(
    const QString& phoneNumber, const QString& password)
{
    return AuthenticationRoutes(Case::Login,
        Parameters { { QStringLiteral("PhoneNumber"), phoneNumber },
            { QStringLiteral("Password"), password } });
}
