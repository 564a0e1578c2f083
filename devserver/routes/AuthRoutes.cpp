/*
 * Registers the account routes, whose handlers read the query or JSON body, check it step by step
 * and answer with a model or a numbered error. A new account starts unverified: Users/Register
 * creates it without issuing a token, Users/Login refuses it, and Users/Verify marks it verified
 * and signs it in. The forgotten-password pair works by phone number, while the password change
 * and the email and identity routes act on the signed-in user. The handlers hold references to the
 * DevApi and its DevState, so both must outlive the routes.
 */
#include "devserver/DevApi.h"
#include "devserver/DevMultipart.h"
#include "devserver/DevRoutes.h"

#include <QJsonArray>

// Sign-in, registration, phone codes and passwords, against the users of DevState.
// No route ever returns a real code: every check accepts DevAccounts::demoCode.

namespace {

QString queryValue(const DevCall& call, const QString& key)
{
    // Full decoding turns an escaped "%2B966" back into "+966"; a plain plus sign stays a plus and
    // does not become a space. Keys are case-sensitive.
    return call.query.queryItemValue(key, QUrl::FullyDecoded);
}

// A code reply that satisfies both readers of the route: the code screen decodes
// {"Vcode": n}, the forgotten-password screen a model that is not false.
DevReply codeSent(DevApi& api)
{
    api.devState().note("code sent");
    // The 0 merely fills the field the code screen decodes; it is not the code to type in.
    return DevApi::model(QJsonObject { { "Vcode", 0 } });
}

DevReply userNotFound()
{
    return DevApi::error(400, 10, QStringLiteral("User not found"));
}

} // namespace

void addAuthRoutes(DevApi& api)
{
    DevState& state = api.devState();

    api.add("GET", "Users/Login", [&state](DevCall& call) {
        // The password is checked before the account's state, so a deleted or unverified account
        // is reported only to a caller who knows its password. A token is issued after the last
        // check.
        const std::optional<DevUser> user = state.accounts.authenticate(
            queryValue(call, "PhoneNumber"), queryValue(call, "Password"));
        if (!user)
            return DevApi::error(400, 7, QStringLiteral("Username or password is incorrect."));
        if (user->profile.value("IsDeleted").toBool(false))
            return DevApi::error(400, 109, QStringLiteral("Account_Is_Deleted"));
        // A profile without the field counts as verified here, just as one without "IsDeleted"
        // counts as not deleted.
        if (!user->profile.value("Verified").toBool(true))
            return DevApi::error(400, 18, QStringLiteral("Phone is not verified"));
        return DevApi::model(
            state.accounts.userJson(user->id, state.accounts.issueToken(user->id)));
    });

    api.add("POST", "Users/Register", [&api, &state](DevCall& call) {
        const QJsonObject& body = call.body;
        const QString phone = body.value("PhoneNumber").toString();
        const QString email = body.value("Email").toString();
        const QString password = body.value("Password").toString();
        // CityId must arrive as a JSON number; the text "1" is refused like a missing value.
        if (phone.isEmpty() || password.isEmpty() || !body.value("CityId").isDouble())
            return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
        if (state.accounts.userByPhone(phone))
            return DevApi::error(400, 1,
                QStringLiteral("This phone number is already exist,please choose another one."));
        // Email is optional: an empty one skips the duplicate check, otherwise the second account
        // without an email would be refused.
        if (!email.isEmpty() && state.accounts.userByEmail(email))
            return DevApi::error(
                400, 4, QStringLiteral("This email is already exist,please choose another one."));
        QJsonObject profile {
            { "Name", body.value("Name").toString() },
            { "Email", email },
            { "PhoneKey", body.value("PhoneKey").toString("+966") },
            { "PhoneNumber", phone },
            { "CityId", body.value("CityId") },
            { "Gender", body.value("Gender").toBool(true) },
            { "IsSaudi", false },
            { "IdentityNumber", "" },
            { "DateOfBirth", "" },
            { "Enabled", true },
            { "IsDeleted", false },
            { "Verified", false },
            { "EmailVerified", false },
            { "IsTourismExpert", false },
            { "IsIdentityCardPhotoUploaded", false },
            { "ProfilePhoto", "" },
            { "ReferralPoints", 0 },
        };
        // The key is stored only when it was sent, so a profile without a referrer has no such
        // field.
        if (body.contains("ReferralByCode"))
            profile.insert("ReferralByCode", body.value("ReferralByCode"));
        // The account has to exist before its own referral code can be written, because the code
        // is built from the id that registerUser returns.
        const int id = state.accounts.registerUser(phone, password, profile);
        state.accounts.updateProfile(
            id, { { "UserReferralCode", QStringLiteral("TAVRO%1").arg(id) } });
        api.devState().note("code sent");
        // No token is passed to userJson: the new user gets one from Users/Verify.
        return DevApi::model(state.accounts.userJson(id));
    });

    api.add("GET", "ResendPhoneVerification", [&api, &state](DevCall& call) {
        if (!state.accounts.userByPhone(queryValue(call, "phone")))
            return userNotFound();
        return codeSent(api);
    });

    api.add("GET", "Users/Verify", [&state](DevCall& call) {
        std::optional<DevUser> user = state.accounts.userByPhone(queryValue(call, "PhoneNumber"));
        // The verification list sends the signed-in user's bearer token: the code
        // confirms that user's phone.
        if (call.userId)
            user = state.accounts.user(*call.userId);
        if (!user)
            return userNotFound();
        if (queryValue(call, "Vcode") != DevAccounts::demoCode)
            return DevApi::error(400, 6, QStringLiteral("Invalid verfication code."));
        // The profile is updated before the reply is built, so that the returned user already
        // shows as verified.
        state.accounts.updateProfile(user->id, { { "Verified", true } });
        return DevApi::model(
            state.accounts.userJson(user->id, state.accounts.issueToken(user->id)));
    });

    api.add("GET", "forgetPassword", [&api, &state](DevCall& call) {
        // The same check as in ResendPhoneVerification, but the number comes under the key
        // "PhoneNumber" instead of "phone".
        if (!state.accounts.userByPhone(queryValue(call, "PhoneNumber")))
            return userNotFound();
        return codeSent(api);
    });

    api.add("POST", "verifyOtpAndResetPassword", [&state](DevCall& call) {
        const std::optional<DevUser> user
            = state.accounts.userByPhone(call.body.value("PhoneNumber").toString());
        if (!user)
            return userNotFound();
        // The code must be sent as JSON text; a number reads as an empty string.
        if (call.body.value("Otp").toString() != DevAccounts::demoCode)
            return DevApi::error(400, 6, QStringLiteral("Invalid verfication code."));
        const QString password = call.body.value("NewPassword").toString();
        if (password.isEmpty())
            return DevApi::error(400, 9, QStringLiteral("Minimum length of password is 6."));
        state.accounts.setPassword(user->id, password);
        // The user is not signed in by the reset: the reply is a bare true, and he logs in with
        // the new password afterwards.
        return DevApi::model(true);
    });

    api.add("POST", "changePassword", [&state](DevCall& call) {
        const std::optional<DevUser> user = state.accounts.user(*call.userId);
        // hasPassword handles both stored forms, so this works for sample users as well as
        // registered ones. After the change a sample user has a hash like the others.
        if (!user || !user->hasPassword(call.body.value("OldPassword").toString()))
            return DevApi::error(400, 11, QStringLiteral("old password is inncorrect"));
        const QString password = call.body.value("NewPassword").toString();
        if (password.isEmpty())
            return DevApi::error(400, 9, QStringLiteral("Minimum length of password is 6."));
        state.accounts.setPassword(user->id, password);
        return DevApi::model(state.accounts.userJson(user->id));
    });

    api.add("GET", "RequestEmailVerification", [&api](DevCall&) {
        // Notes the code like codeSent does, but this route answers true instead of a "Vcode"
        // object.
        api.devState().note("code sent");
        return DevApi::model(true);
    });

    api.add("GET", "VerifyEmail", [&state](DevCall& call) {
        // The key is spelled "vcode" here and "Vcode" in Users/Verify; the two are not
        // interchangeable.
        if (queryValue(call, "vcode") != DevAccounts::demoCode)
            return DevApi::error(400, 6, QStringLiteral("Invalid verfication code."));
        state.accounts.updateProfile(*call.userId, { { "EmailVerified", true } });
        return DevApi::model(state.accounts.userJson(*call.userId));
    });

    // Two PNG photos, "file1" then "file2", each with its file name and the part type
    // "file"; no text fields.
    api.add("POST", "uploadIdentityImage", [&state](DevCall& call) {
        const std::optional<QList<DevMultipart::Part>> parts = DevMultipart::parts(call.request);
        static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
        // The lambda dereferences parts and indexes into it, so it may run only after the checks
        // for a value and for two parts; the order of the || chain below ensures that. The image
        // is judged by its first eight bytes alone.
        const auto valid = [&](int index, const QByteArray& name) {
            const DevMultipart::Part& part = parts->at(index);
            return part.name == name && part.fileName == name + ".png" && part.contentType == "file"
                && part.body.startsWith(pngSignature);
        };
        if (!parts || parts->size() != 2 || !valid(0, "file1") || !valid(1, "file2"))
            return DevApi::error(400, 12, QStringLiteral("invalid photo"));
        // Only paths go into the profile, for example "/files/identity/7/file1.png" for user 7;
        // this handler does not keep the uploaded bytes.
        const QString folder = QStringLiteral("/files/identity/%1/").arg(*call.userId);
        state.accounts.updateProfile(*call.userId,
            QJsonObject {
                { "IdentityCardPhoto", QString(folder + "file1.png") },
                { "IdentityCard2Photo", QString(folder + "file2.png") },
                { "IsIdentityCardPhotoUploaded", true },
            });
        return DevApi::model(state.accounts.userJson(*call.userId));
    });
}
