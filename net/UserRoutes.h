#pragma once

#include "net/RouteCase.h"

#include <QMap>
#include <optional>

// The user's own record, profile, preferences, ratings, notifications, device
// token, deep-link codes, identity images, account deletion and logout.
class UserRoutes final : public RouteCase {
public:
    enum class Case {
        editPreferences,
        contactUs,
        getAllRates,
        updateProfile,
        changeUserPhoto,
        verifyEmail,
        requestUserPhoneVerification,
        verify,
        changePassword,
        GetAllNotification,
        VerifyDeeplinkCode,
        addDeviceToken,
        getUserByPhone,
        GetUserProfile,
        DeleteAccount,
        Logout,
        getRateSummary,
        RequestEmailVerification,
        uploadIdentityImage
    };

    static UserRoutes editPreferences(const Parameters& params);
    static UserRoutes contactUs(const Parameters& params);
    static UserRoutes getAllRates(qint64 page);
    static UserRoutes updateProfile(const Parameters& params);
    static UserRoutes changeUserPhoto(const Parameters& params);
    static UserRoutes verifyEmail(const QString& code);
    static UserRoutes requestUserPhoneVerification(const QString& phone, bool isWhatsApp);
    static UserRoutes verify(const QString& phoneNumber, const QString& code);
    static UserRoutes changePassword(const Parameters& params);
    static UserRoutes GetAllNotification(qint64 page);
    static UserRoutes VerifyDeeplinkCode(const Parameters& params);
    static UserRoutes addDeviceToken(const Parameters& params);
    static UserRoutes getUserByPhone(const QString& phoneWithoutKey);
    static UserRoutes GetUserProfile();
    static UserRoutes DeleteAccount();
    static UserRoutes Logout();
    static UserRoutes getRateSummary();
    static UserRoutes RequestEmailVerification();
    static UserRoutes uploadIdentityImage();

    Case kind() const { return which; }
    HeaderList headers() const override;

private:
    UserRoutes(Case which, std::optional<Parameters> params = std::nullopt);
    Case which;
};
