#include "net/UserRoutes.h"

#include "net/RouteHeaders.h"

namespace {
using enum HTTPMethod;

// In the order of Case.
const RouteCaseInfo cases[] = {
    { "editPreferences", "EditPreferences", POST },
    { "contactUs", "ContactUs", POST },
    { "getAllRates", nullptr, GET },
    { "updateProfile", nullptr, POST },
    { "changeUserPhoto", nullptr, POST },
    { "verifyEmail", "VerifyEmail", GET },
    { "requestUserPhoneVerification", "RequestUserPhoneVerification", GET },
    { "verify", "Users/Verify", GET },
    { "changePassword", nullptr, POST },
    { "GetAllNotification", nullptr, GET },
    { "VerifyDeeplinkCode", nullptr, GET },
    { "addDeviceToken", "users/AddToken", POST },
    { "getUserByPhone", "GetUserByPhone", GET },
    { "GetUserProfile", "Users/GetUserProfile", GET },
    { "DeleteAccount", nullptr, GET },
    { "Logout", nullptr, GET },
    { "getRateSummary", nullptr, GET },
    { "RequestEmailVerification", nullptr, GET },
    { "uploadIdentityImage", nullptr, POST },
};
} // namespace

UserRoutes::UserRoutes(Case which, std::optional<Parameters> params)
    : RouteCase(cases[static_cast<int>(which)], std::move(params))
    , which(which)
{
}

HeaderList UserRoutes::headers() const
{
    using enum RouteHeaders::Name;
    return RouteHeaders::build(
        { contentType, requestKey, authorization }, which == Case::uploadIdentityImage);
}

UserRoutes UserRoutes::editPreferences(const Parameters& params)
{
    return UserRoutes(Case::editPreferences, params);
}

UserRoutes UserRoutes::contactUs(const Parameters& params)
{
    return UserRoutes(Case::contactUs, params);
}

UserRoutes UserRoutes::getAllRates(qint64 page)
{
    return UserRoutes(Case::getAllRates, Parameters { { QStringLiteral("Page"), page } });
}

UserRoutes UserRoutes::updateProfile(const Parameters& params)
{
    return UserRoutes(Case::updateProfile, params);
}

UserRoutes UserRoutes::changeUserPhoto(const Parameters& params)
{
    return UserRoutes(Case::changeUserPhoto, params);
}

UserRoutes UserRoutes::verifyEmail(const QString& code)
{
    return UserRoutes(Case::verifyEmail, Parameters { { QStringLiteral("vcode"), code } });
}

UserRoutes UserRoutes::requestUserPhoneVerification(const QString& phone, bool isWhatsApp)
{
    return UserRoutes(Case::requestUserPhoneVerification,
        Parameters { { QStringLiteral("phone"), phone },
            { QStringLiteral("SendVcodeByWhatsapp"), isWhatsApp } });
}

UserRoutes UserRoutes::verify(const QString& phoneNumber, const QString& code)
{
    return UserRoutes(Case::verify,
        Parameters {
            { QStringLiteral("PhoneNumber"), phoneNumber }, { QStringLiteral("Vcode"), code } });
}

UserRoutes UserRoutes::changePassword(const Parameters& params)
{
    return UserRoutes(Case::changePassword, params);
}

UserRoutes UserRoutes::GetAllNotification(qint64 page)
{
    return UserRoutes(Case::GetAllNotification, Parameters { { QStringLiteral("Page"), page } });
}

UserRoutes UserRoutes::VerifyDeeplinkCode(const Parameters& params)
{
    return UserRoutes(Case::VerifyDeeplinkCode, params);
}

UserRoutes UserRoutes::addDeviceToken(const Parameters& params)
{
    return UserRoutes(Case::addDeviceToken, params);
}

UserRoutes UserRoutes::getUserByPhone(const QString& phoneWithoutKey)
{
    return UserRoutes(
        Case::getUserByPhone, Parameters { { QStringLiteral("PhoneNumber"), phoneWithoutKey } });
}

UserRoutes UserRoutes::GetUserProfile()
{
    return UserRoutes(Case::GetUserProfile);
}

UserRoutes UserRoutes::DeleteAccount()
{
    return UserRoutes(Case::DeleteAccount);
}

UserRoutes UserRoutes::Logout()
{
    return UserRoutes(Case::Logout);
}

UserRoutes UserRoutes::getRateSummary()
{
    return UserRoutes(Case::getRateSummary);
}

UserRoutes UserRoutes::RequestEmailVerification()
{
    return UserRoutes(Case::RequestEmailVerification);
}

UserRoutes UserRoutes::uploadIdentityImage()
{
    return UserRoutes(Case::uploadIdentityImage);
}
